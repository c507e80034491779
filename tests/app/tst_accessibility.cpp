// What a screen reader learns of the main window through Qt's accessibility interfaces, and the
// keys that move between its areas.
#include "app/mainwindow.h"

#include "core/base/palettes.h"
#include "ui/widgets/controlbyname.h"
#include "ui/widgets/focusring.h"

#include "support/testsupport.h"
#include "ui/browser/htmlview.h"
#include "ui/browser/searchpane.h"
#include "ui/table/tablepane.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// Qt Test runs the private slots in the order declared here and takes a slot ending in _data as
// the table of rows for the slot of the same name. init() and cleanup() run around each row, so a
// row gets a window of its own, while the application and its palette are shared by all rows.
class TestAccessibility : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void searchResultsHeader();
    void f6CyclesTheAreas_data();
    void f6CyclesTheAreas();
    void tabFromTheTableReachesThePage();
    void coveredControlsTakeNoFocus();
    void pageChangeFocusesTheFirstControl_data();
    void pageChangeFocusesTheFirstControl();
    void rolesFitTheControls_data();
    void rolesFitTheControls();
    void listsAreLabelled_data();
    void listsAreLabelled();
    void buttonFocusStandsOut_data();
    void buttonFocusStandsOut();
    void languageButtonIsHeardRenamed();

private:
    // Built by init() and destroyed by cleanup(). Widget and accessibility pointers taken from it
    // end with it, so none may be kept from one row to the next.
    std::unique_ptr<MainWindow> m_window;
    RecordingReporter m_reporter;
};

namespace {

// The interface belongs to Qt's accessibility cache and must not be deleted here. A widget without
// an interface gives an empty string, so a caller sees it as unnamed.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Controls a user works with: what takes the focus or is clicked.
bool isInteractive(const QWidget *widget)
{
    // The class tests add the controls that refuse the keyboard focus but are still clicked: a
    // tool button with Qt::NoFocus counts, a plain label with Qt::NoFocus does not.
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QComboBox *>(widget);
}

// The parts of compound controls, which speak through the control they belong to.
bool isPartOfAnother(const QWidget *widget)
{
    // Only the direct parent is looked at. The line edit of an editable combo box is left out
    // because its parent is the combo box, and a scroll area's viewport because Qt names it with
    // the prefix qt_. A top-level widget has no parent: the casts then give null, and the last
    // test asks for the parent before using it.
    const QWidget *parent = widget->parentWidget();
    return qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractItemView *>(parent) ||
           qobject_cast<const QTabBar *>(parent) || widget->objectName().startsWith(QLatin1String("qt_")) ||
           (parent && parent->objectName().startsWith(QLatin1String("qt_")));
}

QWidget *control(MainWindow &window, const char *name)
{
    // Searches all descendants by object name. A missing name gives a warning and null, so the
    // calling test has to check the pointer before using it.
    auto *widget = window.findChild<QWidget *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no control %s", name);
    return widget;
}

// Loads a language and lets its LanguageChange reach every widget, as the event loop does.
void useLanguage(MainWindow &window, int language)
{
    // The number is the one the rows of this test use: 0 for English, 3 for German, 8 for Czech.
    window.chooseLanguage(language);
    QCoreApplication::processEvents();
}

// The key goes to whatever has the focus at the moment of the call, so a chain of calls follows
// the focus as a user's key presses would. QVERIFY returns from the function it stands in without
// a value, so this helper has to stay void.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// The folder that holds the data folder the build generated, as the program finds it beside itself.
QString shippedProgramFolder()
{
    // The two dots are added without a separator, so the data folder's path has to end in a slash.
    // canonicalPath() resolves them and drops the final slash, which is put back: "/build/data/"
    // becomes "/build" and then "/build/".
    return QDir(generatedDataFolder() + QStringLiteral("..")).canonicalPath() + u'/';
}

} // namespace

void TestAccessibility::initTestCase()
{
    isolateUserConfig();
}

// Qt Test skips the test function of a row whose init() failed. The walk over the tabs counts down
// so that page 0 is in front when the test begins: with five tabs it goes 4, 3, 2, 1, 0.
void TestAccessibility::init()
{
    m_window = std::make_unique<MainWindow>(shippedProgramFolder());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The focus tests need an active window: as long as no window of the application is active,
    // QApplication::focusWidget() is null and setFocus() only notes the widget for later.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Every pane built, as after a visit to each tab.
    for (int page = controlByName<QTabWidget>(*m_window, "pcMain")->count() - 1; page >= 0; --page)
        controlByName<QTabWidget>(*m_window, "pcMain")->setCurrentIndex(page);
}

