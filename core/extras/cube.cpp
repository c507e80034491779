#include "core/extras/cube.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// The corners of a cube of side 200 about the origin; each is taken as (x - 20, -y, -z), so the
// cube's centre lies 20 units left of the point it turns about.
constexpr double CubeCorners[8][3] = {{-100, 100, 100},  {100, 100, 100},  {100, -100, 100},  {-100, -100, 100},
                                      {-100, 100, -100}, {100, 100, -100}, {100, -100, -100}, {-100, -100, -100}};

// The viewer stands this far in front of the turning point; the picture is scaled by
// PerspectiveScale / ViewDistance at depth 0 and centred on PictureCentre.
constexpr double ViewDistance = 800.0;
constexpr double PerspectiveScale = 256.0;
constexpr double PictureCentre = 53.0;

int nearest(double v)
{
    // Ties go to the even neighbour under the default rounding mode.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

CubeAnimation::CubeAnimation()
{
    reset();
}

void CubeAnimation::reset()
{
    CubeVertices[0] = {0, 0, SentinelDepth};
    for (int k = 1; k <= 8; ++k) {
        const double *corner = CubeCorners[k - 1];
        CubeVertices[k] = {corner[0] - 20.0, -corner[1], -corner[2]};
    }
    VertexScreenPoints.fill(QPoint());
    DrawOrder.fill(0);
}

void CubeAnimation::step()
{
    static const double c1 = std::cos(std::numbers::pi / 180.0);
    static const double s1 = std::sin(std::numbers::pi / 180.0);
    static const double c5 = std::cos(5.0 * std::numbers::pi / 180.0);
    static const double s5 = std::sin(5.0 * std::numbers::pi / 180.0);

    for (int k = 1; k <= 8; ++k) {
        CubeVertex &v = CubeVertices[k];
        const double y1 = c1 * v.y - s1 * v.z;
        const double z1 = s1 * v.y + c1 * v.z;
        const double x2 = c5 * v.x - s5 * z1;
        const double z2 = s5 * v.x + c5 * z1;
        v = {x2, y1, z2};
        const double scale = PerspectiveScale / (z2 + ViewDistance);
        VertexScreenPoints[k] = QPoint(nearest(x2 * scale + PictureCentre), nearest(y1 * scale + PictureCentre));
    }
    DrawOrder = cubeDrawOrder(CubeVertices);
}

std::array<int, 8> cubeDrawOrder(const std::array<CubeVertex, 9> &vertices)
{
    std::array<int, 8> order{};
    for (int i = 1; i <= 8; ++i) {
        const double z = vertices[i].z;
        int place = 0;
        while (place < 8 && z < vertices[order[place]].z)
            ++place;
        if (place == 8)
            continue; // deeper than the sentinel: cannot happen for the cube's corners
        for (int j = 7; j > place; --j)
            order[j] = order[j - 1];
        order[place] = i;
    }
    return order;
}

void drawCubeFrame(QImage &frame, const CubeAnimation &cube, const QImage &ball)
{
    QPainter painter(&frame);
    painter.fillRect(QRect(0, 0, CubeAnimation::FrameSize, CubeAnimation::FrameSize), Qt::white);
    for (const int vertex : cube.DrawOrder) {
        if (vertex != 0)
            painter.drawImage(cube.VertexScreenPoints[vertex], ball);
    }
}
