/*
 * Turns the data of a nuclide into the colours and texts of a chart, and works out where the
 * chart's cells stand. A cell's colour goes through halfLifeBand or decayKind, depending on the
 * colouring, while describe joins the name, half-life and decay modes into one line. Words follow
 * the translation installed at the time of the call, but number formats follow the language number
 * passed in, so the two should belong to the same language. View carries the zoom and position;
 * its maximum counts must be set before its geometry means anything.
 */
#include "core/nuclides/nuclidechart.h"

#include "core/nuclides/nuclidename.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace NuclideChart {

namespace {

// About 31,556,926 seconds. The bands and the unit table share it, so a half-life shown as 1 year
// also starts the band that follows "< 1 y".
constexpr double YearSeconds = 365.2422 * 86400.0;

// The upper ends of the half-life bands but the last, in seconds.
constexpr std::array<double, HalfLifeBandCount - 1> BandEnds{
    1e-6, 1e-3, 1, 60, 3600, 86400, YearSeconds, 1e3 * YearSeconds, 1e6 * YearSeconds, 1e9 * YearSeconds};

// Indexed by the result of halfLifeBand, so the order must follow BandEnds, with one more colour
// for the open last band.
constexpr std::array<QRgb, HalfLifeBandCount> BandColours{0xFFFF66CC, 0xFFFF3333, 0xFFFF8C1A, 0xFFFFCC00,
                                                          0xFFFFFF66, 0xFFB3E64D, 0xFF33CC66, 0xFF33CCCC,
                                                          0xFF3399FF, 0xFF3355CC, 0xFF7744CC};

QLocale localeOf(int languageNumber)
{
    // The position is the language number, so the order matters: 3 is German here and in
    // NuclideName::display too.
    static const QLocale::Language languages[] = {QLocale::English, QLocale::Dutch,   QLocale::French,
                                                  QLocale::German,  QLocale::Italian, QLocale::Portuguese,
                                                  QLocale::Spanish, QLocale::Swedish, QLocale::Czech};
    if (languageNumber < 0 || languageNumber >= int(std::size(languages)))
        return QLocale(QLocale::English);
    return QLocale(languages[languageNumber]);
}

QString superscript(int exponent)
{
    // Each digit stands at the index of its own value. The sign is taken off first, since only '0'
    // to '9' may index the string: -22 becomes "²²" and then "⁻²²".
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QString::number(std::abs(exponent));
    for (QChar &c : text)
        c = QChar(digits[c.unicode() - u'0']);
    return exponent < 0 ? QStringLiteral("⁻") + text : text;
}

// value with three significant digits: plain from 0.001 to below a million, else "m × 10ⁿ".
QString threeDigits(double value, const QLocale &locale)
{
    // Written as a negation so that NaN, for which every comparison is false, ends here too.
    if (!(value > 0) || !std::isfinite(value))
        return locale.toString(0);
    // The C library rounds to three digits, tiny and huge values alike: "5.73e+03".
    const QString scientific = QString::number(value, 'e', 2);
    const qsizetype e = scientific.indexOf(u'e');
    const double mantissa = scientific.left(e).toDouble();
    const int exponent = scientific.mid(e + 1).toInt();
    // The exponent is taken after rounding, so 999,999 has become 1.00e+06 and takes the power
    // form. The decimals keep three digits: 0.0123 has exponent -2 and gets four, while 5730 has
    // exponent 3 and gets none.
    if (exponent >= -3 && exponent < 6)
        return locale.toString(mantissa * std::pow(10.0, exponent), 'f', std::max(0, 2 - exponent));
    return locale.toString(mantissa, 'f', 2) + QStringLiteral(" × 10") + superscript(exponent);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("NuclideChart", text);
}

} // namespace

int halfLifeBand(double seconds)
{
    // Finds the first end greater than seconds, so a value equal to an end belongs to the next
    // band: exactly 60 s gives band 4, "< 1 h". From the last end upwards the result is 10, the
    // last band.
    return int(std::upper_bound(BandEnds.begin(), BandEnds.end(), seconds) - BandEnds.begin());
}

QColor halfLifeBandColour(int band)
{
    return QColor::fromRgb(BandColours.at(std::clamp(band, 0, HalfLifeBandCount - 1)));
}

QString halfLifeBandText(int band)
{
    const QString year = tr("y");
    // These labels must stay in step with BandEnds, entry for entry.
    const QString ends[HalfLifeBandCount - 1] = {QStringLiteral("1 µs"),        QStringLiteral("1 ms"),
                                                 QStringLiteral("1 s"),         QStringLiteral("1 min"),
                                                 QStringLiteral("1 h"),         QStringLiteral("1 ") + tr("d"),
                                                 QStringLiteral("1 ") + year,   QStringLiteral("10³ ") + year,
                                                 QStringLiteral("10⁶ ") + year, QStringLiteral("10⁹ ") + year};
    band = std::clamp(band, 0, HalfLifeBandCount - 1);
    // The last band has no upper end, so it is named by the end of the band before it: band 10
    // uses ends[9].
    if (band == HalfLifeBandCount - 1)
        return QStringLiteral("≥ ") + ends[band - 1];
    return QStringLiteral("< ") + ends[band];
}

