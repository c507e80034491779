/*
 * Lays out two independent calculations, a solution and a dilution, each run by its own button or
 * by Enter in one of its boxes. A run reads the boxes into optional values, passes them to
 * Quantities::solve() and writes answers only into boxes whose values were unset. For a solution,
 * a formula is first turned into a molar mass. A failure at any step puts its text into that
 * calculation's own message label and ends the run before any answer is written.
 */
#include "ui/calc/concentrationpane.h"

#include "core/store/formula.h"
#include "ui/calc/quantityfield.h"
#include "ui/views/designfont.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

using Quantities::Kind;

// Plain text matters here: a message containing a character such as < is shown as it stands and
// not taken for markup. Wrapping lets a long error use the full height of the label.
QLabel *messageLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The value of a box for a calculation; false (and the message shown) when it cannot be read.
bool read(const QuantityField *field, std::optional<double> &value, QLabel *message)
{
    // There are three outcomes: an unreadable entry fails, a number is stored, and an empty box
    // succeeds but leaves the value unset. The unset value is how the solver learns what it has to
    // find.
    const Quantities::Number number = field->typed();
    if (!number.ok) {
        message->setText(number.error);
        // Takes the user straight to the entry that has to be corrected.
        field->edit->setFocus();
        return false;
    }
    if (!number.empty)
        value = number.value;
    return true;
}

} // namespace

// The weights are copied into a member, so the caller's table may go away once the pane is built.
ConcentrationPane::ConcentrationPane(const PerElement<double> &weights, QWidget *parent)
    : QWidget(parent), m_weights(weights)
{
    setObjectName(QStringLiteral("concentrationPane"));
    // A formula is text rather than a measured quantity, so this field is built without a Kind,
    // and retranslateUi() leaves it out when naming the units.
    m_formula = new QuantityField(this, QStringLiteral("SoluteFormula"), 34, std::nullopt);
    m_molarMass = new QLabel(this);
    m_molarMass->setObjectName(QStringLiteral("lSoluteMolarMass"));
    m_molarMass->setGeometry(296, 38, 103, 16);
    m_molarMass->setTextFormat(Qt::PlainText);
    m_mass = new QuantityField(this, QStringLiteral("Mass"), 64, Kind::Mass);
    m_amount = new QuantityField(this, QStringLiteral("Amount"), 94, Kind::Amount);
    m_volume = new QuantityField(this, QStringLiteral("Volume"), 124, Kind::SolutionVolume);
    m_concentration = new QuantityField(this, QStringLiteral("Concentration"), 154, Kind::Concentration);
    // Enter in any of these boxes, the formula included, does the same as the button.
    for (QuantityField *field : {m_formula, m_mass, m_amount, m_volume, m_concentration})
        connect(field, &QuantityField::returnPressed, this, &ConcentrationPane::calculateSolution);
    m_solutionButton = new QPushButton(this);
    m_solutionButton->setObjectName(QStringLiteral("bSolution"));
    m_solutionButton->setGeometry(296, 184, 103, 24);
    connect(m_solutionButton, &QPushButton::clicked, this, &ConcentrationPane::calculateSolution);
    m_solutionMessage = messageLabel(this, "lSolutionMessage", QRect(8, 212, 391, 44));

    // The widgets of the dilution are children of this box and placed relative to it: its button
    // at y 144 stands at 404 in the pane. Moving the box moves them all.
    m_dilutionBox = new QGroupBox(this);
    m_dilutionBox->setObjectName(QStringLiteral("gbDilution"));
    m_dilutionBox->setGeometry(0, 260, 407, 210);
    m_concentration1 = new QuantityField(m_dilutionBox, QStringLiteral("Concentration1"), 24, Kind::Concentration);
    m_volume1 = new QuantityField(m_dilutionBox, QStringLiteral("Volume1"), 54, Kind::SolutionVolume);
    m_concentration2 = new QuantityField(m_dilutionBox, QStringLiteral("Concentration2"), 84, Kind::Concentration);
    m_volume2 = new QuantityField(m_dilutionBox, QStringLiteral("Volume2"), 114, Kind::SolutionVolume);
    for (QuantityField *field : {m_concentration1, m_volume1, m_concentration2, m_volume2})
        connect(field, &QuantityField::returnPressed, this, &ConcentrationPane::calculateDilution);
    m_dilutionButton = new QPushButton(m_dilutionBox);
    m_dilutionButton->setObjectName(QStringLiteral("bDilution"));
    m_dilutionButton->setGeometry(296, 144, 103, 24);
    connect(m_dilutionButton, &QPushButton::clicked, this, &ConcentrationPane::calculateDilution);
    m_dilutionMessage = messageLabel(m_dilutionBox, "lDilutionMessage", QRect(8, 172, 391, 34));

    m_hint = messageLabel(this, "lConcentrationHint", QRect(8, 476, 391, 60));

    retranslateUi();
    applyDesignFont(this);
    setMessageColour(m_solutionMessage, this);
    setMessageColour(m_dilutionMessage, this);
}