void TestAccessibility::cleanup()
{
    // Without this the assignment in init() would build the next window before destroying the last
    // one, and two main windows would be open at the same time.
    m_window.reset();
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Deutsch") << 3;
    QTest::newRow("Czech") << 8;
}

// Gathers the unnamed controls of all pages and reports them together, so one run lists everything
// that needs a name in this language.
void TestAccessibility::everyControlIsNamed()
{
    QFETCH(int, language);
    useLanguage(*m_window, language);
    QStringList unnamed;
    for (int page = 0; page < controlByName<QTabWidget>(*m_window, "pcMain")->count(); ++page) {
        // isVisible() is false for widgets on a tab that is not in front, so each page has to be
        // brought forward before its controls are looked at.
        controlByName<QTabWidget>(*m_window, "pcMain")->setCurrentIndex(page);
        const QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisible() || !isInteractive(widget) || isPartOfAnother(widget))
                continue;
            const QString name = accessibleName(widget).trimmed();
            // Qt uses a button's text as its accessible name when no other is set. A button that
            // shows just two dots would therefore pass the empty test, though the dots tell a
            // listener nothing.
            if (name.isEmpty() || name == QLatin1String(".."))
                unnamed.append(widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className()));
        }
    }
    // A control outside the tabs is visible on each page and would otherwise be listed once per
    // page.
    unnamed.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void TestAccessibility::namesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("search field") << "eSearchQuery" << int(QAccessible::EditableText);
    QTest::newRow("temperature slider") << "tbTemperature" << int(QAccessible::Slider);
    QTest::newRow("search help") << "SpeedButton2" << int(QAccessible::Button);
    QTest::newRow("temperature help") << "SpeedButton5" << int(QAccessible::Button);
    QTest::newRow("pause") << "sbPause" << int(QAccessible::Button);
    QTest::newRow("page view") << "wbMain" << int(QAccessible::EditableText);
    QTest::newRow("back") << "sbWebPrevious" << int(QAccessible::Button);
    QTest::newRow("forward") << "sbWebNext" << int(QAccessible::Button);
    QTest::newRow("first radius element") << "lbAtomicRadiusA" << int(QAccessible::List);
    QTest::newRow("second radius element") << "lbAtomicRadiusB" << int(QAccessible::List);
    QTest::newRow("atom element") << "lbElectronShell" << int(QAccessible::List);
    QTest::newRow("search results") << "tvSearch" << int(QAccessible::Tree);
    QTest::newRow("more display modes") << "cbDMMore" << int(QAccessible::ComboBox);
    QTest::newRow("panes") << "pcMain" << int(QAccessible::Client);
    QTest::newRow("state list") << "lbStates" << int(QAccessible::List);
}

// Named controls carry a name of their own in English and another one in German.
void TestAccessibility::namesFollowTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    // The byte array made by toLatin1() lives until the end of this statement, which is long
    // enough for the lookup. The pointer must not be stored for later.
    QWidget *widget = control(*m_window, name.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    // Rows marked EditableText check the names only; for them the role in the table is not
    // compared.
    if (role != QAccessible::EditableText)
        QCOMPARE(int(face->role()), role);
    // Taken in the language the window starts with. The last comparison, made after a return to
    // language 0, therefore holds only if the window started in English.
    const QString english = face->text(QAccessible::Name);
    QVERIFY2(!english.trimmed().isEmpty(), qPrintable(name));
    useLanguage(*m_window, 3);
    // The same interface is asked again instead of a new one, as a screen reader may hold on to
    // it: its name has to be worked out at each call.
    const QString german = face->text(QAccessible::Name);
    QVERIFY2(!german.trimmed().isEmpty(), qPrintable(name));
    QVERIFY2(german != english, qPrintable(english));
    useLanguage(*m_window, 0);
    QCOMPARE(face->text(QAccessible::Name), english);
}

// The results are read as search results, not as column "1".
void TestAccessibility::searchResultsHeader()
{
    auto *results = m_window->searchPane()->findChild<QTreeWidget *>(QStringLiteral("tvSearch"));
    QVERIFY(results);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(results);
    // tableInterface() is null for an interface that offers no table, so both pointers are checked
    // before the column is asked for.
    QVERIFY(face && face->tableInterface());
    const QString spoken = face->tableInterface()->columnDescription(0);
    // A QTreeWidget whose header was never given a text calls its first column "1", so that answer
    // shows that the header has no label.
    QVERIFY2(spoken != QLatin1String("1"), qPrintable(spoken));
    QVERIFY(!spoken.trimmed().isEmpty());
    QVERIFY(!accessibleName(results).isEmpty());
}