QColor stableColour()
{
    return QColor(Qt::black);
}

QColor unknownColour()
{
    return QColor(0xC8, 0xC8, 0xC8);
}

DecayKind decayKind(const Nuclide &nuclide)
{
    if (nuclide.isStable())
        return DecayKind::Stable;
    if (nuclide.decayModes.isEmpty())
        return DecayKind::Unknown;
    // Only the first mode decides. The beta and alpha tests look at the start of the code, so
    // "B-n" still counts as beta minus, while fission, proton and neutron need the whole code to
    // match.
    const QString &code = nuclide.decayModes.constFirst();
    if (code == QLatin1String("SF"))
        return DecayKind::Fission;
    if (code.startsWith(QLatin1String("B-")) || code.startsWith(QLatin1String("2B-")))
        return DecayKind::BetaMinus;
    if (code.startsWith(QLatin1String("B+")) || code.startsWith(QLatin1String("EC")) ||
        code.startsWith(QLatin1String("2EC")))
        return DecayKind::BetaPlusOrCapture;
    if (code.startsWith(u'A'))
        return DecayKind::Alpha;
    if (code == QLatin1String("p") || code == QLatin1String("2p"))
        return DecayKind::Proton;
    if (code == QLatin1String("n") || code == QLatin1String("2n"))
        return DecayKind::Neutron;
    return DecayKind::Unknown;
}

QColor decayKindColour(DecayKind kind)
{
    switch (kind) {
    case DecayKind::Stable:
        return stableColour();
    case DecayKind::Alpha:
        return QColor(0xFF, 0xE0, 0x33);
    case DecayKind::BetaMinus:
        return QColor(0x4D, 0x9B, 0xFF);
    case DecayKind::BetaPlusOrCapture:
        return QColor(0xFF, 0x66, 0x80);
    case DecayKind::Fission:
        return QColor(0x33, 0xCC, 0x66);
    case DecayKind::Proton:
        return QColor(0xFF, 0x99, 0x33);
    case DecayKind::Neutron:
        return QColor(0xB0, 0x7C, 0xE6);
    case DecayKind::Unknown:
        break;
    }
    return unknownColour();
}

QString decayKindText(DecayKind kind)
{
    switch (kind) {
    case DecayKind::Stable:
        return tr("stable");
    case DecayKind::Alpha:
        return QStringLiteral("α");
    case DecayKind::BetaMinus:
        return QStringLiteral("β−");
    case DecayKind::BetaPlusOrCapture:
        return QStringLiteral("β+/EC");
    case DecayKind::Fission:
        return tr("fission");
    case DecayKind::Proton:
        return QStringLiteral("p");
    case DecayKind::Neutron:
        return QStringLiteral("n");
    case DecayKind::Unknown:
        break;
    }
    return tr("unknown");
}

QColor cellColour(const Nuclide &nuclide, Colouring colouring)
{
    if (colouring == Colouring::DecayMode)
        return decayKindColour(decayKind(nuclide));
    // halfLifeSeconds is read only when the half-life is known; the other two states have fixed
    // colours.
    switch (nuclide.halfLife) {
    case Nuclide::HalfLife::Stable:
        return stableColour();
    case Nuclide::HalfLife::Known:
        return halfLifeBandColour(halfLifeBand(nuclide.halfLifeSeconds));
    case Nuclide::HalfLife::Unknown:
        break;
    }
    return unknownColour();
}

QColor textColourOn(const QColor &background)
{
    // The weights add up to 1, so the result runs from 0 to 1. The yellow of alpha decay gives
    // about 0.84 and gets black text; the black of a stable nuclide gives 0 and gets white.
    const double luminance = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

QString halfLifeText(const Nuclide &nuclide, int languageNumber)
{
    if (nuclide.isStable())
        return tr("stable");
    if (nuclide.halfLife == Nuclide::HalfLife::Unknown)
        return tr("half-life unknown");
    const QLocale locale = localeOf(languageNumber);
    const double seconds = nuclide.halfLifeSeconds;
    struct Unit
    {
        double size;
        const char *text; // translated where it is a word
        bool word;
    };
    // Ordered from largest to smallest, because the loop takes the first unit that fits: 90 s
    // passes over hours and becomes "1.50 minutes" in English. The macro only marks the texts for
    // translation; tr looks them up at each call, so the static table stays right after a change
    // of language.
    static const Unit units[] = {{YearSeconds, QT_TRANSLATE_NOOP("NuclideChart", "%1 years"), true},
                                 {86400, QT_TRANSLATE_NOOP("NuclideChart", "%1 days"), true},
                                 {3600, QT_TRANSLATE_NOOP("NuclideChart", "%1 hours"), true},
                                 {60, QT_TRANSLATE_NOOP("NuclideChart", "%1 minutes"), true},
                                 {1, "%1 s", false},
                                 {1e-3, "%1 ms", false},
                                 {1e-6, "%1 µs", false},
                                 {1e-9, "%1 ns", false}};
    for (const Unit &unit : units) {
        if (seconds >= unit.size) {
            const QString pattern = unit.word ? tr(unit.text) : QString::fromUtf8(unit.text);
            return pattern.arg(threeDigits(seconds / unit.size, locale));
        }
    }
    // Reached below one nanosecond, where the value stays in seconds and is written with a power
    // of ten.
    return QStringLiteral("%1 s").arg(threeDigits(seconds, locale));
}

QString decayModeSymbol(const QString &code)
{
    QString symbol;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // A 'B' changes only together with the sign after it, and both characters are consumed:
        // "2B-" becomes "2β−" and "B-n" becomes "β−n".
        if (c == u'B' && i + 1 < code.size() && (code.at(i + 1) == u'-' || code.at(i + 1) == u'+')) {
            symbol += code.at(i + 1) == u'-' ? QStringLiteral("β−") : QStringLiteral("β+");
            ++i;
        } else if (c == u'A') {
            symbol += QStringLiteral("α");
        } else {
            symbol += c;
        }
    }
    return symbol;
}

