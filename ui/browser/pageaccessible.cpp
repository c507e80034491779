/*
 * Presents a page view to assistive technology as one flat text whose offsets are the view's
 * cursor positions. Qt asks the registered factory for an interface, and the object it gets
 * answers from the live document and text cursor, keeping no copy of either. Text is cleaned by
 * swapping one character for one, so lengths taken from the raw document stay valid for the
 * cleaned text. Offsets from the caller are clamped to the document before they reach a cursor.
 */
#include "ui/browser/pageaccessible.h"

#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

QAccessibleInterface *pageInterface(const QString &className, QObject *object)
{
    // Qt offers an object's class names from the most derived upwards, so subclasses of HtmlView
    // are matched too; null leaves the object to other factories.
    if (className != QLatin1String("HtmlView"))
        return nullptr;
    auto *view = qobject_cast<QTextEdit *>(object);
    return view ? new PageAccessible(view) : nullptr;
}

bool isStructureMark(QChar c)
{
    // Paragraph and line separators, the beginning and end of a frame (tables, cells), and
    // the object replacement of a picture.
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1) ||
           c == QChar(0xFDEF);
}

} // namespace

PageAccessible::PageAccessible(QTextEdit *view) : QAccessibleWidget(view, QAccessible::EditableText)
{
}

QString PageAccessible::readableText(const QString &rawText)
{
    // Replaces and never removes or inserts: "a", a paragraph separator and "b" stay three
    // characters, so "b" keeps offset 2.
    QString text = rawText;
    for (QChar &c : text) {
        if (isStructureMark(c))
            c = u'\n';
        else if (c == QChar::ObjectReplacementCharacter || c == QChar::Nbsp)
            c = u' ';
    }
    return text;
}

void PageAccessible::installFactory()
{
    // The static's initializer runs on the first call only, so repeated calls do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(pageInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QTextEdit *PageAccessible::view() const
{
    return static_cast<QTextEdit *>(widget());
}

QString PageAccessible::spokenText() const
{
    return readableText(view()->document()->toRawText());
}

QAccessible::State PageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = view()->isReadOnly();
    state.editable = !view()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void *PageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The class has two bases, and the caller reads the void pointer as the text interface; the
    // cast moves it to that base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void PageAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = view()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int PageAccessible::selectionCount() const
{
    return view()->textCursor().hasSelection() ? 1 : 0;
}

void PageAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void PageAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    cursor.clearSelection();
    view()->setTextCursor(cursor);
}

void PageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int last = characterCount();
    QTextCursor cursor = view()->textCursor();
    // The first call moves anchor and caret together, the second the caret alone, so a start
    // beyond the end gives a backward selection.
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int PageAccessible::cursorPosition() const
{
    return view()->textCursor().position();
}

void PageAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    view()->setTextCursor(cursor);
}

QString PageAccessible::text(int startOffset, int endOffset) const
{
    const QString text = spokenText();
    // With 10 characters, 4 to 20 gives the last six, 4 to 2 gives nothing, and a negative end
    // means the end of the text. Start is clamped first because it is the lower bound for end.
    const int start = std::clamp(startOffset, 0, int(text.size()));
    const int end = endOffset < 0 ? int(text.size()) : std::clamp(endOffset, start, int(text.size()));
    return text.mid(start, end - start);
}

int PageAccessible::characterCount() const
{
    return int(view()->document()->toRawText().size());
}

QRect PageAccessible::characterRect(int offset) const
{
    QTextCursor cursor(view()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    QRect rect = view()->cursorRect(cursor);
    const QString character = text(offset, offset + 1);
    // A caret rectangle does not have the character's width, so that is measured in its font; at
    // least one pixel remains for line breaks and the end of the text.
    rect.setWidth(std::max(1, QFontMetrics(cursor.charFormat().font()).horizontalAdvance(character)));
    return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int PageAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return view()->cursorForPosition(local).position();
}

void PageAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const int last = characterCount();
    QTextCursor cursor(view()->document());
    // The end is scrolled to first and the start last, so the start wins when both do not fit. The
    // caret stays at the start with nothing selected.
    cursor.setPosition(std::clamp(endIndex, 0, last));
    view()->setTextCursor(cursor);
    view()->ensureCursorVisible();
    cursor.setPosition(std::clamp(startIndex, 0, last));
    view()->setTextCursor(cursor);
    view()->ensureCursorVisible();
}

QString PageAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // The whole text is reported as one run without attributes, whatever the offset.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