void TestAccessibility::f6CyclesTheAreas_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("firstOfPage");
    // The place expected on the table page is s3 and not s1, because the test first moves one tile
    // down from s1 and F6 has to come back there.
    QTest::newRow("table") << 0 << "s3";
    QTest::newRow("search") << 2 << "eSearchQuery";
}

// F6 goes from the left pane to the page view, the header bar and round again; Shift+F6 goes the
// other way.
void TestAccessibility::f6CyclesTheAreas()
{
    QFETCH(int, page);
    QFETCH(QString, firstOfPage);
    m_window->showPage(page);
    if (page == 0) {
        // The keyboard walk keeps its place: F6 comes back to the tile it reached.
        m_window->tablePane()->findChild<QWidget *>(QStringLiteral("s1"))->setFocus();
        pressKey(Qt::Key_Down);
    } else {
        // The search page is entered backwards from the page view, so the focus on its first
        // control is set by the key itself and not by the test.
        controlByName<HtmlView>(*m_window, "wbMain")->setFocus();
        pressKey(Qt::Key_F6, Qt::ShiftModifier);
    }
    const QString left = QApplication::focusWidget()->objectName();
    QCOMPARE(left, firstOfPage);

    // Three steps make a full round. On the search page the focus goes from eSearchQuery to
    // wbMain, bByName and eSearchQuery again. The round has to end where it began, because the
    // backward one starts from there.
    const QString forward[] = {QStringLiteral("wbMain"), QStringLiteral("bByName"), firstOfPage};
    for (const QString &expected : forward) {
        pressKey(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
    const QString backward[] = {QStringLiteral("bByName"), QStringLiteral("wbMain"), firstOfPage};
    for (const QString &expected : backward) {
        pressKey(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
}

// Tab from a tile goes through the table's own controls (its legend link, then the display
// modes), then to the page; never to a control the user cannot see.
void TestAccessibility::tabFromTheTableReachesThePage()
{
    m_window->showPage(0);
    m_window->tablePane()->findChild<QWidget *>(QStringLiteral("s1"))->setFocus();
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label8"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("sbDMDefault"));
    QStringList visited;
    // The limit of 40 steps ends the loop if the focus never reaches the page view; the comparison
    // after the loop then fails the row.
    for (int step = 0; step < 40 && QApplication::focusWidget() != controlByName<HtmlView>(*m_window, "wbMain");
         ++step) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(m_window->tablePane()->isAncestorOf(focus), qPrintable(focus->objectName()));
        QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
        visited.append(focus->objectName());
        pressKey(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), controlByName<HtmlView>(*m_window, "wbMain"));
    // Reaching the page is not enough: the walk must have stopped at sbDynamic, so a tab order
    // that jumps from the display modes straight to the page fails.
    QVERIFY2(visited.contains(QStringLiteral("sbDynamic")), qPrintable(visited.join(u' ')));
}

// The temperature view and the timeline cover the state strip: the keyboard leaves it for the
// panel, Tab never reaches a control under the panel, and back returns to the strip.
void TestAccessibility::coveredControlsTakeNoFocus()
{
    m_window->showPage(0);
    auto *dynamic = m_window->tablePane()->findChild<QWidget *>(QStringLiteral("sbDynamic"));
    auto *panel = m_window->tablePane()->findChild<QWidget *>(QStringLiteral("pTemp2"));
    dynamic->setFocus();
    pressKey(Qt::Key_Space);
    QVERIFY(panel->isVisible());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(panel->isAncestorOf(focus), qPrintable(focus->objectName()));
    // Both rectangles are taken in the main window's coordinates, since the focused control and
    // the panel may have different parents. The panel is measured after it has been opened.
    const QRect covered(panel->mapTo(m_window.get(), QPoint(0, 0)), panel->size());
    for (int step = 0; step < 60; ++step) {
        focus = QApplication::focusWidget();
        const QRect place(focus->mapTo(m_window.get(), QPoint(0, 0)), focus->size());
        // The focus may be inside the panel or anywhere its rectangle does not touch. Being
        // visible is no proof here, as Qt counts a widget as visible even when a sibling lies on
        // top of it.
        QVERIFY2(panel->isAncestorOf(focus) || !covered.intersects(place), qPrintable(focus->objectName()));
        pressKey(Qt::Key_Tab);
    }
    m_window->tablePane()->findChild<QWidget *>(QStringLiteral("sbBack"))->setFocus();
    pressKey(Qt::Key_Space);
    QVERIFY(!panel->isVisible());
    // The focus has to return to the button that opened the panel, or a keyboard user would lose
    // the place.
    QCOMPARE(QApplication::focusWidget(), dynamic);
    QVERIFY(m_window->tablePane()->findChild<QWidget *>(QStringLiteral("sbTableView"))->isVisible());
}

void TestAccessibility::pageChangeFocusesTheFirstControl_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");
    QTest::newRow("tile, Ctrl+Tab") << 0 << "s1" << int(Qt::ControlModifier) << int(Qt::Key_Tab) << 1
                                    << "cbGraphSelection";
    QTest::newRow("graph, Ctrl+Tab") << 1 << "cbGraphSelection" << int(Qt::ControlModifier) << int(Qt::Key_Tab) << 2
                                     << "eSearchQuery";
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so this row needs both.
    QTest::newRow("search, Ctrl+Shift+Tab") << 2 << "eSearchQuery" << int(Qt::ControlModifier | Qt::ShiftModifier)
                                            << int(Qt::Key_Backtab) << 1 << "cbGraphSelection";
    QTest::newRow("graph, Ctrl+Page Up") << 1 << "cbGraphSelection" << int(Qt::ControlModifier) << int(Qt::Key_PageUp)
                                         << 0 << "s1";
}

// After a tab change from the keyboard the focus is on the first control of the new page, in a
// window whose panes are built as their tabs are first shown.
void TestAccessibility::pageChangeFocusesTheFirstControl()
{
    QFETCH(int, startPage);
    QFETCH(QString, from);
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(int, page);
    QFETCH(QString, first);
    // Replaces the window of init(), whose tabs have all been visited, by one in which the target
    // page has not yet been shown.
    m_window = std::make_unique<MainWindow>(shippedProgramFolder());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->showPage(startPage);
    // Looked up only after showPage(), since the pane that holds it is built when its tab is first
    // shown.
    auto *start = m_window->findChild<QWidget *>(from);
    QVERIFY(start);
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(controlByName<QTabWidget>(*m_window, "pcMain")->currentIndex(), page);
    QCOMPARE(QApplication::focusWidget()->objectName(), first);
}

void TestAccessibility::rolesFitTheControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::newRow("main window") << "frmMain" << int(QAccessible::Window);
    QTest::newRow("display mode") << "sbDMBP" << int(QAccessible::RadioButton);
    QTest::newRow("state filter") << "sbStateGas" << int(QAccessible::RadioButton);
    QTest::newRow("display all") << "sbDisplayAll" << int(QAccessible::RadioButton);
    QTest::newRow("dynamic") << "sbDynamic" << int(QAccessible::Button);
    QTest::newRow("expand all") << "sbSExpandAll" << int(QAccessible::Button);
    QTest::newRow("search progress") << "pbSearch" << int(QAccessible::ProgressBar);
}

// Each control is what it does, and is named by words.
void TestAccessibility::rolesFitTheControls()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    // findChild() searches the descendants of the window and never the window itself, so its own
    // name needs this separate case.
    QWidget *widget =
        name == QLatin1String("frmMain") ? m_window.get() : control(*m_window, name.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    const QString spoken = face->text(QAccessible::Name);
    // Refuses a name that is empty, a single character, or one that starts with a digit or sign,
    // such as "+" or "..". The length is tested first because at(0) needs a character to be there.
    QVERIFY2(spoken.size() > 1 && spoken.at(0).isLetter(), qPrintable(spoken));
}

void TestAccessibility::listsAreLabelled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::newRow("graph property") << "cbGraphSelection"
                                    << "Property";
    QTest::newRow("graph group") << "cbGraphRange"
                                 << "Elements charted";
    QTest::newRow("radius kind") << "cbAtomicRadiusType"
                                 << "Kind of radius";
}

