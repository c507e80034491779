#pragma once

#include <QString>

// Makes a page's markup safe for Qt's text layout before it is shown. Table spacing attributes
// (cellpadding, cellspacing, border) are brought into a range a page can use: far larger values
// make the layout run for ever. Tables nested deeper than a few levels are refused: each level
// doubles the layout time and thousands of levels overflow the stack.
namespace PageMarkup {

constexpr int MaximumSpacing = 64;
constexpr int MaximumTableDepth = 8;

struct Result
{
    QString html;
    bool accepted = true; // false when the tables are nested too deeply
};

Result tame(const QString &html);

} // namespace PageMarkup
