/*
 * Drives a shown CalculatePane the way a user would, with key clicks, unit choices and button
 * clicks, and compares its boxes, labels, tables and saved settings with worked values. Each test
 * builds its own pane through makePane and finds the controls by object name, so renaming a
 * control breaks the tests that look it up. The panes share one program state, but they also share
 * the settings file and the interface language, which outlast a pane. Tests that change the
 * language, the pressure unit or the mass unit therefore set them back at their end. The last two
 * tests repeat their checks once for each language code.
 */
#include "core/base/boundedfile.h"
#include "core/base/inifile.h"
#include "core/base/settings.h"
#include "core/language/interfacetranslator.h"
#include "core/store/programstate.h"
#include "support/factstable.h"
#include "ui/calc/calculatepane.h"
#include "ui/views/molarmasspane.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// What the panes read: the English names, the pages under /opt/pt/.
struct EnglishState : ProgramState
{
    // Fills in what the checks later read back: the names column is where a caption such as "Mn
    // (Manganese)" in the balance table gets its English word.
    EnglishState()
    {
        ProgramFolder = QStringLiteral("/opt/pt/");
        ElementNames = FactsTable::column(QStringLiteral("name"));
    }
};

// Gives each test a fresh pane, already shown, because isVisible() is false for children of a
// hidden window and many checks rest on it. The size matters as well: the tests of wrapped
// messages and text widths measure against this width and height.
std::unique_ptr<CalculatePane> makePane()
{
    // Static, so it is built on the first call, when the application object already exists, and
    // outlives the panes made from it.
    static EnglishState state;
    auto pane = std::make_unique<CalculatePane>(state);
    pane->resize(407, 566);
    pane->show();
    return pane;
}

// Looks through all descendants of the given widget, so passing the molar mass pane instead of the
// whole pane narrows the search. A missing box ends the run at once, which lets callers use the
// result without a null check.
QLineEdit *edit(const QWidget &pane, const char *name)
{
    auto *found = pane.findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no edit %s", name);
    return found;
}

// Types text into the box as the user does, replacing what was there.
void type(QLineEdit *box, const QString &text)
{
    // Key events count as the user's edits, so the box emits textEdited as well as textChanged;
    // setText() would emit only the latter. Delete removes the selection first, so an empty text
    // simply leaves the box empty.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QComboBox *combo(const QWidget &pane, const char *name)
{
    return pane.findChild<QComboBox *>(QString::fromLatin1(name));
}

// Picks an entry by its exact text, upper and lower case included, so "Pa" does not match "kPa".
void chooseUnit(QComboBox *box, const QString &unit)
{
    const int index = box->findText(unit);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand to reach code that listens for it.
    Q_EMIT box->activated(index);
}

// The number in a box is value to five significant digits (the atomic weights give NaCl 58.4398 g/mol).
bool near(const QLineEdit *box, double value)
{
    bool ok = false;
    const double shown = box->text().toDouble(&ok);
    // The tolerance is relative: 0.1 may be off by 0.00001 and 400 by 0.04. The expected value
    // must be positive, since a negative one would make the tolerance negative and the check fail.
    // Text that is not a number, an empty box included, fails too.
    return ok && qAbs(shown - value) <= 1e-4 * value;
}

// Reads one column from top to bottom, top-level rows only; an empty tree gives an empty list.
QStringList column(const QTreeWidget *tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(column));
    return texts;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and a slot ending in _data supplies the
// rows for the test of the same name. What one test leaves in the settings file or the language is
// what the next one starts with.
class TestCalculatePane : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the other slots, so it comes ahead of the first pane and of
    // the test that overwrites and removes the file at Settings::filePath().
    void initTestCase() { isolateUserConfig(); }
    void toolsKeepTheirEntries();
    void balanceShowsTheEquationSpeciesAndCheck();
    void balanceSaysWhatIsWrong();
    void concentrationWorksOutTheEmptyBoxes();
    void unitsAreKeptForTheNextStart();
    void anUnreadableSettingsFileIsLeftAlone();
    void gasLawWorksOutTheFourth();
    void helpFollowsTheTool();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
};

