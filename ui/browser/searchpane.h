#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

class ProgramState;
class QCheckBox;
class QKeyEvent;
class FitCheckBox;
class FitLabel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTreeWidget;
class QToolButton;
class QTreeWidgetItem;
class WordSearch;
struct TSearchRec;

// The full-text search tab: a query over the word index, the pages found grouped in a tree.
class SearchPane : public QWidget
{
    Q_OBJECT
public:
    SearchPane(const ProgramState &state, QWidget *parent);

    // The record a page item carries; nullptr for a group item or the no-match item.
    static const TSearchRec *searchRec(const QTreeWidgetItem *item);

    // Whether a query word also finds its common English forms (the "word forms" box).
    bool wordForms() const;
    void setWordForms(bool on);

Q_SIGNALS:
    void pageRequested(const QString &path);
    // Sent just before pageRequested for a result: the words to highlight on that page (a word
    // ending in "*" stands for every word that begins so).
    void hitsRequested(const QStringList &words);
    void helpRequested(int helpPage);

private:
    // Runs one search with the query and the all-keywords box as they are.
    void searchClicked();
    // Opens the page of the selected result.
    void resultDoubleClicked();
    // Enter, keypad Enter or Space on a result: opens its page, searches a similar word, or opens
    // or closes a group. False for any other key.
    bool resultKeyPressed(const QKeyEvent &key);
    void setBusy(bool busy);
    // The small images of the result items, for the palette in force.
    void makeIcons();
    void setItemIcon(QTreeWidgetItem *item, int icon);
    // Moves what the search found into the tree; with marked, page items get their match icon.
    void showResults(const WordSearch &search, bool marked);
    // The index words close to the query words that found nothing, as one group at the end.
    void showSuggestions(const WordSearch &search);
    // Searches again with the suggested word in place of the query word it stands for.
    void searchSuggestion(const QTreeWidgetItem *item);
    // The texts of the pane and of the results shown in the interface language, the element
    // names of the pages found among them.
    void retranslate();
    // The result label for what the last search found.
    void showResultCount();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const ProgramState &m_state;
    // The small icons of the result items.
    QList<QIcon> m_icons;
    bool m_iconsDark = false;
    QLineEdit *m_query = nullptr;
    FitLabel *m_resultText = nullptr;
    FitCheckBox *m_allKeywords = nullptr;
    FitCheckBox *m_wordForms = nullptr;
    QTreeWidgetItem *m_suggestionGroup = nullptr;
    // What the results shown were found for, as words to highlight.
    QStringList m_hitWords;
    QProgressBar *m_progress = nullptr;
    QTreeWidget *m_results = nullptr;
    QLabel *m_wordCount = nullptr;
    QToolButton *m_expandAll = nullptr;
    QToolButton *m_collapseAll = nullptr;
    // The pages the last search listed; NoSearch before the first, NoMatch when it found none.
    static constexpr int NoSearch = -2;
    static constexpr int NoMatch = -1;
    int m_resultCount = NoSearch;
};
