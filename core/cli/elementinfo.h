#pragma once

#include "core/store/elementdata.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What --info prints about an element: the facts box of its page as plain text, and the same facts
// as one JSON object. Both come from the data folder's system/elementinfo.json, which the data
// generator writes beside the pages from the same rows, so the terminal says what the page says.
namespace ElementInfo {

struct Entry
{
    QList<std::pair<QString, QString>> facts; // label and value, in the order of the page's box
    QJsonObject info;                         // exactly the keys of infoKeys()
};

using Table = PerElement<Entry>; // index 0 stays empty

// The keys of an element's JSON object, in the order they are printed.
const QStringList &infoKeys();

// The entries of an elementinfo.json file: a JSON array of 118 objects {"facts": [[label, value],
// ...], "info": {...}} in order of atomic number. Raises AppError saying what is wrong when the
// text is anything else.
Table parse(const QByteArray &content);

// Reads programFolder + "data\system\elementinfo.json"; raises AppError naming the file and what is
// wrong with it ("File not found", too large, or what parse() found).
Table load(const QString &programFolder);

// "Label: value" lines, each with a line end.
QString factsText(const Entry &entry);
// The JSON object on one line with a line end, its keys in the order of infoKeys().
QString infoJson(const Entry &entry);

// The element names of every language whose names file the data folder holds: list i is the names
// file of one language, name z - 1 that of element z. A missing or unreadable file is left out.
QList<QList<QString>> loadNames(const QString &programFolder);

// The atomic number of the element typed: its symbol in any case, its atomic number 1 to 118, or its
// name in one of names (case-insensitive, accents as written); blanks around it are ignored. 0 when
// the text is none of these.
int findElement(const QString &typed, const QList<QList<QString>> &names);

} // namespace ElementInfo
