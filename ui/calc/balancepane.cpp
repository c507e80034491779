/*
 * Builds the equation balancer's widgets and fills them from one stored result. Enter or the
 * button runs balance(), which keeps the typed text and its outcome, and showResult() then redraws
 * from that outcome: either the message or the balanced line with its note and two lists. A
 * language change balances the kept text again so that its messages come out translated, while new
 * element names only cause a redraw. An event filter refits the column widths when a list's font
 * changes, and the message colour follows the palette.
 */
#include "ui/calc/balancepane.h"

#include "ui/calc/quantityfield.h"
#include "ui/views/designfont.h"

#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

// The new list belongs to the parent. The caller must still set the number of columns, as the
// headings and widths are filled in later by column index.
QTreeWidget *table(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setGeometry(geometry);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->header()->setSectionsMovable(false);
    return tree;
}

} // namespace

// Weights and names are copied into members, so the caller's tables need not outlive the pane.
BalancePane::BalancePane(const PerElement<double> &weights, const PerElement<QString> &names, QWidget *parent)
    : QWidget(parent), m_weights(weights), m_names(names)
{
    setObjectName(QStringLiteral("balancePane"));

    m_equationLabel = new QLabel(this);
    m_equationLabel->setObjectName(QStringLiteral("lEquation"));
    m_equationLabel->setGeometry(8, 8, 180, 16);

    m_equation = new QLineEdit(this);
    m_equation->setObjectName(QStringLiteral("eEquation"));
    m_equation->setGeometry(8, 26, 298, 24);
    // Caps typing and pasting at the length constant of the balancer; the cast is there because
    // QLineEdit takes an int.
    m_equation->setMaxLength(int(Equation::MaximumLength));
    m_equationLabel->setBuddy(m_equation);
    connect(m_equation, &QLineEdit::returnPressed, this, &BalancePane::balance);

    m_balanceButton = new QPushButton(this);
    m_balanceButton->setObjectName(QStringLiteral("bBalance"));
    m_balanceButton->setGeometry(312, 26, 87, 24);
    connect(m_balanceButton, &QPushButton::clicked, this, &BalancePane::balance);

    // The answer and the message share the rows under the entry: one of them is shown. A message
    // (several balanced reactions, for one) may take the place of the list of species too.
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lBalanceMessage"));
    // Spans y 54 to 322, which is also where the list of species ends (142 + 180), so the message
    // and the answer must not be visible together.
    m_message->setGeometry(8, 54, 391, 268);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_balanced = new QLabel(this);
    m_balanced->setObjectName(QStringLiteral("lBalanced"));
    m_balanced->setGeometry(8, 54, 391, 56);
    m_balanced->setWordWrap(true);
    m_balanced->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_balanced->setTextFormat(Qt::PlainText);
    m_balanced->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lBalanceNote"));
    m_note->setGeometry(8, 110, 391, 30);
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_note->setTextFormat(Qt::PlainText);

    m_species = table(this, "tvSpecies", QRect(8, 142, 391, 180));
    m_species->setColumnCount(SpeciesColumnCount);
    m_check = table(this, "tvCheck", QRect(8, 328, 391, 150));
    m_check->setColumnCount(CheckColumnCount);

    m_examples = new QLabel(this);
    m_examples->setObjectName(QStringLiteral("lBalanceExamples"));
    m_examples->setGeometry(8, 482, 391, 44);
    m_examples->setWordWrap(true);
    m_examples->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_examples->setTextFormat(Qt::PlainText);

    // Message and balanced line both stand in the chain, but showResult() lets at most one of them
    // take the focus, so Tab skips the other.
    setTabOrder(m_equation, m_balanceButton);
    setTabOrder(m_balanceButton, m_message);
    setTabOrder(m_message, m_balanced);
    setTabOrder(m_balanced, m_species);
    setTabOrder(m_species, m_check);

    retranslateUi();
    applyDesignFont(this);
    // Derived after applyDesignFont() so that the larger, bold font starts from the font in force
    // by then.
    QFont big = m_balanced->font();
    big.setPixelSize(15);
    big.setBold(true);
    m_balanced->setFont(big);
    setMessageColour(m_message, this);
    // The event filters are installed only below, so a font change made by applyDesignFont() has
    // not been seen by them and the widths are fitted by hand here.
    fitColumns();
    m_species->installEventFilter(this);
    m_check->installEventFilter(this);
    // Nothing has been balanced yet; this gives the widgets their first visibility and focus
    // policies from the default result.
    showResult();
}

void BalancePane::retranslateUi()
{
    m_equationLabel->setText(tr("&Equation:"));
    m_equation->setPlaceholderText(tr("for example Fe + O2 -> Fe2O3"));
    m_equation->setToolTip(tr("Species joined by +, an arrow ->, → or =, ions as Fe3+, MnO4-, SO4^2-, e-, states "
                              "(s), (l), (g), (aq) (Enter balances)"));
    m_equation->setAccessibleName(tr("Chemical equation"));
    m_balanceButton->setText(tr("&Balance"));
    m_balanceButton->setToolTip(tr("Find the smallest whole-number coefficients"));
    m_balanceButton->setAccessibleName(tr("Balance the equation"));
    m_message->setAccessibleDescription(tr("Message"));
    m_balanced->setAccessibleDescription(tr("Balanced equation"));
    m_note->setAccessibleDescription(tr("Note"));
    m_species->setHeaderLabels({tr("Coefficient"), tr("Species"), tr("Side"), tr("Molar mass (g/mol)")});
    m_species->setAccessibleName(tr("Species of the equation"));
    m_check->setHeaderLabels({tr("Element"), tr("Reactants"), tr("Products")});
    m_check->setAccessibleName(tr("Atoms and charge on each side"));
    // Every column after the first goes to the right, then the two text columns of the species
    // list are put back to the left. That leaves Molar mass, Reactants and Products right-aligned
    // like the numbers under them.
    for (QTreeWidget *tree : {m_species, m_check})
        for (int column = 1; column < tree->columnCount(); ++column)
            tree->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    m_species->headerItem()->setTextAlignment(SpeciesNameColumn, Qt::AlignLeft | Qt::AlignVCenter);
    m_species->headerItem()->setTextAlignment(SideColumn, Qt::AlignLeft | Qt::AlignVCenter);
    fitColumns();
    m_examples->setText(tr("Examples: C3H8 + O2 -> CO2 + H2O, MnO4- + Fe2+ + H+ = Mn2+ + Fe3+ + H2O, "
                           "CuSO4·5H2O -> CuSO4 + H2O"));
    // What was balanced is read again, for its messages in the new language.
    if (m_balancedOnce) {
        // Works from the kept text, not from what the entry holds now: the user may have typed on
        // since, and a change of language must not replace the answer with one for a half-typed
        // equation.
        m_result = Equation::balance(m_balancedText, m_weights);
        showResult();
    }
}

