// Draws the pictures of the kinds of crystal lattice into the folder named by its one argument,
// one PNG a kind (bcc.png, fcc.png, ...), for the pages of the data folder.
//   pt-draw-lattices FOLDER

#include "core/assets/latticepicture.h"

#include <QDir>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Drawn at twice the size the pages show them, for sharp pictures on a zoomed page.
    constexpr int PictureSize = 192;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: cannot make %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int kind = 1; kind < LatticeCount; ++kind) {
        const auto lattice = Lattice(kind);
        QImageWriter writer(folder.filePath(CrystalStructure::pictureName(lattice)), "png");
        if (!writer.write(LatticePicture::draw(lattice, PictureSize))) {
            std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
