/*
 * Searches the word index for the typed query and shows the pages found in a two-level tree, with
 * similar words in a group of their own at the bottom. A search runs in one blocking call: it
 * clears the tree, reads the index while the bar moves, then adds the groups, the count and the
 * suggestions in that order. Tree items keep what their captions and icons were made from, so a
 * change of language or palette renews them without another search. Choosing a page emits signals
 * for the words and the page, while choosing a similar word rewrites the query and searches again.
 */
#include "ui/browser/searchpane.h"

#include "core/assets/artwork.h"
#include "core/base/boundedfile.h"
#include "core/base/errors.h"
#include "core/base/guardedconnect.h"
#include "core/base/palettes.h"
#include "core/base/utility.h"
#include "core/browser/wordsearch.h"
#include "core/language/codepage.h"
#include "core/store/programstate.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/fitcheckbox.h"
#include "ui/widgets/fitlabel.h"
#include "ui/widgets/helpbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <optional>

namespace {

// The first three are positions in m_icons and must stay below SmallIconCount. The green ball goes
// to pages with allWords set, the red one to the other marked pages, and NoMatchIcon also serves
// the group of similar words.
constexpr int GreenBall = 3;
constexpr int RedBall = 8;
constexpr int NoMatchIcon = 0;
constexpr int HelpPageSearch = 2;

// A result item: compares by caption the way the user's locale sorts text, and owns the record
// of a page item.
class TSearchItem : public QTreeWidgetItem
{
public:
    explicit TSearchItem(const QString &caption) { setText(0, caption); }
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // The similar words stay below the pages found, and in the order of the search.
        const auto *item = dynamic_cast<const TSearchItem *>(&other);
        // A plain item against a kept one gives true, the reverse false, and two kept ones are
        // equal both ways, so the tree's stable sort leaves them in order. This puts kept items
        // last only in an ascending sort, which is the order used throughout here.
        const bool otherKeepsPlace = item && item->keepsPlace;
        if (keepsPlace || otherKeepsPlace)
            return !keepsPlace && otherKeepsPlace;
        return QString::localeAwareCompare(text(0), other.text(0)) < 0;
    }
    // Set for page items only; searchRec returns null for the other kinds, which is how they are
    // told apart from something that can be opened.
    std::optional<TSearchRec> rec;
    bool keepsPlace = false;
    // The small image shown, -1 for none.
    int icon = -1;
    // What the caption says, to say it again in another language.
    enum class Kind { Group, Page, NoMatch, SuggestionGroup, Suggestion } kind = Kind::Page;
    SearchGroup group = SearchGroup::Glossary;
    // Lets retranslate rename an element's page. A number that isAtomicNumber rejects leaves the
    // caption as the search gave it.
    int atomicNumber = 0;
    int pageCount = 0;
    // For a suggestion: the query word it stands for and the index word suggested.
    QString queryWord;
    QString suggestedWord;
};

constexpr int SmallIconCount = 9;

} // namespace

