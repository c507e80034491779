#pragma once

#include "core/store/elementdata.h"
#include "support/testsupport.h"

#include <QFile>
#include <QStringList>

// Columns of content/elements.csv, the facts table the data folder is generated from, for tests
// that check results against the facts themselves.
namespace FactsTable {

// The fields of one CSV line: commas separate, double quotes enclose a field that holds commas or
// quotes, a doubled quote stands for one.
inline QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

// The text of column name for each element, empty where the table has none.
inline PerElement<QString> column(const QString &name)
{
    PerElement<QString> values{};
    QFile file(sourceRoot() + QStringLiteral("content/elements.csv"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read content/elements.csv");
    const QStringList header = csvFields(QString::fromUtf8(file.readLine()).trimmed());
    const qsizetype zColumn = header.indexOf(QStringLiteral("Z"));
    const qsizetype valueColumn = header.indexOf(name);
    if (zColumn < 0 || valueColumn < 0)
        qFatal("content/elements.csv has no column %s", qPrintable(name));
    while (!file.atEnd()) {
        const QStringList fields = csvFields(QString::fromUtf8(file.readLine()).trimmed());
        const int z = fields.value(zColumn).toInt();
        if (isAtomicNumber(z))
            values[z] = fields.value(valueColumn);
    }
    return values;
}

// The atomic weights in g/mol, 0 where the table has none.
inline const PerElement<double> &atomicWeights()
{
    static const PerElement<double> weights = [] {
        const PerElement<QString> texts = column(QStringLiteral("atomic_mass"));
        PerElement<double> table{};
        for (int z = 1; z <= ElementCount; ++z)
            table[z] = texts[z].toDouble();
        return table;
    }();
    return weights;
}

} // namespace FactsTable