// Each design width is multiplied by the font's scale and rounded: at a scale of 1.25 the widths
// 80, 120 and 76 become 100, 150 and 95. The last column of each list gets no width because a
// tree's header stretches its last section by default.
void BalancePane::fitColumns()
{
    // The design widths, grown with the lists' font; the headings in the lists' font.
    const auto fit = [](QTreeWidget *tree, std::initializer_list<int> widths) {
        // QFontInfo gives the pixel size really used; QFont::pixelSize() would be -1 for a font
        // set in points.
        const double scale = double(QFontInfo(tree->font()).pixelSize()) / DesignFontPixelSize;
        if (tree->header()->font() != tree->font())
            tree->header()->setFont(tree->font());
        int column = 0;
        for (int width : widths)
            tree->setColumnWidth(column++, int(std::lround(width * scale)));
    };
    fit(m_species, {80, 120, 76});
    fit(m_check, {160, 100});
}

// Runs before the list handles the event itself, and passes the event on rather than consuming it,
// so the list still reacts to its new font.
bool BalancePane::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_species || watched == m_check) && event->type() == QEvent::FontChange)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

// A pointer that is still null means the widget has not been made yet; the event then goes to the
// base class alone.
void BalancePane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_equation)
        retranslateUi();
    if (event->type() == QEvent::PaletteChange && m_message)
        setMessageColour(m_message, this);
    QWidget::changeEvent(event);
}

// The names appear only beside the symbols in the check list, so the stored result is drawn again
// without balancing anew.
void BalancePane::setElementNames(const PerElement<QString> &names)
{
    m_names = names;
    showResult();
}

// Empty text is not caught here but handed to Equation::balance() like any other. Once this has
// run, each language change repeats the balancing with the kept text.
void BalancePane::balance()
{
    m_balancedOnce = true;
    m_balancedText = m_equation->text();
    m_result = Equation::balance(m_balancedText, m_weights);
    showResult();
}

// Starts by emptying both lists, so it can be called any number of times on the same result. A
// successful result must hold a coefficient for every species, as both lists are read with the
// same index.
void BalancePane::showResult()
{
    m_species->clear();
    m_check->clear();
    const bool ok = m_result.ok();
    m_message->setText(m_result.error);
    m_message->setVisible(!ok);
    m_balanced->setVisible(ok);
    m_note->setVisible(ok);
    m_species->setVisible(ok);
    m_check->setVisible(ok);
    // The keyboard reaches the answer or the message to read or copy it, and nothing empty.
    m_balanced->setFocusPolicy(ok ? Qt::StrongFocus : Qt::NoFocus);
    // The message takes the focus only when there was a failure and it has a text; a success or an
    // empty error keeps it out of the Tab order.
    m_message->setFocusPolicy(ok || m_result.error.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    if (!ok)
        return;
    m_balanced->setText(Equation::written(m_result.species, m_result.coefficients, QStringLiteral("\u2192")));
    m_note->setText(m_result.note);
    QLocale locale;
    // In an English locale a molar mass of 1234.5 is thus written 1234.500 and not 1,234.500.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (qsizetype i = 0; i < m_result.species.size(); ++i) {
        const EquationSpecies &species = m_result.species[i];
        auto *item = new QTreeWidgetItem(m_species);
        item->setText(CoefficientColumn, QString::number(m_result.coefficients[i]));
        item->setText(SpeciesNameColumn, species.written);
        item->setText(SideColumn, species.product ? tr("product") : tr("reactant"));
        item->setText(MolarMassColumn, species.electron ? tr("electron") : locale.toString(species.molarMass, 'f', 3));
        for (int column : {CoefficientColumn, MolarMassColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const EquationCheck &line : m_result.check) {
        auto *item = new QTreeWidgetItem(m_check);
        // Zero marks the charge line. Any other value indexes the symbols and m_names, so it must
        // be a valid atomic number.
        const int z = line.atomicNumber;
        item->setText(ElementColumn,
                      z == 0 ? tr("Charge") : ElementSymbol(z) + QStringLiteral(" (") + m_names[z] + u')');
        // Only a positive charge gets a sign: with z 0, 2 becomes +2 while 0 and -1 stay as they
        // are; with z 26, a count of 2 stays 2.
        const auto signedText = [z](qint64 value) {
            return z != 0 || value <= 0 ? QString::number(value) : u'+' + QString::number(value);
        };
        item->setText(LeftColumn, signedText(line.left));
        item->setText(RightColumn, signedText(line.right));
        for (int column : {LeftColumn, RightColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}