SearchPane::SearchPane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("searchPane"));
    makeIcons();

    auto *lSearchFor = new QLabel(QStringLiteral("..."), this);
    lSearchFor->setObjectName(QStringLiteral("lSearchFor"));
    lSearchFor->setWordWrap(true);

    m_query = new QLineEdit(this);
    m_query->setObjectName(QStringLiteral("eSearchQuery"));
    setAccessibleNameTr(m_query, QT_TRANSLATE_NOOP("AccessibleName", "Search for"));
    m_query->setAutoFillBackground(true);
    // Gives the box the pane's normal base colour from the start. It needs m_query to exist and,
    // when not busy, leaves the cursor alone.
    setBusy(false);

    // One line, whatever it says: a wrapped count would push the boxes under it down.
    m_resultText = new FitLabel(QStringLiteral("...."), this);
    m_resultText->setObjectName(QStringLiteral("lSearchResults"));
    m_resultText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_resultText->setFixedHeight(m_resultText->sizeHint().height());

    m_allKeywords = new FitCheckBox(QStringLiteral("....."), this);
    m_allKeywords->setObjectName(QStringLiteral("cbSAllKeywords"));

    m_wordForms = new FitCheckBox(this);
    m_wordForms->setObjectName(QStringLiteral("cbWordForms"));

    auto *bSearch = new QPushButton(QStringLiteral("GO!"), this);
    bSearch->setObjectName(QStringLiteral("bSearch"));

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbSearch"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(16);

    QToolButton *SpeedButton2 = createHelpButton(this, QStringLiteral("SpeedButton2"), HelpPageSearch,
                                                 [this](int page) { Q_EMIT helpRequested(page); });
    SpeedButton2->setAutoRaise(false);
    SpeedButton2->setFixedSize(24, 24);

    auto *Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    m_wordCount = Label2;

    auto *sbSExpandAll = new QToolButton(this);
    sbSExpandAll->setObjectName(QStringLiteral("sbSExpandAll"));
    sbSExpandAll->setText(QStringLiteral("+"));
    sbSExpandAll->setFixedSize(22, 20);
    m_expandAll = sbSExpandAll;
    auto *sbSCollapseAll = new QToolButton(this);
    sbSCollapseAll->setObjectName(QStringLiteral("sbSCollapseAll"));
    sbSCollapseAll->setText(QStringLiteral("\u2212"));
    sbSCollapseAll->setFixedSize(22, 20);
    m_collapseAll = sbSCollapseAll;

    m_results = new QTreeWidget(this);
    m_results->setObjectName(QStringLiteral("tvSearch"));
    setAccessibleNameTr(m_results, QT_TRANSLATE_NOOP("AccessibleName", "Search results"));
    m_results->setHeaderHidden(true);
    m_results->setColumnCount(1);
    m_results->setIndentation(19);
    m_results->setIconSize(QSize(16, 16));
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->setUniformRowHeights(true);
    m_results->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_results->header()->setStretchLastSection(false);

    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(lSearchFor);
    left->addWidget(m_query);
    left->addWidget(m_resultText);
    left->addWidget(m_allKeywords);
    left->addWidget(m_wordForms);
    left->addWidget(bSearch);
    left->addWidget(m_progress);
    left->addWidget(SpeedButton2, 0, Qt::AlignLeft);
    left->addStretch(1);
    left->addWidget(Label2);

    auto *treeButtons = new QHBoxLayout;
    treeButtons->setSpacing(2);
    treeButtons->addStretch(1);
    treeButtons->addWidget(sbSExpandAll);
    treeButtons->addWidget(sbSCollapseAll);
    auto *right = new QVBoxLayout;
    right->setSpacing(2);
    right->addLayout(treeButtons);
    right->addWidget(m_results, 1);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(8);
    auto *leftColumn = new QWidget(this);
    leftColumn->setFixedWidth(140);
    left->setContentsMargins(0, 0, 0, 0);
    // The widgets were created as children of the pane; setting the layout moves them into this
    // column, whose fixed width then holds for all of them.
    leftColumn->setLayout(left);
    columns->addWidget(leftColumn);
    columns->addLayout(right, 1);

    connectGuarded(bSearch, &QPushButton::clicked, this, [this] { searchClicked(); });
    // Enter in the query box searches; the key goes on to the box as usual.
    connectGuarded(m_query, &QLineEdit::returnPressed, this, [this] { searchClicked(); });
    connectGuarded(m_results, &QTreeWidget::itemDoubleClicked, this, [this] { resultDoubleClicked(); });
    // A similar word searches when it is double-clicked or Enter is pressed on it.
    connect(m_results, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        // The parent is tested for null first: m_suggestionGroup is null when there are no similar
        // words, and a top-level item's parent is null as well, so the two would compare equal.
        if (item && item->parent() && item->parent() == m_suggestionGroup)
            searchSuggestion(item);
    });
    // Fills in the translated texts, so it has to come after the labels, buttons, progress bar and
    // tree it writes to have been created.
    retranslate();
    m_results->installEventFilter(this);
    connect(sbSExpandAll, &QToolButton::clicked, m_results, &QTreeWidget::expandAll);
    connect(sbSCollapseAll, &QToolButton::clicked, m_results, &QTreeWidget::collapseAll);
}

