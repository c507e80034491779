// Draws the splash picture's backdrop into the PNG file named by its one argument, for the
// resources: the start then reads the picture rather than drawing it.
//   pt-draw-backdrop FILE

#include "core/assets/backdrop.h"

#include <QImageWriter>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "png");
    if (!writer.write(Artwork::splashBackdrop())) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
