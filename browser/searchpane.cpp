#include "browser/searchpane.h"

#include "app/boundedfile.h"
#include "app/errors.h"
#include "app/main_mini.h"
#include "app/tags.h"
#include "app/utility.h"
#include "browser/htmlview.h"
#include "browser/wordsearch.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int GreenBall = 3;
constexpr int RedBall = 8;
constexpr int NoMatchIcon = 0;
constexpr int HelpIcon = 5;
constexpr int HelpPageSearch = 2;

// A result item: compares by caption the way the user's locale sorts text, and owns the record
// of a page item.
class TSearchItem : public QTreeWidgetItem
{
public:
    explicit TSearchItem(const QString &caption) { setText(0, caption); }
    bool operator<(const QTreeWidgetItem &other) const override
    {
        return QString::localeAwareCompare(text(0), other.text(0)) < 0;
    }
    std::optional<TSearchRec> rec;
};

} // namespace

TSearchPane::TSearchPane(TfrmMain &main, QWidget *parent) : QWidget(parent), m_main(main)
{
    setObjectName(QStringLiteral("searchPane"));

    lSearchFor = new QLabel(QStringLiteral("..."), this);
    lSearchFor->setObjectName(QStringLiteral("lSearchFor"));
    lSearchFor->setWordWrap(true);

    eSearchQuery = new QLineEdit(this);
    eSearchQuery->setObjectName(QStringLiteral("eSearchQuery"));
    eSearchQuery->setAutoFillBackground(true);
    setBusy(false);

    lSearchResults = new QLabel(QStringLiteral("...."), this);
    lSearchResults->setObjectName(QStringLiteral("lSearchResults"));
    lSearchResults->setWordWrap(true);

    cbSAllKeywords = new QCheckBox(QStringLiteral("....."), this);
    cbSAllKeywords->setObjectName(QStringLiteral("cbSAllKeywords"));

    bSearch = new QPushButton(QStringLiteral("GO!"), this);
    bSearch->setObjectName(QStringLiteral("bSearch"));

    pbSearch = new QProgressBar(this);
    pbSearch->setObjectName(QStringLiteral("pbSearch"));
    pbSearch->setRange(0, 100);
    pbSearch->setValue(0);
    pbSearch->setTextVisible(false);
    pbSearch->setFixedHeight(16);

    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(icon(HelpIcon));
    SpeedButton2->setToolTip(QStringLiteral("Help"));
    SpeedButton2->setFixedSize(24, 24);
    setTag(SpeedButton2, HelpPageSearch);

    Label2 = new QLabel(QStringLiteral("Searching over 92000 words!"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    sbSExpandAll = new QToolButton(this);
    sbSExpandAll->setObjectName(QStringLiteral("sbSExpandAll"));
    sbSExpandAll->setText(QStringLiteral("+"));
    sbSExpandAll->setToolTip(QStringLiteral("Expand all"));
    sbSExpandAll->setFixedSize(22, 20);
    sbSCollapseAll = new QToolButton(this);
    sbSCollapseAll->setObjectName(QStringLiteral("sbSCollapseAll"));
    sbSCollapseAll->setText(QStringLiteral("\u2212"));
    sbSCollapseAll->setToolTip(QStringLiteral("Collapse all"));
    sbSCollapseAll->setFixedSize(22, 20);

    tvSearch = new QTreeWidget(this);
    tvSearch->setObjectName(QStringLiteral("tvSearch"));
    tvSearch->setHeaderHidden(true);
    tvSearch->setColumnCount(1);
    tvSearch->setIndentation(19);
    tvSearch->setIconSize(QSize(16, 16));
    tvSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    tvSearch->setUniformRowHeights(true);
    tvSearch->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvSearch->header()->setStretchLastSection(false);

    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(lSearchFor);
    left->addWidget(eSearchQuery);
    left->addWidget(lSearchResults);
    left->addWidget(cbSAllKeywords);
    left->addWidget(bSearch);
    left->addWidget(pbSearch);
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
    right->addWidget(tvSearch, 1);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(8);
    auto *leftColumn = new QWidget(this);
    leftColumn->setFixedWidth(140);
    left->setContentsMargins(0, 0, 0, 0);
    leftColumn->setLayout(left);
    columns->addWidget(leftColumn);
    columns->addLayout(right, 1);

    connect(bSearch, &QPushButton::clicked, this, [this] { guarded([this] { bSearchClick(); }); });
    // Enter in the query box searches; the key goes on to the box as usual.
    connect(eSearchQuery, &QLineEdit::returnPressed, this, [this] { guarded([this] { bSearchClick(); }); });
    connect(tvSearch, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { tvSearchDblClick(); }); });
    connect(sbSExpandAll, &QToolButton::clicked, this, [this] { sbSExpandAllClick(); });
    connect(sbSCollapseAll, &QToolButton::clicked, this, [this] { sbSCollapseAllClick(); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { guarded([this] { m_main.SpeedButton1Click(SpeedButton2); }); });
}

QIcon TSearchPane::icon(int index) const
{
    // The same picture whether the item is selected or not.
    QIcon result;
    if (index >= 0 && index < m_main.ilIcons.size()) {
        const QPixmap &pixmap = m_main.ilIcons.at(index);
        result.addPixmap(pixmap, QIcon::Normal);
        result.addPixmap(pixmap, QIcon::Selected);
    }
    return result;
}

const TSearchRec *TSearchPane::searchRec(const QTreeWidgetItem *item)
{
    const auto *searchItem = dynamic_cast<const TSearchItem *>(item);
    return searchItem && searchItem->rec ? &*searchItem->rec : nullptr;
}

void TSearchPane::setBusy(bool busy)
{
    QPalette palette = eSearchQuery->palette();
    palette.setColor(QPalette::Base, busy ? QColor(128, 128, 128) : QColor(255, 255, 255));
    eSearchQuery->setPalette(palette);
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        eSearchQuery->repaint();
    }
}

