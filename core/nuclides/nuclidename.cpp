/*
 * Reads a typed nuclide name by peeling digits off both ends, dropping the joiners next to the
 * element and looking up what remains; display writes such a name out. A failed step returns a
 * Parsed with zero protons, so ok() is false.
 */
#include "core/nuclides/nuclidename.h"

#include "core/cli/elementinfo.h"
#include "core/store/elementdata.h"

namespace NuclideName {

namespace {

constexpr int GermanLanguage = 3;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isJoiner(QChar c)
{
    return c == u'-' || c == u' ' || c == u'\u2010' || c == u'\u2011' || c == u'\u2013' || c == u'\u2212';
}

// The mass number of digits (at most three of them), 0 for anything else.
int massNumberOf(QStringView digits)
{
    // The limit of three digits also keeps toInt from overflowing.
    if (digits.isEmpty() || digits.size() > 3)
        return 0;
    return digits.toInt();
}

} // namespace

Parsed parse(const QString &typed, const QList<QList<QString>> &names)
{
    const QString text = typed.trimmed();
    qsizetype leading = 0;
    while (leading < text.size() && isDigit(text.at(leading)))
        ++leading;
    qsizetype trailing = text.size();
    while (trailing > leading && isDigit(text.at(trailing - 1)))
        --trailing;
    // The number stands on one side only.
    const bool numberFirst = leading > 0;
    const bool numberLast = trailing < text.size();
    // Equal when neither side or both sides have digits, as in "carbon" or "14C14". Text of digits
    // alone counts as number first and fails later for want of an element.
    if (numberFirst == numberLast)
        return {};
    const int massNumber =
        massNumberOf(numberFirst ? QStringView(text).first(leading) : QStringView(text).sliced(trailing));
    qsizetype from = numberFirst ? leading : 0;
    qsizetype to = numberFirst ? text.size() : trailing;
    while (from < to && isJoiner(text.at(from)))
        ++from;
    while (to > from && isJoiner(text.at(to - 1)))
        --to;
    const QString element = text.mid(from, to - from);
    // "14-6C" leaves "6C", which is refused here before the lookup.
    if (massNumber <= 0 || element.isEmpty() || isDigit(element.front()))
        return {};
    const int protons = ElementInfo::findElement(element, names);
    // The mass number counts the protons too, so "C-5" fails: carbon has 6.
    if (protons <= 0 || massNumber < protons)
        return {};
    return {protons, massNumber};
}

QString display(const QString &elementName, int massNumber, int languageNumber)
{
    const QString name = languageNumber == GermanLanguage ? elementName : elementName.toLower();
    return name + u'-' + QString::number(massNumber);
}

} // namespace NuclideName