void SearchPane::makeIcons()
{
    // The same picture whether the item is selected or not. On a dark list the pictures, drawn
    // for a light one, stand on a light disc.
    const bool dark = isDarkPalette(palette());
    m_icons.clear();
    for (int i = 0; i < SmallIconCount; ++i) {
        QImage picture = Artwork::smallIcon(i);
        if (dark) {
            // The copy starts out transparent so that only the ellipse is light and the corners
            // show the list behind it. The picture is drawn after the ellipse, or it would be
            // covered.
            QImage backed(picture.size(), QImage::Format_ARGB32_Premultiplied);
            backed.fill(Qt::transparent);
            QPainter painter(&backed);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xE8, 0xEC, 0xF4));
            painter.drawEllipse(QRectF(backed.rect()));
            painter.drawImage(0, 0, picture);
            painter.end();
            picture = backed;
        }
        const QPixmap pixmap = QPixmap::fromImage(picture);
        QIcon both;
        both.addPixmap(pixmap, QIcon::Normal);
        both.addPixmap(pixmap, QIcon::Selected);
        m_icons.append(both);
    }
    // Remembered so that changeEvent can tell whether a new palette really calls for other
    // pictures.
    m_iconsDark = dark;
}

void SearchPane::setItemIcon(QTreeWidgetItem *treeItem, int icon)
{
    // The number is kept beside the icon because changeEvent must find the matching picture again
    // after m_icons is rebuilt. A number outside the list yields an empty icon.
    if (auto *item = dynamic_cast<TSearchItem *>(treeItem))
        item->icon = icon;
    treeItem->setIcon(0, m_icons.value(icon));
}

const TSearchRec *SearchPane::searchRec(const QTreeWidgetItem *item)
{
    // The pointer leads into the item itself, so it is valid only as long as the item is; clearing
    // the tree for a new search ends that.
    const auto *searchItem = dynamic_cast<const TSearchItem *>(item);
    return searchItem && searchItem->rec ? &*searchItem->rec : nullptr;
}

bool SearchPane::wordForms() const
{
    return m_wordForms->isChecked();
}

void SearchPane::setWordForms(bool on)
{
    m_wordForms->setChecked(on);
}