QString decayModesText(const Nuclide &nuclide)
{
    QStringList symbols;
    for (const QString &code : nuclide.decayModes)
        symbols.append(decayModeSymbol(code));
    return symbols.join(QStringLiteral(", "));
}

QString describe(const Nuclide &nuclide, const QString &elementName, int languageNumber)
{
    QString text = NuclideName::display(elementName, nuclide.massNumber, languageNumber) + QStringLiteral(": ") +
                   halfLifeText(nuclide, languageNumber);
    if (!nuclide.isStable()) {
        const QString modes = decayModesText(nuclide);
        text += QStringLiteral(", ") + (modes.isEmpty() ? tr("decay unknown") : modes);
    }
    return text;
}

QRectF View::cellRect(int neutrons, int protons) const
{
    // Rows count downwards from the most protons: with maxProtons 10 and cellSize 4, the row of 8
    // protons starts 8 pixels below offset.
    return {offset.x() + neutrons * cellSize, offset.y() + (maxProtons - protons) * cellSize, cellSize, cellSize};
}

std::pair<int, int> View::cellAt(QPointF point) const
{
    // The inverse of cellRect. Rounding down rather than towards zero matters left of and above
    // the chart: half a cell to the left gives -1, not column 0.
    const int neutrons = int(std::floor((point.x() - offset.x()) / cellSize));
    const int protons = maxProtons - int(std::floor((point.y() - offset.y()) / cellSize));
    return {neutrons, protons};
}

double View::fittingCellSize(QSizeF area, double margin) const
{
    // Counts run from 0 to the maximum, hence one more cell than the maximum. The result is at
    // least 1 even if the margins use up the area, so the chart may then not fit.
    const double width = (area.width() - 2 * margin) / (maxNeutrons + 1);
    const double height = (area.height() - 2 * margin) / (maxProtons + 1);
    return std::max(1.0, std::min(width, height));
}

void View::zoomAbout(QPointF point, double factor, double minimum, double maximum)
{
    // The inner max keeps the bounds in order, which std::clamp requires, when maximum is below
    // minimum.
    const double size = std::clamp(cellSize * factor, minimum, std::max(minimum, maximum));
    // Uses the ratio really reached after clamping, and needs the old cellSize, so it comes before
    // the assignment. With point 100, offset 20 and size 4 doubled to 8, the offset becomes -60,
    // and the point is still 20 cells in.
    offset = point - (point - offset) * (size / cellSize);
    cellSize = size;
}

void View::keepInside(const QRectF &area, double margin)
{
    const QSizeF chart = chartSize();
    const auto keep = [margin](double position, double length, double start, double room) {
        if (length <= room)
            return start + (room - length) / 2;
        // With start 0, room 100, length 300 and margin 10, the position may run from -210 to 10.
        // The margin must not be negative, or the bounds could cross.
        return std::clamp(position, start + room - length - margin, start + margin);
    };
    offset = QPointF(keep(offset.x(), chart.width(), area.left(), area.width()),
                     keep(offset.y(), chart.height(), area.top(), area.height()));
}

void View::reveal(int neutrons, int protons, const QRectF &area, double margin)
{
    const QRectF cell = cellRect(neutrons, protons);
    const QRectF inside = area.adjusted(margin, margin, -margin, -margin);
    QPointF shift;
    // Each axis moves on its own, and not at all if the cell already fits. For a cell larger than
    // the inner area that sticks out on both sides, the left and top edges win.
    if (cell.left() < inside.left())
        shift.rx() = inside.left() - cell.left();
    else if (cell.right() > inside.right())
        shift.rx() = inside.right() - cell.right();
    if (cell.top() < inside.top())
        shift.ry() = inside.top() - cell.top();
    else if (cell.bottom() > inside.bottom())
        shift.ry() = inside.bottom() - cell.bottom();
    offset += shift;
}

} // namespace NuclideChart
