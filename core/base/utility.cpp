/*
 * Small helpers for language codes, radius text, trigonometry, paths, opening files and CSV
 * fields. The sine and cosine accessors hand out the two halves of one shared table object, the
 * only state kept here between calls. ExecuteFile sends its path through nativePath before turning
 * it into a file URL.
 */
#include "core/base/utility.h"

#include "elementfacts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cmath>
#include <numbers>

namespace Utility {

QString LanguageCode(int languageNumber)
{
    // Keeps the array index valid: -1 or LanguageCount itself falls back to entry 0.
    if (languageNumber < 0 || languageNumber >= ElementFacts::LanguageCount)
        languageNumber = 0;
    return QString::fromLatin1(ElementFacts::LanguageCodes[languageNumber]);
}

QString RadiusText(int radius)
{
    if (radius == 0)
        return QStringLiteral("unknown");
    return QString::number(radius) + QStringLiteral(" pm");
}

namespace {

struct TrigTables
{
    std::array<double, 360> sine{};
    std::array<double, 360> cosine{};
    TrigTables()
    {
        for (int i = 0; i < 360; ++i) {
            // The index is the angle in degrees: i = 90 gives pi/2, so sine[90] is 1. An angle of
            // 360 must be wrapped to 0 by the caller.
            const double radians = i * 2.0 * std::numbers::pi / 360.0;
            sine[i] = std::sin(radians);
            cosine[i] = std::cos(radians);
        }
    }
};

const TrigTables &trigTables()
{
    // Built on the first call and kept until the program exits, so the references both accessors
    // return stay valid.
    static const TrigTables tables;
    return tables;
}

} // namespace

const std::array<double, 360> &SineTable()
{
    return trigTables().sine;
}

const std::array<double, 360> &CosineTable()
{
    return trigTables().cosine;
}

QString nativePath(const QString &dataPath)
{
    QString path = dataPath;
    path.replace(u'\\', u'/');
    return path;
}

QString executableFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void ExecuteFile(const QString &file, const QString &parameters, const QString &folder)
{
    // The parameters and folder have no meaning for a desktop open; they are accepted for the
    // callers' sake.
    Q_UNUSED(parameters);
    Q_UNUSED(folder);
    const QString path = nativePath(file);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, which must stay single: a"b
    // becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace Utility