void SearchPane::retranslate()
{
    m_wordForms->setText(tr("&word forms"));
    m_wordForms->setToolTip(tr("Also find plurals and the common English endings of each word (metal: metals, "
                               "metallic is not one). End a word with * to find every word that begins so."));
    m_wordForms->setAccessibleName(tr("Match word forms"));
    // Read out as the column's header, which is hidden.
    m_results->setHeaderLabels({tr("Search results")});
    m_wordCount->setText(tr("Searching over 92000 words!"));
    m_expandAll->setToolTip(tr("Expand all"));
    m_collapseAll->setToolTip(tr("Collapse all"));
    // Read out by these words, not by the glyphs "+" and "-".
    m_expandAll->setAccessibleName(m_expandAll->toolTip());
    m_collapseAll->setAccessibleName(m_collapseAll->toolTip());
    m_progress->setAccessibleName(tr("Search progress"));
    showResultCount();

    bool renamed = false;
    // Rebuilds a caption from the kind and data stored in the item, and notes whether any text
    // changed, so that the tree is sorted again only when its order may have changed.
    const auto recaption = [this, &renamed](QTreeWidgetItem *treeItem) {
        auto *item = dynamic_cast<TSearchItem *>(treeItem);
        if (!item)
            return;
        QString caption;
        switch (item->kind) {
        case TSearchItem::Kind::Group:
            caption = WordSearch::groupCaption(item->group);
            break;
        case TSearchItem::Kind::Page:
            // Full titles come from the title lists in one language; element names follow it.
            if (!isAtomicNumber(item->atomicNumber))
                return;
            caption = m_state.ElementNames[item->atomicNumber];
            break;
        case TSearchItem::Kind::NoMatch:
            caption = tr("No matches found");
            break;
        case TSearchItem::Kind::SuggestionGroup:
            caption = tr("Similar words");
            break;
        case TSearchItem::Kind::Suggestion:
            caption = WordSearch::suggestionText({item->queryWord, item->suggestedWord, item->pageCount});
            // Both words go into one arg call, which fills the places in a single pass; with two
            // chained calls, a "%2" inside the first word would be replaced as well.
            item->setToolTip(0, tr("Nothing was found for \"%1\". Double-click or press Enter to search for \"%2\".")
                                    .arg(item->queryWord, item->suggestedWord));
            break;
        }
        if (item->text(0) != caption) {
            item->setText(0, caption);
            renamed = true;
        }
    };
    // Two loops reach every item, since the tree holds groups and their children and nothing
    // deeper.
    for (int i = 0; i < m_results->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_results->topLevelItem(i);
        recaption(top);
        for (int j = 0; j < top->childCount(); ++j)
            recaption(top->child(j));
    }
    // The results stay sorted by caption, as the search left them.
    if (renamed)
        m_results->sortItems(0, Qt::AscendingOrder);
}

void SearchPane::showResultCount()
{
    // A negative count other than NoMatch leaves the label's text as it is.
    if (m_resultCount == NoMatch)
        m_resultText->setText(tr("No matches found."));
    else if (m_resultCount >= 0)
        m_resultText->setText(tr("Found %1 matching items.").arg(m_resultCount));
}

void SearchPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Pictures are redrawn only when the palette crosses between light and dark; other colour
    // changes do not affect them. Items with icon -1, such as pages listed after a failed read,
    // stay without a picture.
    if (event->type() == QEvent::PaletteChange && m_results && isDarkPalette(palette()) != m_iconsDark) {
        makeIcons();
        for (QTreeWidgetItemIterator it(m_results); *it; ++it) {
            if (const auto *item = dynamic_cast<const TSearchItem *>(*it); item && item->icon >= 0)
                (*it)->setIcon(0, m_icons.value(item->icon));
        }
    }
    QWidget::changeEvent(event);
}

bool SearchPane::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the key from the tree. Otherwise Enter on a similar word could reach
    // searchSuggestion a second time through itemActivated.
    if (watched == m_results && event->type() == QEvent::KeyPress && resultKeyPressed(*static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool SearchPane::resultKeyPressed(const QKeyEvent &key)
{
    // The keypad's Enter arrives with KeypadModifier set, so that flag is masked out; Ctrl, Shift
    // or Alt with the same keys is left to the tree.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
        (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && key.key() != Qt::Key_Space))
        return false;
    QTreeWidgetItem *item = m_results->currentItem();
    if (!item)
        return false;
    // Top-level items fold or unfold. Taking them first also means that the comparison with
    // m_suggestionGroup, which may be null, is made only with a real parent.
    if (!item->parent())
        item->setExpanded(!item->isExpanded());
    else if (item->parent() == m_suggestionGroup)
        searchSuggestion(item);
    else
        guarded([this] { resultDoubleClicked(); });
    return true;
}

// Turning busy on pushes a wait cursor, but turning it off does not pop it: the caller must
// restore the cursor once for each busy start, as BusyEnd does.
void SearchPane::setBusy(bool busy)
{
    QPalette palette = m_query->palette();
    palette.setColor(QPalette::Base, busy ? QColor(128, 128, 128) : this->palette().color(QPalette::Base));
    m_query->setPalette(palette);
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Painted at once, because the search that follows blocks the event loop and an ordinary
        // update would not show until it was over.
        m_query->repaint();
    }
}

