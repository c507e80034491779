/*
 * Checks that switching the interface language changes the texts on screen, first on the
 * translator alone and then through the language menu of a real main window. Expected texts come
 * from the same translation lookup the program uses, so the tests also compare with the English
 * text to rule out a lookup that found nothing. The current language is shared by the whole
 * process and is put back after each test. Windows run on temporary copies of the shipped data
 * with the user's configuration redirected.
 */
#include "app/mainwindow.h"
#include "core/base/tags.h"
#include "core/language/interfacetranslator.h"
#include "support/testsupport.h"

#include "core/language/languagetexts.h"
#include "ui/browser/searchpane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"

#include "elementfacts.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

// The built-in translations of the interface texts that the language files do not carry.
class TestInterfaceTranslator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so a failed row cannot leave
    // its language behind for the next. It resets the translator directly, without touching any
    // window's menu.
    void cleanup() { InterfaceTranslator::use(QStringLiteral("uk")); }
    void everyLanguageIsBuiltIn_data();
    void everyLanguageIsBuiltIn();
    void unknownCodeKeepsEnglish();
    void windowFollowsLanguageMenu();
    void panesFollowAtOnce();
    void languageButtonShowsEveryName_data();
    void languageButtonShowsEveryName();

private:
    // One window on the shipped data for the rows that only switch languages.
    MainWindow &sharedWindow();
    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window's program folder must outlive the window.
    std::unique_ptr<FixtureFolder> m_fixture;
    std::unique_ptr<MainWindow> m_window;
};

// Builds the window on the first call and hands out the same one afterwards, which spares the
// language rows a full start-up each. The configuration is redirected before the window exists, so
// that it cannot pick up the user's own settings.
MainWindow &TestInterfaceTranslator::sharedWindow()
{
    if (!m_window) {
        isolateUserConfig();
        m_fixture = std::make_unique<FixtureFolder>();
        m_fixture->copyShippedData();
        m_window = std::make_unique<MainWindow>(m_fixture->programFolder());
    }
    return *m_window;
}

namespace {

// Serves as the lookup key as well as the English text. The arrow lies outside Latin-1, hence the
// fromUtf8 in the comparisons.
const char *const BackSource = "◀ back";

// Looks the text up at the time of the call, so the result follows the current language. Qt
// returns the source text itself when it finds no translation.
QString translatedBack()
{
    return QCoreApplication::translate("MainWindow", BackSource);
}

// Triggers the menu entry whose tag is the language number, as a click by the user would. A number
// that no entry carries changes nothing.
void chooseLanguage(QMenu *menu, int language)
{
    for (QAction *action : menu->actions())
        if (Tag(action) == language)
            action->trigger();
}

} // namespace

void TestInterfaceTranslator::everyLanguageIsBuiltIn_data()
{
    QTest::addColumn<QString>("code");
    for (int n = 0; n < ElementFacts::LanguageCount; ++n) {
        // A code flagged here must have a text that differs from the English one, so "uk", which
        // shows the source texts, cannot be among them.
        if (ElementFacts::LanguageIsTranslated[n])
            QTest::newRow(ElementFacts::LanguageCodes[n]) << QString::fromLatin1(ElementFacts::LanguageCodes[n]);
    }
}

void TestInterfaceTranslator::everyLanguageIsBuiltIn()
{
    QFETCH(QString, code);
    QVERIFY(InterfaceTranslator::use(code));
    QCOMPARE(InterfaceTranslator::current(), code);
    QVERIFY(!translatedBack().isEmpty());
    // A missing translation would come back as the source text, so being non-empty is not enough.
    QVERIFY(translatedBack() != QString::fromUtf8(BackSource));
    QVERIFY(InterfaceTranslator::use(QStringLiteral("uk")));
    QCOMPARE(translatedBack(), QString::fromUtf8(BackSource));
}

void TestInterfaceTranslator::unknownCodeKeepsEnglish()
{
    // Starting from German makes the fallback visible: the refused code has to move the translator
    // to "uk", not leave the previous language in place.
    QVERIFY(InterfaceTranslator::use(QStringLiteral("de")));
    QVERIFY(!InterfaceTranslator::use(QStringLiteral("xx")));
    QCOMPARE(InterfaceTranslator::current(), QStringLiteral("uk"));
    QCOMPARE(translatedBack(), QString::fromUtf8(BackSource));
}

void TestInterfaceTranslator::windowFollowsLanguageMenu()
{
    isolateUserConfig();
    FixtureFolder fixture;
    fixture.copyShippedData();
    MainWindow window(fixture.programFolder());
    auto *back = window.findChild<QToolButton *>(QStringLiteral("sbWebPrevious"));
    auto *menu = window.findChild<QMenu *>(QStringLiteral("puLanguage"));
    QVERIFY(back && menu);
    QCOMPARE(back->text(), QString::fromUtf8(BackSource));

    // Runs the matching action's handlers before it returns, so the checks that follow see their
    // direct effects.
    const auto choose = [menu](int language) {
        for (QAction *action : menu->actions())
            if (Tag(action) == language)
                action->trigger();
    };
    auto *moreModes = window.findChild<QComboBox *>(QStringLiteral("cbDMMore"));
    QVERIFY(moreModes);
    const QString englishMode = moreModes->itemText(0);
    choose(3); // Deutsch
    QCOMPARE(InterfaceTranslator::current(), QStringLiteral("de"));
    // Compared without waiting, unlike the combo box below, so the button has to change during the
    // trigger itself.
    QCOMPARE(back->text(), translatedBack());
    QVERIFY(back->text() != QString::fromUtf8(BackSource));
    // Controls built before the change follow it too, once the event loop has told them.
    QTRY_COMPARE(moreModes->itemText(0), QCoreApplication::translate("TablePane", "Electronegativity"));
    // Without this, an entry lacking a translation would pass, since the lookup would give English
    // on both sides.
    QVERIFY(moreModes->itemText(0) != englishMode);
    choose(0);
    QCOMPARE(back->text(), QString::fromUtf8(BackSource));
}