void TestCalculatePane::toolsKeepTheirEntries()
{
    auto pane = makePane();
    QComboBox *tools = combo(*pane, "cbTool");
    // The list has one entry per tool, and the Tool values serve as its indexes further down, so
    // the two orders must match.
    QCOMPARE(tools->count(), int(CalculatePane::ToolCount));
    QCOMPARE(tools->itemText(0), QStringLiteral("Molar mass"));
    // The molar mass comes first, as the tab showed it before.
    QCOMPARE(pane->tool(), CalculatePane::MolarMassTool);
    QVERIFY(pane->molarMassPane()->isVisible());
    type(edit(*pane->molarMassPane(), "eFormula"), "H2O");
    pane->showTool(CalculatePane::BalanceTool);
    QVERIFY(!pane->molarMassPane()->isVisible());
    QLineEdit *equation = edit(*pane, "eEquation");
    QVERIFY(equation->isVisible());
    type(equation, "Fe + O2 -> Fe2O3");
    // Chosen from the list, as the user does.
    tools->setCurrentIndex(CalculatePane::MolarMassTool);
    // setCurrentIndex() alone does not emit activated, so the choice is completed by hand.
    Q_EMIT tools->activated(CalculatePane::MolarMassTool);
    QVERIFY(pane->molarMassPane()->isVisible());
    QCOMPARE(edit(*pane->molarMassPane(), "eFormula")->text(), QStringLiteral("H2O"));
    pane->showTool(CalculatePane::BalanceTool);
    QCOMPARE(equation->text(), QStringLiteral("Fe + O2 -> Fe2O3"));
}

void TestCalculatePane::balanceShowsTheEquationSpeciesAndCheck()
{
    auto pane = makePane();
    pane->showTool(CalculatePane::BalanceTool);
    QLineEdit *equation = edit(*pane, "eEquation");
    type(equation, "MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O");
    // Return in the box starts the balancing; further down the button does the same, so both ways
    // are covered.
    QTest::keyClick(equation, Qt::Key_Return);
    auto *balanced = pane->findChild<QLabel *>("lBalanced");
    QVERIFY(balanced->isVisible());
    QCOMPARE(balanced->text(), QStringLiteral("MnO4- + 5 Fe2+ + 8 H+ \u2192 Mn2+ + 5 Fe3+ + 4 H2O"));
    QVERIFY(!pane->findChild<QLabel *>("lBalanceMessage")->isVisible());
    const auto *species = pane->findChild<QTreeWidget *>("tvSpecies");
    // Rows follow the equation from left to right, reactants before products: column 0 holds the
    // coefficient, column 2 the side. Row 5 is therefore H2O, with its molar mass in column 3.
    QCOMPARE(column(species, 0), QStringList({"1", "5", "8", "1", "5", "4"}));
    QCOMPARE(column(species, 2), QStringList({"reactant", "reactant", "reactant", "product", "product", "product"}));
    QCOMPARE(species->topLevelItem(5)->text(3), QStringLiteral("18.015"));
    const auto *check = pane->findChild<QTreeWidget *>("tvCheck");
    QCOMPARE(column(check, 0), QStringList({"Mn (Manganese)", "O (Oxygen)", "Fe (Iron)", "H (Hydrogen)", "Charge"}));
    // Totals for the left side. Oxygen is 4 from one MnO4-, hydrogen 8 from 8 H+. The charge is -1
    // + 5 * 2 + 8 = +17, and on the right 2 + 5 * 3 = +17, so columns 1 and 2 must agree.
    QCOMPARE(column(check, 1), QStringList({"1", "4", "5", "8", "+17"}));
    QCOMPARE(column(check, 1), column(check, 2));

    // Coefficients typed are checked.
    type(equation, "2 Fe + O2 -> Fe2O3");
    pane->findChild<QPushButton *>("bBalance")->click();
    QCOMPARE(balanced->text(), QStringLiteral("4 Fe + 3 O2 \u2192 2 Fe2O3"));
    QCOMPARE(pane->findChild<QLabel *>("lBalanceNote")->text(),
             QStringLiteral("The coefficients you gave do not balance the equation; these do."));
}