// A combo box is read by its chosen entry; what it is for comes from the label it is the buddy of.
void TestAccessibility::listsAreLabelled()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QWidget *widget = control(*m_window, name.toLatin1().constData());
    QVERIFY(widget);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // Asks for the relations anew at each call, so the texts before and after the change of
    // language can be compared.
    const auto labels = [face] {
        QStringList texts;
        for (const auto &relation : face->relations(QAccessible::Label))
            texts.append(relation.first->text(QAccessible::Name));
        return texts;
    };
    // Comparing the whole list also fails a control with no label or with two.
    QCOMPARE(labels(), QStringList{english});
    useLanguage(*m_window, 3);
    QCOMPARE(labels().size(), 1);
    QVERIFY(labels().constFirst() != english);
}

void TestAccessibility::buttonFocusStandsOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    // Each name gives a light and a dark row, twelve in all.
    for (const char *name : {"bByName", "bAbout", "sbLanguage", "sbDMDefault", "sbDMBP", "sbDynamic"}) {
        QTest::addRow("%s, light", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, dark", name) << QString::fromLatin1(name) << true;
    }
}

// The button with the keyboard focus has a ring of at least 3 : 1 against its face and the
// window all round; a click leaves the look as it was.
void TestAccessibility::buttonFocusStandsOut()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    // The palette belongs to the application and outlives the window, so it has to be put back for
    // the rows that follow.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark ? darkFusionPalette() : QApplication::style()->standardPalette());
    m_window->showPage(0);
    auto *button = m_window->findChild<QAbstractButton *>(name);
    QVERIFY(button && button->isVisible());
    const QImage unfocused = button->grab().toImage();
    // The focus is first moved to a tile, because setFocus() on a widget that already has it sends
    // no new focus event and the reason would go unnoticed.
    m_window->tablePane()->findChild<QWidget *>(QStringLiteral("s1"))->setFocus(Qt::TabFocusReason);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    const QColor face = button->palette().color(QPalette::Button);
    const QColor window = button->palette().color(QPalette::Window);
    // Measured on the picture and not on the widget, so the points below stay on the border when
    // the screen is scaled.
    const int w = focused.width();
    const int h = focused.height();
    // The middle of each side, at the outermost pixel and the next one in. In a picture of 100 by
    // 30 the left side gives (0,15) and (1,15), the bottom (50,29) and (50,28). All must pass, so
    // the ring has to be two pixels wide there.
    const QPoint edges[] = {{0, h / 2}, {1, h / 2}, {w - 1, h / 2}, {w - 2, h / 2},
                            {w / 2, 0}, {w / 2, 1}, {w / 2, h - 1}, {w / 2, h - 2}};
    for (const QPoint &at : edges) {
        const QColor ring = focused.pixelColor(at);
        QVERIFY2(contrastRatio(ring, face) >= 3.0 && contrastRatio(ring, window) >= 3.0,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(ring.name()).arg(at.x()).arg(at.y())));
    }

    // A click puts the focus there without the ring.
    if (button->focusPolicy() & Qt::ClickFocus) {
        m_window->tablePane()->findChild<QWidget *>(QStringLiteral("s1"))->setFocus(Qt::TabFocusReason);
        button->setFocus(Qt::MouseFocusReason);
        QCOMPARE(button->grab().toImage(), unfocused);
    }
    button->clearFocus();
    QCOMPARE(button->grab().toImage(), unfocused);
    QApplication::setPalette(before);
}

