/*
 * Drives a MolarMassPane as a user would, typing formulas and pressing keys or buttons, and
 * compares the labels and the composition list with values worked out here. Each test builds its
 * own EnglishState and then a pane on it, in that order, so the pane goes first when the test
 * ends. Controls are found by object name, and enter() and rows() put a formula in and read the
 * result back. The expected mass comes from the facts table, so it follows that table's weights.
 */
#include "core/language/interfacetranslator.h"
#include "core/store/programstate.h"
#include "support/factstable.h"
#include "ui/views/molarmasspane.h"
#include "ui/widgets/controlbyname.h"

#include "elementfacts.h"

#include <QAccessible>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

namespace {

const QString ProgramFolder = QStringLiteral("/opt/pt/");

PerElement<QString> names()
{
    return FactsTable::column(QStringLiteral("name"));
}

// What the pane reads: the English names, the pages under ProgramFolder.
struct EnglishState : ProgramState
{
    EnglishState()
    {
        // Inside the constructor the plain name means the inherited member, so :: is needed to
        // reach the constant; without it the member would be assigned to itself.
        ProgramFolder = ::ProgramFolder;
        ElementNames = names();
    }
};

// "Ca Calcium 1" per row.
QStringList rows(const QTreeWidget *tree)
{
    QStringList list;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        list.append(item->text(MolarMassPane::SymbolColumn) + u' ' + item->text(MolarMassPane::NameColumn) + u' ' +
                    item->text(MolarMassPane::CountColumn));
    }
    return list;
}

void enter(MolarMassPane &pane, const QString &formula)
{
    // Cleared first, because keyClicks types at the cursor and would add to the previous formula.
    // With an empty formula nothing is typed and Return alone is sent, which is how the empty
    // entry is tested.
    controlByName<QLineEdit>(pane, "eFormula")->clear();
    QTest::keyClicks(controlByName<QLineEdit>(pane, "eFormula"), formula);
    QTest::keyClick(controlByName<QLineEdit>(pane, "eFormula"), Qt::Key_Return);
}

} // namespace

class TestMolarMassPane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enterCalculates();
    void errorsReplaceTheResult();
    void namesOpenTheirPages();
    void controlsAreNamedAndFit();
    void screenReaderHearsTheTexts();
    void headingsFitInEveryLanguageAndSize_data();
    void headingsFitInEveryLanguageAndSize();
    void pictures();
};

void TestMolarMassPane::enterCalculates()
{
    EnglishState state;
    MolarMassPane pane(state);
    pane.show();
    enter(pane, QStringLiteral("Ca(OH)2"));
    // Rows come in the order in which the elements first appear, and the 2 after the bracket
    // multiplies both atoms inside it.
    QCOMPARE(rows(controlByName<QTreeWidget>(pane, "tvComposition")),
             (QStringList{"Ca Calcium 1", "O Oxygen 2", "H Hydrogen 2"}));
    const PerElement<double> &w = FactsTable::atomicWeights();
    // The weights are indexed by atomic number: one calcium (20), two oxygen (8) and two hydrogen
    // (1).
    const double expected = w[20] + 2 * w[8] + 2 * w[1];
    QCOMPARE(controlByName<QLabel>(pane, "lMolarMass")->text(),
             QLocale().toString(expected, 'f', 3) + QStringLiteral(" g/mol"));
    QCOMPARE(controlByName<QLabel>(pane, "lMessage")->text(), QString());
    // The percentages of the rows are those of the result, to two decimals.
    const QTreeWidgetItem *calcium = controlByName<QTreeWidget>(pane, "tvComposition")->topLevelItem(0);
    QCOMPARE(calcium->text(MolarMassPane::PercentColumn), QLocale().toString(100 * w[20] / expected, 'f', 2));

    // The button calculates what the entry holds now.
    controlByName<QLineEdit>(pane, "eFormula")->setText(QString::fromUtf8("CuSO4·5H2O"));
    QTest::mouseClick(controlByName<QPushButton>(pane, "bCalculate"), Qt::LeftButton);
    // The 5 after the dot applies to the whole H2O: oxygen is 4 + 5 = 9 and hydrogen 5 × 2 = 10.
    // Oxygen stays in third place, where it first appeared, with a single row for both parts.
    QCOMPARE(rows(controlByName<QTreeWidget>(pane, "tvComposition")),
             (QStringList{"Cu Copper 1", "S Sulfur 1", "O Oxygen 9", "H Hydrogen 10"}));
}

