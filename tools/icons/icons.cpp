// Writes the application icon into a hicolor icon theme folder, one PNG for each size:
//   pt-icons OUTPUT_FOLDER SIZE...   ->  OUTPUT_FOLDER/hicolor/<n>x<n>/apps/periodic-table-mini.png
#include "core/assets/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawing text needs the font database, which needs a GUI application; no screen is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: pt-icons OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString &out = arguments.at(1);
    for (const QString &sizeText : arguments.mid(2)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "pt-icons: not an icon size: %s\n", qPrintable(sizeText));
            return 2;
        }
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(out).arg(size);
        const QString file = folder + QStringLiteral("/periodic-table-mini.png");
        const QImage icon = Artwork::appIcon(size);
        if (!QDir().mkpath(folder) || icon.size() != QSize(size, size) || !icon.save(file)) {
            std::fprintf(stderr, "pt-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