void TSearchPane::bSearchClick()
{
    const QString query = eSearchQuery->text();
    if (query.isEmpty())
        return;

    setBusy(true);
    // The busy state ends however the search ends.
    struct BusyEnd
    {
        TSearchPane &pane;
        ~BusyEnd()
        {
            pane.setBusy(false);
            pane.pbSearch->setValue(0);
            pane.tvSearch->sortItems(0, Qt::AscendingOrder);
            QApplication::restoreOverrideCursor();
        }
    } busyEnd{*this};

    const int bound = WordSearch::progressBound(query);
    pbSearch->setRange(0, bound);
    tvSearch->clear();

    const QString path = Utility::nativePath(m_main.state().dataPath(QStringLiteral("data\\index\\idx001.idx")));
    BoundedFile index(path, ReadLimit::WordIndex);
    if (!index.open())
        throw AppError(index.errorString());

    WordSearch search(WordSearch::queryWords(query), WordSearch::captionsFrom(m_main.state()));
    try {
        search.run(index, [this, bound](int letter) {
            pbSearch->setValue(std::clamp(letter, 0, bound));
            pbSearch->repaint();
        });
    } catch (const AppError &) {
        // What was found up to the bad line stays, unmarked.
        showResults(search, false);
        throw;
    }
    index.close();

    search.finish(cbSAllKeywords->isChecked());
    showResults(search, true);
    const int found = search.pageCount();
    if (tvSearch->topLevelItemCount() == 0) {
        auto *none = new TSearchItem(QStringLiteral("No matches found"));
        none->setIcon(0, icon(NoMatchIcon));
        tvSearch->addTopLevelItem(none);
        lSearchResults->setText(QStringLiteral("No matches found."));
    } else {
        lSearchResults->setText(QStringLiteral("Found ") + QString::number(found) + QStringLiteral(" matching items."));
    }
    QApplication::beep();
}

void TSearchPane::showResults(const WordSearch &search, bool marked)
{
    QList<QTreeWidgetItem *> groups;
    for (const SearchGroupResult &group : search.groups()) {
        auto *groupItem = new TSearchItem(WordSearch::groupCaption(group.group));
        groupItem->setIcon(0, icon(WordSearch::groupIcon(group.group)));
        for (const SearchPage &page : group.pages) {
            auto *pageItem = new TSearchItem(page.caption);
            pageItem->rec = page.rec;
            if (marked)
                pageItem->setIcon(0, icon(page.allWords ? GreenBall : RedBall));
            groupItem->addChild(pageItem);
        }
        groups.append(groupItem);
    }
    tvSearch->addTopLevelItems(groups);
}

void TSearchPane::tvSearchDblClick()
{
    const QTreeWidgetItem *item = tvSearch->currentItem();
    if (!item || !item->parent())
        return;
    const TSearchRec *rec = searchRec(item);
    if (!rec || rec->IndexLine.isEmpty())
        return;
    const qsizetype colon = rec->IndexLine.indexOf(u':');
    m_main.wbMain->Navigate(m_main.state().dataPath(QStringLiteral("data\\") + rec->IndexLine.mid(colon + 1)));
}

void TSearchPane::sbSExpandAllClick()
{
    tvSearch->expandAll();
}

void TSearchPane::sbSCollapseAllClick()
{
    tvSearch->collapseAll();
}