void ConcentrationPane::retranslateUi()
{
    m_formula->label->setText(tr("Solute &formula:"));
    m_formula->edit->setPlaceholderText(tr("for example NaCl"));
    m_formula->edit->setAccessibleName(tr("Formula of the solute"));
    m_molarMass->setToolTip(tr("The molar mass of the solute"));
    m_mass->label->setText(tr("&Mass:"));
    m_amount->label->setText(tr("&Amount of substance:"));
    m_volume->label->setText(tr("&Volume of solution:"));
    m_concentration->label->setText(tr("C&oncentration:"));
    m_mass->edit->setAccessibleName(tr("Mass"));
    m_amount->edit->setAccessibleName(tr("Amount of substance"));
    m_volume->edit->setAccessibleName(tr("Volume of solution"));
    m_concentration->edit->setAccessibleName(tr("Concentration"));
    m_solutionButton->setText(tr("&Calculate"));
    m_solutionButton->setAccessibleName(tr("Calculate the solution"));
    m_dilutionBox->setTitle(tr("Dilution: c₁V₁ = c₂V₂"));
    m_concentration1->label->setText(tr("c₁, before:"));
    m_volume1->label->setText(tr("V₁, before:"));
    m_concentration2->label->setText(tr("c₂, after:"));
    m_volume2->label->setText(tr("V₂, after:"));
    m_concentration1->edit->setAccessibleName(tr("Concentration before dilution"));
    m_volume1->edit->setAccessibleName(tr("Volume before dilution"));
    m_concentration2->edit->setAccessibleName(tr("Concentration after dilution"));
    m_volume2->edit->setAccessibleName(tr("Volume after dilution"));
    m_dilutionButton->setText(tr("C&alculate"));
    m_dilutionButton->setAccessibleName(tr("Calculate the dilution"));
    // Built from the accessible names of the entries, so this loop must come after they are set:
    // "Mass" gives "Unit of Mass".
    for (QuantityField *field :
         {m_mass, m_amount, m_volume, m_concentration, m_concentration1, m_volume1, m_concentration2, m_volume2})
        field->unit->setAccessibleName(tr("Unit of %1").arg(field->edit->accessibleName()));
    m_hint->setText(tr("Fill in what you know and leave empty what is to be calculated; Enter calculates. The "
                       "formula gives the molar mass that turns a mass into an amount."));
}

void ConcentrationPane::changeEvent(QEvent *event)
{
    // m_hint is the last widget the constructor makes, so once it is set all the others that
    // retranslateUi() touches exist too.
    if (event->type() == QEvent::LanguageChange && m_hint)
        retranslateUi();
    if (event->type() == QEvent::PaletteChange && m_solutionMessage) {
        setMessageColour(m_solutionMessage, this);
        setMessageColour(m_dilutionMessage, this);
    }
    QWidget::changeEvent(event);
}

