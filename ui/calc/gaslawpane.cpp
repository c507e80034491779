/*
 * Lays out six input rows with a button, a message area and a hint, and fills in the gas
 * quantities the user left open. The constructor creates the controls before retranslateUi() gives
 * them their texts; changeEvent() repeats that when the language changes. Enter in a row or a
 * click on the button leads to calculate(), which gathers the typed rows in a Quantities::Gas,
 * passes it to Quantities::solve() and writes answers back only to rows without a typed value. The
 * first failure ends the run, with its text in m_message.
 */
#include "ui/calc/gaslawpane.h"

#include "core/calc/quantities.h"
#include "core/store/formula.h"
#include "ui/calc/quantityfield.h"
#include "ui/views/designfont.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Plain text keeps a character such as < in a message from being read as markup, and wrapping lets
// a long translation use the full height of the fixed rectangle.
QLabel *textLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

GasLawPane::GasLawPane(const PerElement<double> &weights, QWidget *parent) : QWidget(parent), m_weights(weights)
{
    using Quantities::Kind;
    setObjectName(QStringLiteral("gasLawPane"));
    m_pressure = new QuantityField(this, QStringLiteral("Pressure"), 34, Kind::Pressure);
    m_volume = new QuantityField(this, QStringLiteral("GasVolume"), 64, Kind::GasVolume);
    m_amount = new QuantityField(this, QStringLiteral("GasAmount"), 94, Kind::Amount);
    m_temperature = new QuantityField(this, QStringLiteral("GasTemperature"), 124, Kind::Temperature);
    // Without a kind the row gets no unit list, so m_formula->unit stays null. The molar mass
    // label takes the place at x 296 where the other rows have their units.
    m_formula = new QuantityField(this, QStringLiteral("GasFormula"), 164, std::nullopt);
    m_molarMass = new QLabel(this);
    m_molarMass->setObjectName(QStringLiteral("lGasMolarMass"));
    m_molarMass->setGeometry(296, 168, 103, 16);
    m_molarMass->setTextFormat(Qt::PlainText);
    m_mass = new QuantityField(this, QStringLiteral("GasMass"), 194, Kind::Mass);
    for (QuantityField *field : {m_pressure, m_volume, m_amount, m_temperature, m_formula, m_mass})
        connect(field, &QuantityField::returnPressed, this, &GasLawPane::calculate);
    m_calculateButton = new QPushButton(this);
    m_calculateButton->setObjectName(QStringLiteral("bGasLaw"));
    m_calculateButton->setGeometry(296, 226, 103, 24);
    connect(m_calculateButton, &QPushButton::clicked, this, &GasLawPane::calculate);
    m_message = textLabel(this, "lGasLawMessage", QRect(8, 256, 391, 60));
    m_hint = textLabel(this, "lGasLawHint", QRect(8, 322, 391, 90));

    // Needs every control above, as it writes to each of them through its pointer.
    retranslateUi();
    applyDesignFont(this);
    setMessageColour(m_message, this);
}