void TestMolarMassPane::errorsReplaceTheResult()
{
    EnglishState state;
    MolarMassPane pane(state);
    pane.show();
    // A valid formula first, so that there are two rows and a mass for the error to remove.
    enter(pane, QStringLiteral("H2O"));
    QCOMPARE(controlByName<QTreeWidget>(pane, "tvComposition")->topLevelItemCount(), 2);
    enter(pane, QStringLiteral("K4[Fe(CN)6"));
    // Positions count from 1 and name the bracket left open: K is 1, 4 is 2 and [ is 3. The round
    // brackets after it are balanced.
    QCOMPARE(controlByName<QLabel>(pane, "lMessage")->text(), QStringLiteral("Unbalanced bracket at position 3."));
    QCOMPARE(controlByName<QLabel>(pane, "lMolarMass")->text(), QString());
    QCOMPARE(controlByName<QTreeWidget>(pane, "tvComposition")->topLevelItemCount(), 0);
    enter(pane, QString());
    QCOMPARE(controlByName<QLabel>(pane, "lMessage")->text(), QStringLiteral("The formula is empty."));
    enter(pane, QStringLiteral("NaCl"));
    QCOMPARE(controlByName<QLabel>(pane, "lMessage")->text(), QString());
    QCOMPARE(controlByName<QTreeWidget>(pane, "tvComposition")->topLevelItemCount(), 2);
}

void TestMolarMassPane::namesOpenTheirPages()
{
    EnglishState state;
    MolarMassPane pane(state);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    enter(pane, QStringLiteral("K4[Fe(CN)6]"));
    // Created after the formula is entered, so it counts the requests made by the clicks and keys
    // below.
    QSignalSpy pages(&pane, &MolarMassPane::pageRequested);
    QTreeWidget *tree = controlByName<QTreeWidget>(pane, "tvComposition");
    const QTreeWidgetItem *iron = tree->topLevelItem(1);
    QCOMPARE(iron->text(MolarMassPane::NameColumn), QStringLiteral("Iron"));

    // A click on the symbol opens nothing, a click on the name the element's page.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(iron).topLeft() + QPoint(10, 5));
    QCOMPARE(pages.count(), 0);
    // x comes from the header and y from the row, so the click lands in the name's cell, 10 pixels
    // in from its left edge, whatever the column widths are.
    const int nameX = tree->header()->sectionPosition(MolarMassPane::NameColumn) + 10;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(nameX, tree->visualItemRect(iron).center().y()));
    QCOMPARE(pages.count(), 1);
    // takeFirst also empties the spy, so the later count of 1 belongs to the keyboard alone. 26 is
    // iron's atomic number.
    QCOMPARE(pages.takeFirst().at(0).toString(), QStringLiteral("/opt/pt/data\\elements\\26.htm"));

    // From the keyboard: Tab past the button and the result to the list, down to carbon, Enter.
    controlByName<QLineEdit>(pane, "eFormula")->setFocus();
    QTest::keyClick(controlByName<QLineEdit>(pane, "eFormula"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controlByName<QLabel>(pane, "lMolarMass"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tree);
    // The current row is set to iron, so Down has one step to go to carbon, whose atomic number 6
    // is in the address.
    tree->setCurrentItem(tree->topLevelItem(1));
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.takeFirst().at(0).toString(), QStringLiteral("/opt/pt/data\\elements\\6.htm"));

    // A new language renames the rows.
    QList<QString> german = state.elementNameList();
    // This list counts from 0, so iron, element 26, is at index 25.
    german[25] = QStringLiteral("Eisen");
    state.setElementNames(german);
    QCOMPARE(tree->topLevelItem(1)->text(MolarMassPane::NameColumn), QStringLiteral("Eisen"));
}

void TestMolarMassPane::controlsAreNamedAndFit()
{
    EnglishState state;
    MolarMassPane pane(state);
    pane.resize(407, 530);
    // A child's geometry is relative to its parent, so the pane's own area starts at 0,0 and only
    // direct children can be compared with it.
    const QRect paneRect(0, 0, 407, 530);
    const QList<QWidget *> controls{controlByName<QLineEdit>(pane, "eFormula"),
                                    controlByName<QPushButton>(pane, "bCalculate"),
                                    controlByName<QTreeWidget>(pane, "tvComposition")};
    for (QWidget *control : controls) {
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    for (QWidget *child : pane.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(paneRect.contains(child->geometry()), qPrintable(child->objectName()));
    // Alt and the letter after & reaches the entry only if the label has both the mnemonic and the
    // entry as its buddy.
    QCOMPARE(controlByName<QLabel>(pane, "lFormula")->buddy(), controlByName<QLineEdit>(pane, "eFormula"));
    QVERIFY(controlByName<QLabel>(pane, "lFormula")->text().contains(u'&'));
    QVERIFY(controlByName<QPushButton>(pane, "bCalculate")->text().contains(u'&'));
    // The button's caption fits it.
    QVERIFY(
        controlByName<QPushButton>(pane, "bCalculate")->fontMetrics().horizontalAdvance(QStringLiteral("Calculate")) +
            12 <=
        controlByName<QPushButton>(pane, "bCalculate")->width());
}

// The result, the message and the examples are read out as they are written, never hidden behind a
// name of their own.
void TestMolarMassPane::screenReaderHearsTheTexts()
{
    EnglishState state;
    MolarMassPane pane(state);
    pane.show();
    // A widget without an accessible interface gives an empty text, so the comparison fails
    // instead of the test crashing.
    const auto spoken = [](QWidget *widget) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    };
    enter(pane, QStringLiteral("CuSO4·5H2O"));
    // Checked before the comparison, which two empty texts would pass as well.
    QVERIFY(controlByName<QLabel>(pane, "lMolarMass")->text().endsWith(QLatin1String(" g/mol")));
    QCOMPARE(spoken(controlByName<QLabel>(pane, "lMolarMass")), controlByName<QLabel>(pane, "lMolarMass")->text());
    QVERIFY(!controlByName<QLabel>(pane, "lMolarMass")->accessibleDescription().isEmpty());
    QCOMPARE(spoken(controlByName<QLabel>(pane, "lExamples")), controlByName<QLabel>(pane, "lExamples")->text());
    enter(pane, QStringLiteral("K4[Fe(CN)6"));
    QCOMPARE(spoken(controlByName<QLabel>(pane, "lMessage")), QStringLiteral("Unbalanced bracket at position 3."));
}

void TestMolarMassPane::headingsFitInEveryLanguageAndSize_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pixels");
    for (const char *code : ElementFacts::LanguageCodes) {
        QTest::addRow("%s, design size", code) << QString::fromLatin1(code) << 11;
        QTest::addRow("%s, twice the size", code) << QString::fromLatin1(code) << 22;
    }
}