// The old message and molar mass are cleared first, so an early return leaves neither from a
// previous run beside the new entries.
void ConcentrationPane::calculateSolution()
{
    m_solutionMessage->clear();
    m_molarMass->clear();
    Quantities::Solution given;
    const QString formula = m_formula->edit->text();
    // The formula is optional: a blank one leaves the molar mass unset, and solve() judges whether
    // the other values are enough. A formula that cannot be read ends the run before any number is
    // looked at.
    if (!formula.trimmed().isEmpty()) {
        const FormulaResult result = Formula::molarMass(formula, m_weights);
        if (!result.ok) {
            m_solutionMessage->setText(result.error);
            return;
        }
        // The calculation gets the molar mass unrounded; only the label is cut to three decimals.
        given.molarMass = result.molarMass;
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        m_molarMass->setText(tr("%1 g/mol").arg(locale.toString(result.molarMass, 'f', 3)));
    }
    // The boxes are read from top to bottom and || stops at the first unreadable one, so one error
    // is shown and the focus goes to the box it belongs to.
    if (!read(m_mass, given.mass, m_solutionMessage) || !read(m_amount, given.amount, m_solutionMessage) ||
        !read(m_volume, given.volume, m_solutionMessage) ||
        !read(m_concentration, given.concentration, m_solutionMessage))
        return;
    // For example, a molar mass of 58.44 g/mol with 5.844 g in 0.5 L leaves amount and
    // concentration unset. By n = m/M and c = n/V these are 0.1 mol and 0.2 mol/L, and only those
    // two boxes are written below.
    const Quantities::SolutionAnswer answer = Quantities::solve(given);
    if (!answer.ok) {
        m_solutionMessage->setText(answer.error);
        return;
    }
    // What the user gave stays as typed, even if the answer holds that value as well. The test
    // uses the values read before solving, which solve() reports on separately in its answer.
    const auto show = [](QuantityField *field, const std::optional<double> &given, const std::optional<double> &value) {
        if (!given)
            field->showWorkedOut(value);
    };
    show(m_mass, given.mass, answer.values.mass);
    show(m_amount, given.amount, answer.values.amount);
    show(m_volume, given.volume, answer.values.volume);
    show(m_concentration, given.concentration, answer.values.concentration);
}

// Follows the same path as calculateSolution() but without a formula, and reports in its own
// label, so an error in one calculation leaves the message of the other alone.
void ConcentrationPane::calculateDilution()
{
    m_dilutionMessage->clear();
    Quantities::Dilution given;
    if (!read(m_concentration1, given.concentration1, m_dilutionMessage) ||
        !read(m_volume1, given.volume1, m_dilutionMessage) ||
        !read(m_concentration2, given.concentration2, m_dilutionMessage) ||
        !read(m_volume2, given.volume2, m_dilutionMessage))
        return;
    // For example, c₁ = 2 mol/L, V₁ = 0.1 L and V₂ = 0.5 L leave only c₂ unset; c₁V₁ = c₂V₂ makes
    // it 0.2 / 0.5 = 0.4 mol/L, and only that box is written.
    const Quantities::DilutionAnswer answer = Quantities::solve(given);
    if (!answer.ok) {
        m_dilutionMessage->setText(answer.error);
        return;
    }
    // Each box is tested on its own against what was read, so a given value is never overwritten
    // by the answer.
    if (!given.concentration1)
        m_concentration1->showWorkedOut(answer.values.concentration1);
    if (!given.volume1)
        m_volume1->showWorkedOut(answer.values.volume1);
    if (!given.concentration2)
        m_concentration2->showWorkedOut(answer.values.concentration2);
    if (!given.volume2)
        m_volume2->showWorkedOut(answer.values.volume2);
}