void GasLawPane::retranslateUi()
{
    m_pressure->label->setText(tr("&Pressure p:"));
    m_volume->label->setText(tr("&Volume V:"));
    m_amount->label->setText(tr("&Amount n:"));
    m_temperature->label->setText(tr("&Temperature T:"));
    m_formula->label->setText(tr("Gas &formula (for n):"));
    m_mass->label->setText(tr("&Mass (for n):"));
    m_pressure->edit->setAccessibleName(tr("Pressure"));
    m_volume->edit->setAccessibleName(tr("Volume"));
    m_amount->edit->setAccessibleName(tr("Amount of substance"));
    m_temperature->edit->setAccessibleName(tr("Temperature"));
    m_temperature->edit->setToolTip(tr("A number in the unit chosen, or with its own unit: 25 C, 77 F, 298 K"));
    m_formula->edit->setAccessibleName(tr("Formula of the gas"));
    m_formula->edit->setPlaceholderText(tr("for example CO2"));
    m_mass->edit->setAccessibleName(tr("Mass of the gas"));
    m_molarMass->setToolTip(tr("The molar mass of the gas"));
    // m_formula is left out because it has no unit box. The names come from the accessible names
    // set above, so this loop has to follow them: the pressure row gives "Unit of Pressure".
    for (QuantityField *field : {m_pressure, m_volume, m_amount, m_temperature, m_mass})
        field->unit->setAccessibleName(tr("Unit of %1").arg(field->edit->accessibleName()));
    m_calculateButton->setText(tr("&Calculate"));
    m_calculateButton->setAccessibleName(tr("Calculate with the gas law"));
    m_hint->setText(tr("p V = n R T with R = 8.314462618 J/(mol·K). Fill in three of p, V, n and T and leave the "
                       "fourth empty; a formula and a mass may stand for n. Enter calculates."));
}

void GasLawPane::changeEvent(QEvent *event)
{
    // An event can arrive while the constructor still runs. m_hint is created last, so once it is
    // set, all the controls that retranslateUi() touches exist.
    if (event->type() == QEvent::LanguageChange && m_hint)
        retranslateUi();
    // The colour is set on the label and not on the pane, so this does not set off another palette
    // change here.
    if (event->type() == QEvent::PaletteChange && m_message)
        setMessageColour(m_message, this);
    QWidget::changeEvent(event);
}

// A failure returns before any box is written, so earlier worked-out values stay on show beside
// the message.
void GasLawPane::calculate()
{
    m_message->clear();
    m_molarMass->clear();
    Quantities::Gas given;
    const QString formula = m_formula->edit->text();
    // A formula of spaces alone counts as none, and given.molarMass is then left unset.
    if (!formula.trimmed().isEmpty()) {
        const FormulaResult result = Formula::molarMass(formula, m_weights);
        if (!result.ok) {
            m_message->setText(result.error);
            return;
        }
        given.molarMass = result.molarMass;
        // Without group separators a mass of 1234.5 reads 1234.500 with the locale's decimal sign,
        // not 1,234.500.
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        m_molarMass->setText(tr("%1 g/mol").arg(locale.toString(result.molarMass, 'f', 3)));
    }
    // Each box is paired with the member of given that it fills. The order decides which error is
    // reported, and which box gets the focus, when several cannot be read.
    const std::pair<QuantityField *, std::optional<double> *> fields[] = {{m_pressure, &given.pressure},
                                                                          {m_volume, &given.volume},
                                                                          {m_amount, &given.amount},
                                                                          {m_temperature, &given.temperature},
                                                                          {m_mass, &given.mass}};
    for (const auto &[field, value] : fields) {
        const Quantities::Number number = field->typed();
        if (!number.ok) {
            m_message->setText(number.error);
            field->edit->setFocus();
            return;
        }
        // A box that typed() calls empty leaves its member unset. That includes a box showing an
        // earlier answer, so pressing Enter again works the answer out afresh instead of taking it
        // as input.
        if (!number.empty)
            *value = number.value;
    }
    const Quantities::GasAnswer answer = Quantities::solve(given);
    if (!answer.ok) {
        m_message->setText(answer.error);
        return;
    }
    // The tests look at given, not at the answer, so a typed number is not overwritten. With p, V
    // and T typed, only the amount and mass boxes can change; a value missing from the answer
    // leaves its box alone.
    if (!given.pressure)
        m_pressure->showWorkedOut(answer.values.pressure);
    if (!given.volume)
        m_volume->showWorkedOut(answer.values.volume);
    if (!given.amount)
        m_amount->showWorkedOut(answer.values.amount);
    if (!given.temperature)
        m_temperature->showWorkedOut(answer.values.temperature);
    if (!given.mass)
        m_mass->showWorkedOut(answer.values.mass);
}
