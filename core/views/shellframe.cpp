/*
 * Draws one frame of the electron shell picture in layers: the background, two lines of text for
 * the nucleus, the shells as single pixels and the electron images on top. The positions take x
 * from the sine and y from the cosine, so angle 0 lies straight below the centre and 90 to its
 * right.
 */
#include "core/views/shellframe.h"

#include "core/base/conversions.h"
#include "core/base/utility.h"
#include "core/store/elementdata.h"

#include <QPainter>

namespace {

constexpr double PixelCentre = 192;
// An image is placed by its top-left corner, so the electrons' orbit is centred 7 pixels left of
// and above the shells' centre.
constexpr double ElectronCorner = 185;
const QRgb shellColour = qRgb(0xDD, 0xDD, 0xDD);

int nearest(double value)
{
    return int(Conversions::roundHalfEven(value));
}

// The remainder of a negative angle is negative in C++: -90 stays -90, and adding 360 gives 270, a
// valid table index.
int wholeTurn(int angle)
{
    return ((angle % 360) + 360) % 360;
}

// Centres the text in a width of 386 and first blanks its box with the painter's brush, which the
// caller must have set to the background.
void drawNucleusLine(QPainter &p, const QFontMetrics &fm, const QString &text, int top)
{
    const int width = fm.horizontalAdvance(text);
    const int left = nearest((386 - width) / 2.0);
    p.fillRect(QRect(left, top, width, fm.height()), p.brush());
    p.drawText(QRect(left, top, width + 1, fm.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

QPoint shellPixel(int angle, int radius)
{
    angle = wholeTurn(angle);
    return QPoint(nearest(PixelCentre + radius * Utility::SineTable()[angle]),
                  nearest(PixelCentre + radius * Utility::CosineTable()[angle]));
}

QPoint electronPosition(int angle, int radius)
{
    angle = wholeTurn(angle);
    return QPoint(nearest(ElectronCorner + radius * Utility::SineTable()[angle]),
                  nearest(ElectronCorner + radius * Utility::CosineTable()[angle]));
}

void drawElectronShellFrame(QImage &canvas, const ElectronShellState &state, int neutronCount,
                            const ShellFrameStyle &style)
{
    canvas.fill(style.background);
    if (!isAtomicNumber(state.ElectronShellElement))
        return;

    {
        // This painter ends with the block, before the shells are written into the picture's
        // memory directly.
        QPainter p(&canvas);
        p.setFont(style.font);
        p.setPen(style.text);
        p.setBrush(style.background);
        const QFontMetrics fm(style.font);
        drawNucleusLine(p, fm, QString::number(neutronCount) + u'N', 180);
        drawNucleusLine(p, fm, QString::number(state.ElectronShellElement) + u'P', 192);
    }

    // The shells: 360 single pixels each, written straight into the picture.
    const bool direct = canvas.depth() == 32;
    const int width = canvas.width();
    const int height = canvas.height();
    const auto &sine = Utility::SineTable();
    const auto &cosine = Utility::CosineTable();
    // One pixel per degree makes a large shell a dotted ring: at radius 115 the pixels are about 2
    // apart.
    for (int a = 0; a < 360; ++a) {
        for (int s = 0; s <= state.LastShellIndex; ++s) {
            const int r = shellRadius(s);
            const int x = nearest(PixelCentre + r * sine[a]);
            const int y = nearest(PixelCentre + r * cosine[a]);
            // The direct write below checks no bounds, so pixels outside a small canvas must be
            // dropped here.
            if (x < 0 || y < 0 || x >= width || y >= height)
                continue;
            if (direct)
                reinterpret_cast<QRgb *>(canvas.scanLine(y))[x] = shellColour;
            else
                canvas.setPixel(x, y, shellColour);
        }
    }

    if (style.electron.isNull() || state.ElectronCount <= 0)
        return;
    QPainter p(&canvas);
    // The orbits are counted from 1, so entry 0 is not drawn.
    for (int e = 1; e <= state.ElectronCount; ++e) {
        const ElectronOrbit &orbit = state.ElectronOrbits[e];
        p.drawImage(electronPosition(orbit.OrbitAngle, orbit.OrbitRadius), style.electron);
    }
}
