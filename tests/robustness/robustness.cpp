#include "robustness.h"

#include "app/mainwindow.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/table/tablepane.h"
#include "ui/widgets/controlbyname.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace Robustness {

namespace {

QByteArray completeIndex()
{
    return "iron:elements\\26.htm\r\n"
           "iron:isotope\\26.htm\r\n"
           "oxygen:elements\\8.htm\r\n"
           "pressure:glossary\\stp.htm\r\n"
           "radium:biography\\curie.htm\r\n"
           "standard:glossary\\stp.htm\r\n";
}

void writeIfMissing(const FixtureFolder &fixture, const char *relative, const QByteArray &content)
{
    const QString path = fixture.path(QString::fromLatin1(relative));
    if (!QFileInfo::exists(path))
        fixture.write(QString::fromLatin1(relative), content);
}

void processEventsFor(int milliseconds)
{
    QTest::qWait(milliseconds);
}

void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// Buttons that leave the window: the user's browser, a modal menu, the About window.
bool leavesWindow(const QString &name)
{
    static const QStringList names = {QStringLiteral("sbTableView"), QStringLiteral("sbLanguage"),
                                      QStringLiteral("bAbout")};
    return names.contains(name);
}

void clickButtonsOf(QWidget *pane)
{
    if (!pane)
        return;
    const QList<QAbstractButton *> buttons = pane->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (leavesWindow(button->objectName()) || !button->isEnabled())
            continue;
        button->click();
    }
}

void activateEveryItem(QWidget *pane)
{
    if (!pane)
        return;
    const QList<QComboBox *> combos = pane->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            Q_EMIT combo->activated(i);
        }
    }
}

void clickListRows(QWidget *pane)
{
    if (!pane)
        return;
    const QList<QListWidget *> lists = pane->findChildren<QListWidget *>();
    for (QListWidget *list : lists) {
        for (int row : {0, 1, 25, 91, list->count() - 1}) {
            if (row < 0 || row >= list->count())
                continue;
            QListWidgetItem *item = list->item(row);
            list->scrollToItem(item);
            const QRect rect = list->visualItemRect(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        }
    }
}

// Draws the whole window, as a user would see it now. With PT_ROBUSTNESS_PICTURES set to a folder
// the pictures are kept there, named after the test row.
void look(MainWindow &window, const char *what)
{
    const QPixmap picture = window.grab();
    const QString folder = qEnvironmentVariable("PT_ROBUSTNESS_PICTURES");
    if (folder.isEmpty())
        return;
    QString row = QString::fromLatin1(QTest::currentDataTag());
    row.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    picture.save(folder + u'/' + row + u'-' + QString::fromLatin1(what) + QStringLiteral(".png"));
}

void search(MainWindow &window, const QString &query)
{
    auto *edit = window.findChild<QLineEdit *>(QStringLiteral("eSearchQuery"));
    auto *go = window.findChild<QAbstractButton *>(QStringLiteral("bSearch"));
    if (!edit || !go)
        return;
    edit->setText(query);
    go->click();
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("tvSearch"));
    if (!tree)
        return;
    tree->expandAll();
    // Open the first result of every group.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = tree->topLevelItem(i);
        QTreeWidgetItem *target = group->childCount() > 0 ? group->child(0) : group;
        tree->setCurrentItem(target);
        tree->scrollToItem(target);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(target).center());
    }
}

} // namespace

void writeCompleteData(const FixtureFolder &fixture)
{
    fixture.copyShippedData();
    writeIfMissing(fixture, GlossaryTitlesFile, "stp/Standard temperature and pressure:");
    writeIfMissing(fixture, BiographyTitlesFile, "curie/Marie Curie:");
    writeIfMissing(fixture, StartPage, "<html><body><p>Welcome</p><a href=\"electron:26\">iron</a></body></html>");
    writeIfMissing(fixture, WordIndexFile, completeIndex());
    writeIfMissing(fixture, "data\\glossary\\stp.htm", "<html><body>Standard temperature and pressure</body></html>");
    writeIfMissing(fixture, "data\\biography\\curie.htm", "<html><body>Marie Curie</body></html>");
}

void writeSmallElementPages(const FixtureFolder &fixture)
{
    for (int z = 1; z <= 118; ++z) {
        const QByteArray number = QByteArray::number(z);
        fixture.write(QStringLiteral("data\\elements\\") + QString::number(z) + QStringLiteral(".htm"),
                      "<html><body><h1>Element " + number + "</h1><a href=\"electron:" + number +
                          "\">shells</a></body></html>");
    }
}