namespace {

// The names the language button has each time the focus comes to it: what a screen reader hears.
class FocusNameRecorder : public QObject
{
public:
    using QObject::QObject;
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the button handles the event, so this is the name at the moment
        // the focus arrives. The cast relies on the filter being installed on widgets only.
        if (event->type() == QEvent::FocusIn)
            names.append(accessibleName(static_cast<QWidget *>(watched)));
        // The base class returns false, which lets the event go on to the button.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Choosing a language from the keyboard: the focus comes back to the button under the new
// language's name, never under the old one.
void TestAccessibility::languageButtonIsHeardRenamed()
{
    auto *button = m_window->findChild<QAbstractButton *>(QStringLiteral("sbLanguage"));
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("puLanguage"));
    button->setFocus(Qt::TabFocusReason);
    FocusNameRecorder recorder;
    // Installed after the button was given the focus, so that first arrival, still under the
    // English name, is not recorded. Moved above setFocus(), it would break the check that
    // "English" is never heard.
    button->installEventFilter(&recorder);
    QTest::keyClick(button, Qt::Key_Space);
    QTRY_VERIFY(menu->isVisible());
    // English, French, then German.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    // Checks the highlighted entry before Return chooses it, so a changed order of the menu fails
    // here and not later as a wrong name.
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Deutsch"));
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(accessibleName(button), QStringLiteral("Deutsch"));
    // The window's own focusWidget() is asked, which keeps its answer even while another window is
    // active.
    QTRY_COMPARE(m_window->focusWidget(), button);
    QVERIFY(!recorder.names.isEmpty());
    QVERIFY2(!recorder.names.contains(QStringLiteral("English")), qPrintable(recorder.names.join(u',')));
    QCOMPARE(recorder.names.constLast(), QStringLiteral("Deutsch"));
}

// The class with Q_OBJECT is declared in a .cpp, so the code moc makes for it has to be included
// here, after the class.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
