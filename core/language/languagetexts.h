#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "core/language/codepage.h"

#include "elementfacts.h"

// The texts of the nine interface languages: element names and control captions.
namespace LanguageTexts {

// The languages of content/languages.csv (generated header).
constexpr int LanguageCount = ElementFacts::LanguageCount;
constexpr int NameLimit = 15;

// The name shown on the language button for language n (0 to 8); empty for any other number.
QString LanguageName(int languageNumber);

// The element names of a names file: every byte but ':' belongs to the current name, ':' ends it,
// text after the last ':' is dropped. A first letter a to z is upper-cased and each name is cut to
// 15 characters. At most 118 names are returned; further names are ignored.
QList<QString> parseNames(const QByteArray &content, CodePage::Encoding encoding);

// The caption lines of a captions file, decoded; lines end at CR LF, LF or CR.
QList<QString> parseCaptionLines(const QByteArray &content, CodePage::Encoding encoding);

// The control whose caption line lineNumber (counted from 1) of the captions file sets, or empty
// when the line is not used.
QString controlForLine(int lineNumber);
int captionLineCount();

} // namespace LanguageTexts