bool isDocumentedError(const QString &message)
{
    static const QRegularExpression documented(
        QStringLiteral("^(File not found|Access denied|Cannot read the file: .*|Cannot read the file \".*\": .*"
                       "|The file \".*\" is larger than \\d+ [KM]B and is not read\\."
                       "|The file \".*\" gives nothing to read\\."
                       "|'.*' is not a valid (integer|floating point) value"
                       "|The link command \"[a-z]+:\" needs an? [a-z ]+ from -?\\d+ to -?\\d+, not -?\\d+\\.)$"),
        QRegularExpression::DotMatchesEverythingOption);
    // The offending text of a message may hold half a surrogate pair: no pattern matches on that.
    QString text = message;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return documented.match(text).hasMatch();
}

QString undocumentedError(const QStringList &messages)
{
    for (const QString &message : messages) {
        if (!isDocumentedError(message))
            return message.left(300);
    }
    return {};
}

void exerciseWindow(MainWindow &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The table: point at and click every tile and symbol.
    clickTab(controlByName<QTabWidget>(window, "pcMain"), 0);
    for (int z = 1; z <= 118; ++z) {
        for (const char *kind : {"s", "n"}) {
            auto *control = window.findChild<QWidget *>(QString::fromLatin1(kind) + QString::number(z));
            if (!control)
                continue;
            QTest::mouseMove(control);
            QTest::mouseClick(control, Qt::LeftButton);
        }
    }
    clickButtonsOf(window.tablePane());
    if (auto *slider = window.findChild<QSlider *>(QStringLiteral("tbTemperature"))) {
        for (int kelvin : {0, 1, 273, 3000, 5999, 6000})
            slider->setValue(kelvin);
    }
    look(window, "table");

    // Every tab as the user picks it, each pane's lists and buttons, a picture of each.
    for (int page = 1; page < controlByName<QTabWidget>(window, "pcMain")->count(); ++page) {
        clickTab(controlByName<QTabWidget>(window, "pcMain"), page);
        QWidget *pane = controlByName<QTabWidget>(window, "pcMain")->currentWidget();
        activateEveryItem(pane);
        clickListRows(pane);
        if (page != 2)
            clickButtonsOf(pane);
        look(window, qPrintable(QStringLiteral("page%1").arg(page)));
    }
    clickTab(controlByName<QTabWidget>(window, "pcMain"), 2);
    for (const char *query : {"iron", "IRON oxygen iron", "  standard   pressure ", "9", "\xe9t\xe9"})
        search(window, QString::fromLatin1(query));
    clickButtonsOf(window.searchPane());
    look(window, "search");

    // The header bar's page buttons and the history.
    for (QPushButton *button :
         {controlByName<QPushButton>(window, "bByName"), controlByName<QPushButton>(window, "byAtomicNumber"),
          controlByName<QPushButton>(window, "bGlossary"), controlByName<QPushButton>(window, "bDiscoverer"),
          controlByName<QPushButton>(window, "bBiography"), controlByName<QPushButton>(window, "bDiscoDate")}) {
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    controlByName<QToolButton>(window, "sbWebPrevious")->click();
    controlByName<QToolButton>(window, "sbWebNext")->click();

    // The animation on its tab and a flash on the table, a few ticks each.
    clickTab(controlByName<QTabWidget>(window, "pcMain"), 4);
    window.findChild<QTimer *>("TimerElectronShell")->start();
    processEventsFor(100);
    controlByName<HtmlView>(window, "wbMain")->Navigate(QStringLiteral("flash:26"));
    processEventsFor(100);
    clickTab(controlByName<QTabWidget>(window, "pcMain"), 0);
    look(window, "end");
}

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

struct ModalCloser::Private
{
    QTimer timer;
    int closed = 0;
};

ModalCloser::ModalCloser() : d(new Private)
{
    d->timer.setInterval(20);
    QObject::connect(&d->timer, &QTimer::timeout, [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
            ++d->closed;
        }
    });
    d->timer.start();
}

ModalCloser::~ModalCloser()
{
    delete d;
}

int ModalCloser::closed() const
{
    return d->closed;
}

} // namespace Robustness