void TestMolarMassPane::headingsFitInEveryLanguageAndSize()
{
    // Each heading fits its column in every language, and the columns grow with the list's font
    // (the interface's size) together with their headings.
    QFETCH(QString, code);
    QFETCH(int, pixels);
    // Chosen before the pane is built, so that its headings are made in this language.
    QVERIFY(InterfaceTranslator::use(code));
    EnglishState state;
    MolarMassPane pane(state);
    QFont font = controlByName<QTreeWidget>(pane, "tvComposition")->font();
    font.setPixelSize(pixels);
    controlByName<QTreeWidget>(pane, "tvComposition")->setFont(font);
    QHeaderView *header = controlByName<QTreeWidget>(pane, "tvComposition")->header();
    // 11 pixels is the design size, where the name column is 118 wide; at 22 the scale is 2 and it
    // must be 236. One pixel is allowed for rounding.
    const double scale = pixels / 11.0;
    QVERIFY(std::abs(controlByName<QTreeWidget>(pane, "tvComposition")->columnWidth(MolarMassPane::NameColumn) -
                     118 * scale) <= 1);
    // QFontInfo tells the size really used, not the one asked for. The heading font may be smaller
    // than the list's, but not below 8 pixels.
    QVERIFY(QFontInfo(header->font()).pixelSize() >= 8);
    QVERIFY(QFontInfo(header->font()).pixelSize() <= pixels);
    for (int column = 0; column < controlByName<QTreeWidget>(pane, "tvComposition")->columnCount(); ++column) {
        const QString heading = controlByName<QTreeWidget>(pane, "tvComposition")->headerItem()->text(column);
        QVERIFY2(QFontMetrics(header->font()).horizontalAdvance(heading) + 4 <=
                     controlByName<QTreeWidget>(pane, "tvComposition")->columnWidth(column),
                 qPrintable(heading));
    }
    // The language is chosen for the program and not for this pane, so it would carry over to the
    // next test.
    InterfaceTranslator::use(QStringLiteral("uk"));
}

// PT_PANE_PICTURES=DIR keeps pictures of the pane with a few formulas and an error.
void TestMolarMassPane::pictures()
{
    const QString folder = qEnvironmentVariable("PT_PANE_PICTURES");
    if (folder.isEmpty())
        QSKIP("PT_PANE_PICTURES not set");
    EnglishState state;
    MolarMassPane pane(state);
    pane.resize(407, 530);
    pane.show();
    // The third lacks its closing bracket and the last is empty, so these two give messages.
    const QStringList formulas{QStringLiteral("K4[Fe(CN)6]"), QString::fromUtf8("CuSO4·5H2O"), QStringLiteral("Ca(OH2"),
                               QStringLiteral("C6H12O6"), QString()};
    // Runs on through both loops: the first pictures are 1 to 5 and the dark ones 6 and 7.
    int n = 0;
    for (const QString &formula : formulas) {
        controlByName<QLineEdit>(pane, "eFormula")->setText(formula);
        pane.calculate();
        // save() returns false if the folder does not exist, as nothing here creates it, and the
        // test then fails.
        QVERIFY(pane.grab().save(folder + QStringLiteral("/molarmass-%1.png").arg(++n)));
    }
    // The same in a dark palette: the message and the links must stay readable.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    pane.setPalette(dark);
    for (const QString &formula : {QStringLiteral("K4[Fe(CN)6]"), QStringLiteral("Xx2")}) {
        controlByName<QLineEdit>(pane, "eFormula")->setText(formula);
        pane.calculate();
        QVERIFY(pane.grab().save(folder + QStringLiteral("/molarmass-dark-%1.png").arg(++n)));
    }
}

QTEST_MAIN(TestMolarMassPane)
#include "tst_molarmasspane.moc"
