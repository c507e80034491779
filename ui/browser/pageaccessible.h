#pragma once

#include <QAccessibleWidget>

class QTextEdit;

// What assistive technology reads of the page view: its text as the reader sees it, with the
// document's own marks for paragraphs, table cells and frames read as line breaks, and the caret
// and selection of the view (Tab moves the selection from link to link).
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit PageAccessible(QTextEdit *view);

    // The page text with every mark of the document's structure in it as a line break; as long
    // as the document, so that offsets are the view's cursor positions.
    static QString readableText(const QString &rawText);

    // Makes the page views known to Qt's accessibility (once per process).
    static void installFactory();

    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QTextEdit *view() const;
    QString spokenText() const;
};
