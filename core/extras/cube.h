#pragma once

#include <QImage>
#include <QPoint>

#include <array>

// The turning cube of the About window: eight balls at the corners of a cube, turned a little
// about the horizontal and the vertical axis every frame and drawn in perspective, farthest first.
struct CubeVertex
{
    double x = 0;
    double y = 0;
    double z = 0;
};

class CubeAnimation
{
public:
    // Side of the square picture each frame is composed in.
    static constexpr int FrameSize = 130;
    // Depth of entry 0, which stands for an empty place while the draw order is built.
    static constexpr double SentinelDepth = -300.0;

    CubeAnimation();

    // Puts the corners back to their start values.
    void reset();
    // One frame: turns every corner by 1 degree about the horizontal axis and 5 degrees about the
    // vertical one (the turns add up from frame to frame), projects it, and rebuilds DrawOrder.
    void step();

    // Entries 1 to 8 are the corners; of entry 0 only z is read (the sentinel).
    std::array<CubeVertex, 9> CubeVertices;
    // Top-left corner of each corner's ball on the frame; entries 1 to 8.
    std::array<QPoint, 9> VertexScreenPoints;
    // The corners from the farthest (largest z) to the nearest; 0 marks an empty place.
    std::array<int, 8> DrawOrder{};
};

// The draw order of the corners 1 to 8 by insertion: each corner goes before the first placed one
// that is not deeper than it, so among equal depths the higher-numbered corner comes first.
// Depths must lie above the sentinel's.
std::array<int, 8> cubeDrawOrder(const std::array<CubeVertex, 9> &vertices);

// Composes a frame: fills frame white and draws ball at each corner's screen point, farthest first.
void drawCubeFrame(QImage &frame, const CubeAnimation &cube, const QImage &ball);
