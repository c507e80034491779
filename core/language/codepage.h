#pragma once

#include <QByteArray>
#include <QString>

// The data files are single-byte text: Windows-1252, or Windows-1250 for the Czech files.
namespace CodePage {

enum class Encoding { Windows1252, Windows1250 };

// The encoding of the files of a language code, as content/languages.csv gives it ("cz" is
// Windows-1250); Windows-1252 for a code of no language.
Encoding forLanguage(const QString &languageCode);

QString decode(const QByteArray &bytes, Encoding encoding);
QChar decodeByte(unsigned char byte, Encoding encoding);
// Characters the code page cannot hold become '?'.
QByteArray encode(const QString &text, Encoding encoding);

// Changes only A to Z (lower) or a to z (upper), as every comparison of the program does.
QByteArray asciiLower(QByteArray bytes);
char asciiUpper(char c);

} // namespace CodePage
