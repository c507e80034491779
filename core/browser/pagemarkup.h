#pragma once

#include <QHash>
#include <QSize>
#include <QString>

// Makes a page's markup safe for Qt's text layout before it is shown. Table spacing attributes
// (cellpadding, cellspacing, border) are brought into a range a page can use: far larger values
// make the layout run for ever. Tables nested deeper than a few levels are refused: each level
// doubles the layout time and thousands of levels overflow the stack.
//
// What else a page asks of the layout is bounded too, so that any page within the size limit is
// shown in about a second: elements nested deeper than MaximumDepth lose their tags (their text
// stays, without that nesting), and the page is cut where it passes MaximumElements elements,
// MaximumBlocks blocks or MaximumListItems items in one list, with the elements still open closed
// there. The view says so under the page. The shipped pages stay far below every bound.
namespace PageMarkup {

constexpr int MaximumSpacing = 64;
constexpr int MaximumTableDepth = 8;
constexpr int MaximumDepth = 64;
constexpr int MaximumElements = 20000;
constexpr int MaximumBlocks = 5000;
constexpr int MaximumListItems = 1000;

struct Result
{
    QString html;
    bool accepted = true;   // false when the tables are nested too deeply
    bool flattened = false; // elements nested past MaximumDepth lost their tags
    bool cut = false;       // the page ends early: a count passed its bound
    // The size each picture is shown at, by its src as written, from its width and height in
    // pixels (0 for a side not given); the larger where one picture is shown twice.
    QHash<QString, QSize> pictureSizes;
};

Result tame(const QString &html);

// What the markup asks of the layout, read as tame() reads it.
struct Measure
{
    int depth = 0;     // the deepest nesting of elements
    int elements = 0;  // elements opened
    int blocks = 0;    // block elements opened
    int listItems = 0; // the most items of one list
};
Measure measure(const QString &html);

} // namespace PageMarkup
