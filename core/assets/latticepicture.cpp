#include "core/assets/latticepicture.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace LatticePicture {

namespace {

const QColor CardColour(0xFA, 0xFA, 0xF7);
const QColor CardBorder(0xC8, 0xC8, 0xC8);
const QColor EdgeColour(0x50, 0x50, 0x50);

// The view turns the cell this many degrees about its upright axis.
constexpr double ViewYaw = 28;

struct Cell
{
    QList<QVector3D> atoms;
    QList<std::pair<QVector3D, QVector3D>> edges;
    // Faces drawn tinted: a cell whose many atoms the picture does not place.
    QList<QList<QVector3D>> tintedFaces;
};

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// A cell spanned by a, b and c (c upwards): its twelve edges, an atom at each corner and atoms at
// the fractional positions inside.
Cell parallelepiped(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QList<QVector3D> &inside = {})
{
    Cell cell;
    auto at = [&](const QVector3D &f) {
        return a * f.x() + b * f.y() + c * f.z();
    };
    for (int corner = 0; corner < 8; ++corner) {
        const QVector3D f(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        cell.atoms.append(at(f));
        for (int axis = 0; axis < 3; ++axis) {
            if (corner & (1 << axis))
                continue;
            const QVector3D g = f + QVector3D(axis == 0, axis == 1, axis == 2);
            cell.edges.append({at(f), at(g)});
        }
    }
    for (const QVector3D &f : inside)
        cell.atoms.append(at(f));
    return cell;
}

QList<QVector3D> faceCentres()
{
    return {{0.5f, 0.5f, 0}, {0.5f, 0.5f, 1}, {0.5f, 0, 0.5f}, {0.5f, 1, 0.5f}, {0, 0.5f, 0.5f}, {1, 0.5f, 0.5f}};
}

// The hexagonal prism of three cells: the points at the corners of the two hexagons and at
// their centres, the height 1.63 times the side (as in the close-packed metals).
Cell hexagonalPrism()
{
    Cell cell;
    constexpr float Height = 1.63f;
    // Turned against the view's yaw, so that corners stand left and right and none hides behind
    // the centre.
    QList<QVector3D> ring;
    for (int k = 0; k < 6; ++k)
        ring.append(
            QVector3D(float(std::cos(radians(60 * k + ViewYaw))), float(std::sin(radians(60 * k + ViewYaw))), 0));
    for (const float z : {0.0f, Height}) {
        for (int k = 0; k < 6; ++k) {
            const QVector3D from = ring[k] + QVector3D(0, 0, z);
            cell.atoms.append(from);
            cell.edges.append({from, ring[(k + 1) % 6] + QVector3D(0, 0, z)});
        }
        cell.atoms.append(QVector3D(0, 0, z));
    }
    for (int k = 0; k < 6; ++k)
        cell.edges.append({ring[k], ring[k] + QVector3D(0, 0, Height)});
    return cell;
}

// Three edges of equal length at the same angle alpha (not 90 degrees) to each other, standing
// on a corner with the axis of threefold symmetry upright: each edge rises at the same slope.
Cell rhombohedron()
{
    const double alpha = radians(70);
    // With edges (r cos t, r sin t, h), r^2 + h^2 = 1, two of them meet at cos alpha = h^2 - r^2 / 2.
    const double r = std::sqrt((1 - std::cos(alpha)) / 1.5);
    const double h = std::sqrt(1 - r * r);
    QVector3D edges[3];
    for (int k = 0; k < 3; ++k) {
        const double t = radians(90 + 120 * k);
        edges[k] = QVector3D(float(r * std::cos(t)), float(r * std::sin(t)), float(h)) * 1.2f;
    }
    return parallelepiped(edges[0], edges[1], edges[2]);
}

Cell cellOf(Lattice lattice)
{
    const QVector3D x(1, 0, 0);
    const QVector3D y(0, 1, 0);
    const QVector3D z(0, 0, 1);
    switch (lattice) {
    case Lattice::SimpleCubic:
        return parallelepiped(x, y, z);
    case Lattice::OtherCubic: {
        // A cube whose inside is full of atoms in a pattern of their own (alpha manganese has 58):
        // its faces tinted instead.
        Cell cell = parallelepiped(x, y, z);
        for (int axis = 0; axis < 3; ++axis) {
            const QVector3D u = axis == 0 ? y : x;
            const QVector3D v = axis == 2 ? y : z;
            const QVector3D normal = axis == 0 ? x : axis == 1 ? y : z;
            for (const float side : {0.0f, 1.0f}) {
                const QVector3D at = normal * side;
                cell.tintedFaces.append({at, at + u, at + u + v, at + v});
            }
        }
        return cell;
    }
    case Lattice::BodyCentredCubic:
        return parallelepiped(x, y, z, {{0.5f, 0.5f, 0.5f}});
    case Lattice::FaceCentredCubic:
        return parallelepiped(x, y, z, faceCentres());
    case Lattice::DiamondCubic: {
        // The face-centred cell with four more atoms in half of its eight small cubes.
        QList<QVector3D> inside = faceCentres();
        inside.append({{0.25f, 0.25f, 0.25f}, {0.75f, 0.75f, 0.25f}, {0.75f, 0.25f, 0.75f}, {0.25f, 0.75f, 0.75f}});
        return parallelepiped(x, y, z, inside);
    }
    case Lattice::Hexagonal:
        return hexagonalPrism();
    case Lattice::Rhombohedral:
        return rhombohedron();
    case Lattice::Tetragonal:
        return parallelepiped(x, y, z * 1.5f);
    case Lattice::Orthorhombic:
        return parallelepiped(x * 1.25f, y * 0.8f, z * 1.45f);
    case Lattice::Monoclinic: {
        // The third edge leans in the plane of the first: the angle between them is not 90 degrees.
        const double beta = radians(105);
        return parallelepiped(x * 1.2f, y * 0.85f, QVector3D(float(std::cos(beta)), 0, float(std::sin(beta))) * 1.3f);
    }
    case Lattice::Unknown:
        break;
    }
    return {};
}

// Turned a little about the upright axis and tipped towards the viewer: x to the right, y into
// the picture (the depth), z up.
QVector3D viewed(const QVector3D &p)
{
    const double yaw = radians(-ViewYaw);
    const double pitch = radians(30);
    const double x = p.x() * std::cos(yaw) - p.y() * std::sin(yaw);
    const double depth = p.x() * std::sin(yaw) + p.y() * std::cos(yaw);
    const double up = p.z() * std::cos(pitch) + depth * std::sin(pitch);
    const double far = depth * std::cos(pitch) - p.z() * std::sin(pitch);
    return QVector3D(float(x), float(far), float(up));
}

} // namespace

QImage draw(Lattice lattice, int size)
{
    const Cell cell = cellOf(lattice);
    if (cell.atoms.isEmpty() || size <= 0)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double corner = size * 0.08;
    painter.setPen(QPen(CardBorder, 1));
    painter.setBrush(CardColour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), corner, corner);