void SearchPane::searchClicked()
{
    const QString query = m_query->text();
    if (query.isEmpty())
        return;

    setBusy(true);
    // The busy state ends however the search ends.
    struct BusyEnd
    {
        SearchPane &pane;
        // Also runs when an exception leaves searchClicked, so the cursor pushed by setBusy(true)
        // is popped exactly once. Sorting here, after everything has been added, covers full and
        // partial results alike.
        ~BusyEnd()
        {
            pane.setBusy(false);
            pane.m_progress->setValue(0);
            pane.m_results->sortItems(0, Qt::AscendingOrder);
            QApplication::restoreOverrideCursor();
        }
    } busyEnd{*this};

    const int bound = WordSearch::progressBound(query);
    m_progress->setRange(0, bound);
    m_results->clear();
    // Clearing the tree deleted the item this pointed to, and the key and activation handlers
    // compare parents with it.
    m_suggestionGroup = nullptr;

    const QString path = Utility::nativePath(m_state.dataPath(QStringLiteral("data\\index\\idx001.idx")));
    BoundedFile index(path, ReadLimit::WordIndex);
    if (!index.open())
        throw AppError(index.errorString());

    m_hitWords.clear();
    for (const QByteArray &word : WordSearch::queryWords(query)) {
        // A word ending in "*" is kept whole, star included, and is not expanded: "metal*" adds
        // just "metal*". With the word forms box checked, any other word adds every form
        // WordSearch gives for it.
        const bool prefix = word.endsWith('*');
        const QList<QByteArray> forms =
            m_wordForms->isChecked() && !prefix ? WordSearch::wordForms(word) : QList<QByteArray>{word};
        for (const QByteArray &form : forms)
            m_hitWords.append(CodePage::decode(form, CodePage::Encoding::Windows1252));
    }
    WordSearch search(WordSearch::queryWords(query), WordSearch::captionsFrom(m_state),
                      SearchOptions{.wordForms = m_wordForms->isChecked()});
    try {
        search.run(index, [this, bound](int letter) {
            // QProgressBar ignores values outside its range, so the letter is clamped: with a
            // bound of 5, a 7 shows as 5 instead of leaving the bar where it was. The repaint is
            // direct because no events are handled during the run.
            m_progress->setValue(std::clamp(letter, 0, bound));
            m_progress->repaint();
        });
    } catch (const AppError &) {
        // What was found up to the bad line stays, unmarked.
        showResults(search, false);
        // Rethrown once the partial tree stands. The finish step and the similar words are
        // skipped, and BusyEnd still sorts what was added.
        throw;
    }
    index.close();

    // The all-keywords choice enters the search only here, after the whole index has been read, so
    // the groups are shown after this call and not before.
    search.finish(m_allKeywords->isChecked());
    showResults(search, true);
    const int found = search.pageCount();
    // Tested before showSuggestions adds its group, which is a top-level item too and would make a
    // search without results look like one with some.
    if (m_results->topLevelItemCount() == 0) {
        auto *none = new TSearchItem(tr("No matches found"));
        none->kind = TSearchItem::Kind::NoMatch;
        setItemIcon(none, NoMatchIcon);
        m_results->addTopLevelItem(none);
        m_resultCount = NoMatch;
    } else {
        m_resultCount = found;
    }
    showResultCount();
    showSuggestions(search);
    QApplication::beep();
}