void TestCalculatePane::balanceSaysWhatIsWrong()
{
    auto pane = makePane();
    pane->showTool(CalculatePane::BalanceTool);
    QLineEdit *equation = edit(*pane, "eEquation");
    // Four species made of two elements leave two independent reactions, one to H2O and one to
    // H2O2, so there is no single answer. The message must offer examples, while the result label
    // and the species table stay hidden.
    type(equation, "H2 + O2 -> H2O + H2O2");
    QTest::keyClick(equation, Qt::Key_Return);
    auto *message = pane->findChild<QLabel *>("lBalanceMessage");
    QVERIFY(message->isVisible());
    QVERIFY(!pane->findChild<QLabel *>("lBalanced")->isVisible());
    QVERIFY(message->text().startsWith("The equation balances in more than one way"));
    QVERIFY(message->text().contains("2 H2 + O2 \u2192 2 H2O"));
    QCOMPARE(pane->findChild<QTreeWidget *>("tvSpecies")->topLevelItemCount(), 0);
    QVERIFY(!pane->findChild<QTreeWidget *>("tvSpecies")->isVisible());
    // The whole message fits its box, even with four reactions.
    QVERIFY(message->heightForWidth(message->width()) <= message->height());
    // Eight species made of three elements leave five independent reactions, which makes a long
    // message. Each reaction listed has one arrow, so counting arrows counts reactions.
    type(equation, "C + H2 + O2 -> CH4 + C2H6 + H2O + CO2 + CO");
    QTest::keyClick(equation, Qt::Key_Return);
    QVERIFY(message->text().count(QStringLiteral("\u2192")) >= 4);
    QVERIFY(message->heightForWidth(message->width()) <= message->height());
    // A new language says it again in its words, of what was balanced, not of what is typed since.
    QVERIFY(InterfaceTranslator::use(QStringLiteral("de")));
    // The windows get LanguageChange as a posted event and no event loop runs here, so it is
    // delivered by hand before the text is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(message->text().startsWith(QStringLiteral("Die Gleichung lässt sich auf mehr als eine Weise ausgleichen")));
    // Typed but not balanced: the message must still speak of the last equation that was. The code
    // "uk" brings the English texts back, which the later tests compare with.
    type(equation, "Fe +");
    QVERIFY(InterfaceTranslator::use(QStringLiteral("uk")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QVERIFY(message->text().startsWith("The equation balances in more than one way"));
    // A balanced equation brings the species back.
    type(equation, "Fe + O2 -> Fe2O3");
    QTest::keyClick(equation, Qt::Key_Return);
    QVERIFY(pane->findChild<QTreeWidget *>("tvSpecies")->isVisible());
}

void TestCalculatePane::concentrationWorksOutTheEmptyBoxes()
{
    auto pane = makePane();
    pane->showTool(CalculatePane::ConcentrationTool);
    type(edit(*pane, "eSoluteFormula"), "NaCl");
    type(edit(*pane, "eMass"), "5.844");
    chooseUnit(combo(*pane, "cbVolumeUnit"), "mL");
    type(edit(*pane, "eVolume"), "500");
    // The expected numbers: 5.844 g / 58.44 g/mol = 0.1 mol, and 0.1 mol / 0.5 L = 0.2 mol/L.
    QTest::keyClick(edit(*pane, "eVolume"), Qt::Key_Return);
    QCOMPARE(pane->findChild<QLabel *>("lSolutionMessage")->text(), QString());
    QCOMPARE(pane->findChild<QLabel *>("lSoluteMolarMass")->text(), QStringLiteral("58.440 g/mol"));
    QVERIFY(near(edit(*pane, "eAmount"), 0.1));
    QVERIFY(near(edit(*pane, "eConcentration"), 0.2));
    QVERIFY(edit(*pane, "eConcentration")->toolTip().startsWith("Worked out from the other values"));
    // A value worked out follows its unit, and is worked out again from the new mass.
    chooseUnit(combo(*pane, "cbConcentrationUnit"), "mmol/L");
    QVERIFY(near(edit(*pane, "eConcentration"), 200));
    // Twice the mass in the same 500 mL gives 0.4 mol/L, or 400 mmol/L. The 200 already in the box
    // was worked out, not typed, so it must give way instead of counting as a value that
    // disagrees.
    type(edit(*pane, "eMass"), "11.688");
    pane->findChild<QPushButton *>("bSolution")->click();
    QVERIFY(near(edit(*pane, "eConcentration"), 400));
    // A box the user types into is the user's again: now the values disagree.
    type(edit(*pane, "eConcentration"), "100");
    pane->findChild<QPushButton *>("bSolution")->click();
    QVERIFY(pane->findChild<QLabel *>("lSolutionMessage")->text().startsWith("The values given do not agree"));
    // A number that cannot be read is named.
    type(edit(*pane, "eMass"), "ten");
    pane->findChild<QPushButton *>("bSolution")->click();
    QCOMPARE(pane->findChild<QLabel *>("lSolutionMessage")->text(), QStringLiteral("'ten' is not a number."));

    // The dilution: 0.5 L of 2 mol/L made up to 4 L.
    type(edit(*pane, "eConcentration1"), "2");
    type(edit(*pane, "eVolume1"), "0.5");
    type(edit(*pane, "eVolume2"), "4");
    pane->findChild<QPushButton *>("bDilution")->click();
    // The second volume is the final one, not the amount added: 2 * 0.5 / 4 = 0.25 mol/L.
    QCOMPARE(edit(*pane, "eConcentration2")->text(), QStringLiteral("0.25"));
}

void TestCalculatePane::unitsAreKeptForTheNextStart()
{
    {
        auto pane = makePane();
        chooseUnit(combo(*pane, "cbPressureUnit"), "atm");
        chooseUnit(combo(*pane, "cbMassUnit"), "mg");
    }
    IniFile ini;
    QVERIFY(ini.load(Settings::filePath()));
    QCOMPARE(ini.value("Calculate", "cbPressureUnit"), QStringLiteral("atm"));
    auto pane = makePane();
    QCOMPARE(combo(*pane, "cbPressureUnit")->currentText(), QStringLiteral("atm"));
    QCOMPARE(combo(*pane, "cbMassUnit")->currentText(), QStringLiteral("mg"));
    // The gas law's mass unit is kept under its own name, so mg chosen for the solution must not
    // carry over.
    QCOMPARE(combo(*pane, "cbGasMassUnit")->currentText(), QStringLiteral("g"));
    // The choices are saved, so without these two lines later panes would start with atm and mg.
    chooseUnit(combo(*pane, "cbPressureUnit"), "Pa");
    chooseUnit(combo(*pane, "cbMassUnit"), "g");
}

void TestCalculatePane::anUnreadableSettingsFileIsLeftAlone()
{
    // A file the program cannot read (here: past the settings reader's limit) is not replaced by
    // the one section of the units.
    const QString path = Settings::filePath();
    QByteArray content("[Main]\r\nLanguage=3\r\n");
    // The two lines above are 20 bytes, so with this filling the file is 20 bytes over the limit.
    // The filling is semicolons, and the test compares the whole content byte by byte afterwards.
    content += QByteArray(ReadLimit::Settings, ';');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    {
        auto pane = makePane();
        chooseUnit(combo(*pane, "cbMassUnit"), "kg");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
    // Closed first, because some platforms refuse to remove an open file. Removing it keeps the
    // oversized content away from the tests that follow.
    file.close();
    QFile::remove(path);
}

void TestCalculatePane::gasLawWorksOutTheFourth()
{
    auto pane = makePane();
    pane->showTool(CalculatePane::GasLawTool);
    chooseUnit(combo(*pane, "cbPressureUnit"), "kPa");
    type(edit(*pane, "ePressure"), "101.325");
    type(edit(*pane, "eGasTemperature"), "0 C");
    type(edit(*pane, "eGasFormula"), "He");
    type(edit(*pane, "eGasMass"), "4.002602");
    QTest::keyClick(edit(*pane, "eGasMass"), Qt::Key_Return);
    QCOMPARE(pane->findChild<QLabel *>("lGasLawMessage")->text(), QString());
    // One mole of helium, 4.002602 g, at 273.15 K and 101.325 kPa: 8.31446 * 273.15 / 101325 =
    // 0.022414 m3, or 22.414 L. The temperature box takes its unit along with the number, and the
    // amount is filled in from formula and mass.
    QCOMPARE(edit(*pane, "eGasVolume")->text(), QStringLiteral("22.414"));
    QCOMPARE(edit(*pane, "eGasAmount")->text(), QStringLiteral("1"));
    // Too little given: the message says what to fill in.
    edit(*pane, "ePressure")->clear();
    pane->findChild<QPushButton *>("bGasLaw")->click();
    QVERIFY(pane->findChild<QLabel *>("lGasLawMessage")->text().startsWith("Fill in three of"));
    chooseUnit(combo(*pane, "cbPressureUnit"), "Pa");
}

void TestCalculatePane::helpFollowsTheTool()
{
    auto pane = makePane();
    QSignalSpy help(pane.get(), &CalculatePane::helpRequested);
    auto *button = pane->findChild<QToolButton *>("sbCalculateHelp");
    for (int tool = 0; tool < CalculatePane::ToolCount; ++tool) {
        pane->showTool(CalculatePane::Tool(tool));
        button->click();
        // takeFirst() empties the spy, so each round checks the signal of its own click. The help
        // pages must stand in the same order as the tools, one after another from FirstHelpPage.
        QCOMPARE(help.takeFirst().at(0).toInt(), CalculatePane::FirstHelpPage + tool);
    }
}

void TestCalculatePane::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"uk", "de", "cz"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCalculatePane::everyControlIsNamed()
{
    // Every control a user works with, of every tool, has a name for a screen reader.
    QFETCH(QString, code);
    // Set before the pane is built, so that its texts and accessible names are in this language
    // from the start.
    QVERIFY(InterfaceTranslator::use(code));
    auto pane = makePane();
    QStringList unnamed;
    for (int tool = 0; tool < CalculatePane::ToolCount; ++tool) {
        pane->showTool(CalculatePane::Tool(tool));
        for (QWidget *widget : pane->findChildren<QWidget *>()) {
            const QWidget *parent = widget->parentWidget();
            // Inner pieces that belong to a larger control, such as a combo box's line edit or the
            // viewport of a list, are left out; the control around them carries the name.
            const bool part = qobject_cast<const QComboBox *>(parent) ||
                              qobject_cast<const QAbstractItemView *>(parent) ||
                              widget->objectName().startsWith(QLatin1String("qt_")) ||
                              (parent && parent->objectName().startsWith(QLatin1String("qt_")));
            // Buttons and combo boxes count even when they take no keyboard focus, since the mouse
            // and a screen reader still reach them.
            const bool interactive = widget->focusPolicy() != Qt::NoFocus ||
                                     qobject_cast<const QAbstractButton *>(widget) ||
                                     qobject_cast<const QComboBox *>(widget);
            if (!widget->isVisible() || !interactive || part)
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            // A control without an accessible interface counts as unnamed too. One without an
            // object name adds an empty entry, which still fails the test though it shows no name.
            if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed.append(widget->objectName());
        }
    }
    // Controls that stay visible for several tools, such as the tool list, are met once per round
    // and reported once.
    unnamed.removeDuplicates();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
    InterfaceTranslator::use(QStringLiteral("uk"));
}

void TestCalculatePane::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"uk", "nl", "fr", "de", "it", "pt", "es", "sw", "cz"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCalculatePane::textsFitInEveryLanguage()
{
    // The tool names fit the list, the captions of the rows their labels, the headings their
    // columns and the buttons' texts the buttons, in every language at the design size.
    QFETCH(QString, code);
    QVERIFY(InterfaceTranslator::use(code));
    auto pane = makePane();
    QComboBox *tools = combo(*pane, "cbTool");
    // Room for the drop-down arrow, taken as a scroll bar's width in the current style plus 8
    // pixels of margin.
    const int arrow = tools->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    for (int i = 0; i < tools->count(); ++i)
        QVERIFY2(tools->fontMetrics().horizontalAdvance(tools->itemText(i)) + arrow <= tools->width(),
                 qPrintable(tools->itemText(i)));
    for (int tool = 0; tool < CalculatePane::ToolCount; ++tool) {
        pane->showTool(CalculatePane::Tool(tool));
        for (QLabel *label : pane->findChildren<QLabel *>()) {
            // Labels that wrap may be wider than one line, so only single-line texts are measured.
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
                continue;
            // An ampersand marks the shortcut letter and is not drawn, so it is taken out before
            // measuring, here and for the buttons.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().remove(u'&')) <= label->width(),
                     qPrintable(label->objectName() + u' ' + label->text()));
        }
        for (QPushButton *button : pane->findChildren<QPushButton *>()) {
            if (button->isVisible())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text().remove(u'&')) + 8 <= button->width(),
                         qPrintable(button->text()));
        }
        for (QTreeWidget *tree : pane->findChildren<QTreeWidget *>()) {
            if (!tree->isVisible() || tree->objectName() == QLatin1String("tvComposition"))
                continue;
            // Stops before the last column, so its heading is not measured; a table with one
            // column has nothing to check.
            for (int column = 0; column + 1 < tree->columnCount(); ++column) {
                const QString heading = tree->headerItem()->text(column);
                QVERIFY2(QFontMetrics(tree->header()->font()).horizontalAdvance(heading) + 8 <=
                             tree->columnWidth(column),
                         qPrintable(heading));
            }
        }
    }
    InterfaceTranslator::use(QStringLiteral("uk"));
}

// Creates the application object that widgets need before the slots run. The moc output is
// included after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestCalculatePane)
#include "tst_calculatepane.moc"