    // Fit the viewed cell into the card, keeping room for the balls at its edges.
    QList<QVector3D> seen;
    for (const QVector3D &atom : cell.atoms)
        seen.append(viewed(atom));
    double left = seen[0].x(), right = left, bottom = seen[0].z(), top = bottom;
    for (const QVector3D &p : seen) {
        left = std::min<double>(left, p.x());
        right = std::max<double>(right, p.x());
        bottom = std::min<double>(bottom, p.z());
        top = std::max<double>(top, p.z());
    }
    const double radius = size * 0.058;
    const double room = size - 2 * (radius + size * 0.07);
    const double scale = room / std::max(right - left, top - bottom);
    const QPointF middle(size / 2.0, size / 2.0);
    auto onCard = [&](const QVector3D &p) {
        return middle + QPointF((p.x() - (left + right) / 2) * scale, -(p.z() - (bottom + top) / 2) * scale);
    };

    const QColor colour = CrystalStructure::colour(lattice);
    QColor tint = colour;
    tint.setAlphaF(0.18f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    for (const QList<QVector3D> &face : cell.tintedFaces) {
        QPolygonF polygon;
        for (const QVector3D &corner : face)
            polygon << onCard(viewed(corner));
        painter.drawPolygon(polygon);
    }

    painter.setPen(QPen(EdgeColour, std::max(1.0, size / 90.0)));
    for (const auto &[from, to] : cell.edges)
        painter.drawLine(onCard(viewed(from)), onCard(viewed(to)));

    // The far balls first, so that the near ones cover them; the nearer, the larger.
    std::sort(seen.begin(), seen.end(), [](const QVector3D &a, const QVector3D &b) { return a.y() > b.y(); });
    painter.setPen(QPen(colour.darker(190), std::max(1.0, size / 128.0)));
    for (const QVector3D &p : seen) {
        const QPointF centre = onCard(p);
        const double r = radius * (1 - 0.12 * p.y());
        QRadialGradient shading(centre - QPointF(r / 3, r / 3), r * 1.3);
        shading.setColorAt(0, colour.lighter(170));
        shading.setColorAt(0.6, colour);
        shading.setColorAt(1, colour.darker(150));
        painter.setBrush(shading);
        painter.drawEllipse(centre, r, r);
    }
    return image;
}

} // namespace LatticePicture