// Fills three panes in English, switches to German and compares their texts straight away. The
// shells, the radius comparison and the search results must all survive the switch, with only
// their wording changed.
void TestInterfaceTranslator::panesFollowAtOnce()
{
    isolateUserConfig();
    FixtureFolder fixture;
    fixture.copyShippedData();
    MainWindow window(fixture.programFolder());
    window.structurePane()->showShells(26);
    // Element 26 is iron and 11 is sodium; iron comes first, so its name is expected in the first
    // radius label.
    window.radiusPane()->compareRadii(26, 11);
    SearchPane *search = window.searchPane();
    search->findChild<QLineEdit *>(QStringLiteral("eSearchQuery"))->setText(QStringLiteral("iron magnet"));
    search->findChild<QPushButton *>(QStringLiteral("bSearch"))->click();
    auto *results = search->findChild<QTreeWidget *>(QStringLiteral("tvSearch"));
    auto *resultText = search->findChild<QLabel *>(QStringLiteral("lSearchResults"));
    auto *atomCaption = window.structurePane()->findChild<QLabel *>(QStringLiteral("lElectronShellName"));
    auto *radiusA = window.radiusPane()->findChild<QLabel *>(QStringLiteral("lAtomicRadiusA"));
    QStringList englishGroups;
    // Counts the result pages over all groups, to be matched against the number in the translated
    // result line.
    int pages = 0;
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        englishGroups.append(results->topLevelItem(i)->text(0));
        pages += results->topLevelItem(i)->childCount();
    }
    // The query has to yield both groups, or the later comparison of group names would prove
    // little.
    QVERIFY(englishGroups.contains(QStringLiteral("Element")) && englishGroups.contains(QStringLiteral("Biography")));
    const QString englishAtom = atomCaption->text();
    const QString englishRadius = radiusA->text();

    chooseLanguage(window.findChild<QMenu *>(QStringLiteral("puLanguage")), 3); // Deutsch
    // No turn of the event loop: the texts changed with the language.
    const QString iron = window.state().ElementNames[26];
    // The caption reads like "Iron (Fe)", so the part before the first space is the English name.
    // The German name has to differ for the next checks to mean anything.
    QVERIFY(iron != englishAtom.section(u' ', 0, 0));
    QCOMPARE(atomCaption->text(), iron + QStringLiteral(" (Fe)"));
    QVERIFY(radiusA->text().startsWith(iron + QStringLiteral(" (")));
    // Everything after the first opening bracket has to stay the same; only the name before it is
    // translated.
    QCOMPARE(radiusA->text().section(u'(', 1), englishRadius.section(u'(', 1));
    QStringList groups;
    QStringList elementPages;
    for (int i = 0; i < results->topLevelItemCount(); ++i) {
        groups.append(results->topLevelItem(i)->text(0));
        // Collects pages only below the translated element group, so the iron check cannot be met
        // by a page in another group.
        if (groups.last() == QCoreApplication::translate("WordSearch", "Element"))
            for (int j = 0; j < results->topLevelItem(i)->childCount(); ++j)
                elementPages.append(results->topLevelItem(i)->child(j)->text(0));
    }
    QStringList translatedGroups;
    for (const QString &group : std::as_const(englishGroups))
        translatedGroups.append(QCoreApplication::translate("WordSearch", group.toLatin1().constData()));
    QVERIFY(translatedGroups != englishGroups);
    // Sorted on both sides because only the set of groups matters here, not their order in the
    // tree.
    groups.sort();
    translatedGroups.sort();
    QCOMPARE(groups, translatedGroups);
    QVERIFY(elementPages.contains(iron));
    QCOMPARE(resultText->text(), QCoreApplication::translate("SearchPane", "Found %1 matching items.").arg(pages));
}

void TestInterfaceTranslator::languageButtonShowsEveryName_data()
{
    QTest::addColumn<int>("language");
    // Both ends are included, giving nine rows named "0" to "8".
    for (int language = 0; language <= 8; ++language)
        QTest::addRow("%d", language) << language;
}

// The button must show a text that fits, either the full language name with no tool tip or a
// shorter one with the full name as its tool tip. Rows share one window, and each chooses its own
// language first.
void TestInterfaceTranslator::languageButtonShowsEveryName()
{
    QFETCH(int, language);
    MainWindow &window = sharedWindow();
    auto *button = window.findChild<QToolButton *>(QStringLiteral("sbLanguage"));
    chooseLanguage(window.findChild<QMenu *>(QStringLiteral("puLanguage")), language);
    const QString name = LanguageTexts::LanguageName(language);
    // Beside the icon, inside the frame, with the style's four pixels between icon and text.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // With a button 100 wide, a frame of 2 and an icon of 16, the text gets 100 - 4 - 16 - 4 = 76
    // pixels.
    const int contentWidth = button->width() - 2 * frame - button->iconSize().width() - 4;
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= contentWidth, qPrintable(button->text()));
    if (button->text() == name) {
        QVERIFY(button->toolTip().isEmpty());
    } else {
        QCOMPARE(button->toolTip(), name);
        QVERIFY(button->text().size() < name.size());
    }
    // English has to appear in full, so the shortened form is not accepted for this row.
    if (language == 0)
        QCOMPARE(button->text(), QStringLiteral("English"));
}

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestInterfaceTranslator)
#include "tst_interfacetranslator.moc"
