#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ProgramState;

// Reads "data\language\glossarytext.txt" into GlossaryTitles, then
// "data\language\biographytext.txt" into BiographyTitles. A missing file raises AppError
// "File not found"; the list of a file read before it stays filled.
void loadFullTitles(ProgramState &state);

// The full title of a glossary or biography page from its small title, or empty.
QString GlossaryTitleFromSmallTitle(const ProgramState &state, const QString &smallTitle);
QString BiographyTitleFromSmallTitle(const ProgramState &state, const QString &smallTitle);

namespace Titles {

// The entries of a title file: every entry ends with ':' (line breaks belong to the entry), a
// first letter a to z becomes upper case, text after the last ':' is dropped and empty entries
// are skipped. Bytes are Windows-1252.
QStringList parseEntries(const QByteArray &content);

// The text after the first '/' of the last entry that begins with smallTitle + '/' (exact case),
// or empty when no entry does.
QString lookup(const QStringList &entries, const QString &smallTitle);

} // namespace Titles