void SearchPane::showResults(const WordSearch &search, bool marked)
{
    QList<QTreeWidgetItem *> groups;
    for (const SearchGroupResult &group : search.groups()) {
        auto *groupItem = new TSearchItem(WordSearch::groupCaption(group.group));
        groupItem->kind = TSearchItem::Kind::Group;
        groupItem->group = group.group;
        setItemIcon(groupItem, WordSearch::groupIcon(group.group));
        for (const SearchPage &page : group.pages) {
            auto *pageItem = new TSearchItem(page.caption);
            pageItem->rec = page.rec;
            pageItem->atomicNumber = page.atomicNumber;
            // Without marking, the item keeps icon -1, and allWords is not consulted: the failed
            // search that asks for this has not been through finish.
            if (marked)
                setItemIcon(pageItem, page.allWords ? GreenBall : RedBall);
            groupItem->addChild(pageItem);
        }
        groups.append(groupItem);
    }
    m_results->addTopLevelItems(groups);
}

void SearchPane::showSuggestions(const WordSearch &search)
{
    if (search.suggestions().isEmpty())
        return;
    auto *group = new TSearchItem(tr("Similar words"));
    group->kind = TSearchItem::Kind::SuggestionGroup;
    // Set on the group to hold it below the page groups, and on each word below to keep the
    // search's order instead of the alphabet's.
    group->keepsPlace = true;
    setItemIcon(group, NoMatchIcon);
    for (const SearchSuggestion &suggestion : search.suggestions()) {
        auto *item = new TSearchItem(WordSearch::suggestionText(suggestion));
        item->kind = TSearchItem::Kind::Suggestion;
        item->keepsPlace = true;
        item->queryWord = suggestion.queryWord;
        item->suggestedWord = suggestion.word;
        item->pageCount = suggestion.pageCount;
        item->setToolTip(0, tr("Nothing was found for \"%1\". Double-click or press Enter to search for \"%2\".")
                                .arg(suggestion.queryWord, suggestion.word));
        group->addChild(item);
    }
    m_results->addTopLevelItem(group);
    m_suggestionGroup = group;
    // Has to follow addTopLevelItem, since an item that is not yet in a tree ignores setExpanded.
    group->setExpanded(true);
}

void SearchPane::searchSuggestion(const QTreeWidgetItem *item)
{
    const auto *suggestion = dynamic_cast<const TSearchItem *>(item);
    if (!suggestion || suggestion->suggestedWord.isEmpty())
        return;
    // The query word is replaced where it stands, as typed in any case; the other words stay.
    QStringList words = m_query->text().split(u' ', Qt::SkipEmptyParts);
    // With "metl" as the query word and "metal" suggested, "Metl gas" becomes "metal gas". Only
    // the typed word is lowered, so queryWord must be lower case to match. Every occurrence is
    // replaced, and runs of spaces shrink to one.
    for (QString &word : words) {
        if (word.toLower() == suggestion->queryWord)
            word = suggestion->suggestedWord;
    }
    m_query->setText(words.join(u' '));
    // After the tree has finished with the item: the search clears the tree.
    QMetaObject::invokeMethod(
        this, [this] { guarded([this] { searchClicked(); }); }, Qt::QueuedConnection);
}

void SearchPane::resultDoubleClicked()
{
    const QTreeWidgetItem *item = m_results->currentItem();
    // Group headings and the "No matches found" item have no parent, so they end here.
    if (!item || !item->parent())
        return;

    // A similar word has a parent but no record, so a double-click on one stops at this test and
    // is left to itemActivated.
    const TSearchRec *rec = searchRec(item);
    if (!rec || rec->IndexLine.isEmpty())
        return;
    // What follows the first colon is the page's path under the data folder: "iron:pages\fe.htm"
    // gives "data\pages\fe.htm". Without a colon the index is -1, and the whole line is taken.
    const qsizetype colon = rec->IndexLine.indexOf(u':');
    // Sent before the page request, so that a receiver already has the words when it opens the
    // page.
    Q_EMIT hitsRequested(m_hitWords);
    Q_EMIT pageRequested(m_state.dataPath(QStringLiteral("data\\") + rec->IndexLine.mid(colon + 1)));
}
