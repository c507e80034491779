/*
 * Turns a typed chemical formula into its molar mass and a table of the share each element has in
 * it. calculate() hands the text to Formula::molarMass and keeps the answer in m_result;
 * showComposition() then draws the message, the reading and the rows from m_result alone. New
 * element names, a new language or a new palette can therefore redraw a result without calculating
 * it again. Clicking a name or activating a row ends in openElement(), which asks for the
 * element's page by signal. The widgets stand at fixed positions, while fitColumns() refits the
 * table to its font.
 */
#include "ui/views/molarmasspane.h"

#include "core/base/palettes.h"
#include "core/store/programstate.h"
#include "elementfacts.h"
#include "ui/views/designfont.h"

#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <cmath>

namespace {

// The atomic number travels in the item's data, so a row leads back to its element whatever
// language its texts are in.
constexpr int AtomicNumberRole = Qt::UserRole;

// Writes a fixed number of decimals with the locale's decimal sign but no thousands separator:
// 1234.5 with 3 decimals gives 1234.500 where the sign is a point.
QString number(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace

// The state is kept by reference and read again at each redraw, so it has to outlive the pane.
MolarMassPane::MolarMassPane(const ProgramState &state, QWidget *parent)
    : QWidget(parent), m_state(state), m_symbols(Formula::programSymbols())
{
    setObjectName(QStringLiteral("molarMassPane"));
    // Indexed by atomic number, so the loop starts at 1 and entry 0 keeps its initial zero.
    for (int z = 1; z <= ElementCount; ++z)
        m_weights[z] = ElementFacts::AtomicWeight[z];
    connect(&state, &ProgramState::elementNamesChanged, this, &MolarMassPane::showComposition);

    m_formulaLabel = new QLabel(this);
    m_formulaLabel->setObjectName(QStringLiteral("lFormula"));
    m_formulaLabel->setGeometry(8, 8, 391, 16);

    m_formulaEdit = new QLineEdit(this);
    m_formulaEdit->setObjectName(QStringLiteral("eFormula"));
    m_formulaEdit->setGeometry(8, 26, 298, 24);
    // Typed or pasted text beyond 500 characters is cut off by the line edit, which bounds what
    // calculate() has to parse.
    m_formulaEdit->setMaxLength(500);
    // The buddy makes the label's & shortcut move the focus to the entry.
    m_formulaLabel->setBuddy(m_formulaEdit);
    connect(m_formulaEdit, &QLineEdit::returnPressed, this, &MolarMassPane::calculate);

    m_calculateButton = new QPushButton(this);
    m_calculateButton->setObjectName(QStringLiteral("bCalculate"));
    m_calculateButton->setGeometry(312, 26, 87, 24);
    connect(m_calculateButton, &QPushButton::clicked, this, &MolarMassPane::calculate);

    m_messageLabel = new QLabel(this);
    m_messageLabel->setObjectName(QStringLiteral("lMessage"));
    m_messageLabel->setGeometry(8, 54, 391, 30);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps QLabel from reading a message that happens to look like markup as rich
    // text.
    m_messageLabel->setTextFormat(Qt::PlainText);

    m_molarMassLabel = new QLabel(this);
    m_molarMassLabel->setObjectName(QStringLiteral("lMolarMass"));
    m_molarMassLabel->setGeometry(8, 86, 391, 24);
    m_molarMassLabel->setTextFormat(Qt::PlainText);
    m_molarMassLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_compositionList = new QTreeWidget(this);
    m_compositionList->setObjectName(QStringLiteral("tvComposition"));
    m_compositionList->setGeometry(8, 114, 391, 370);
    m_compositionList->setColumnCount(ColumnCount);
    m_compositionList->setRootIsDecorated(false);
    m_compositionList->setUniformRowHeights(true);
    m_compositionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_compositionList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A stretched last section would override the width that fitColumns() gives the percent
    // column.
    m_compositionList->header()->setStretchLastSection(false);
    m_compositionList->header()->setSectionsMovable(false);
    // Enter or a double click anywhere in a row, or a click on the name, opens the page.
    connect(m_compositionList, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { openElement(item, NameColumn); });
    // This passes the column really clicked, so openElement() can ignore clicks beside the name;
    // the activation above passes NameColumn for the whole row.
    connect(m_compositionList, &QTreeWidget::itemClicked, this, &MolarMassPane::openElement);

    m_examplesLabel = new QLabel(this);
    m_examplesLabel->setObjectName(QStringLiteral("lExamples"));
    m_examplesLabel->setGeometry(8, 490, 391, 34);
    m_examplesLabel->setWordWrap(true);
    m_examplesLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The result is read between the button and the composition.
    setTabOrder(m_formulaEdit, m_calculateButton);
    setTabOrder(m_calculateButton, m_molarMassLabel);
    setTabOrder(m_molarMassLabel, m_compositionList);
    // Begins with an empty reading, which also takes the label out of the Tab chain until there is
    // a result.
    showMolarMass(QString());

    // The texts come before fitColumns() further down, because the header font is chosen by
    // measuring the headings.
    retranslateUi();
    applyDesignFont(this);
    // Copied after applyDesignFont(), so the reading keeps the font set there apart from its size
    // and weight.
    QFont big = m_molarMassLabel->font();
    big.setPixelSize(15);
    big.setBold(true);
    m_molarMassLabel->setFont(big);
    fitColumns();
    // The list's font follows the interface's size; its columns and header follow the font.
    m_compositionList->installEventFilter(this);
    updateMessageColour();
}

void MolarMassPane::fitColumns()
{
    // In the order of Column. They add up to 386, which leaves 5 of the list's 391 pixels for its
    // frame.
    constexpr int DesignWidths[ColumnCount] = {52, 118, 60, 90, 66};
    const QFont font = m_compositionList->font();
    // QFontInfo gives the pixel size in use even for a font set in points, where
    // QFont::pixelSize() would return -1. A list font half as large again as the design font
    // widens 52 to 78.
    const double scale = double(QFontInfo(font).pixelSize()) / DesignFontPixelSize;
    QHeaderView *header = m_compositionList->header();
    // The style's header margin on both sides of the text, with 4 pixels to spare.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    int widths[ColumnCount];
    for (int column = 0; column < ColumnCount; ++column)
        widths[column] = int(std::lround(DesignWidths[column] * scale));
    // The largest header font, down to a readable floor, at which every heading fits.
    QFont headerFont = font;
    // Tries one pixel size after another downwards. If no size fits, the header stays at 8; if the
    // list's own font is smaller than 8, the loop doesn't run and the header takes that font.
    for (int pixels = QFontInfo(font).pixelSize(); pixels >= 8; --pixels) {
        headerFont.setPixelSize(pixels);
        const QFontMetrics metrics(headerFont);
        bool fits = true;
        for (int column = 0; column < ColumnCount; ++column)
            fits = fits &&
                   metrics.horizontalAdvance(m_compositionList->headerItem()->text(column)) + margins <= widths[column];
        if (fits)
            break;
    }
    // Skips an equal font, so that repeated calls cause no needless change events in the header.
    if (header->font() != headerFont)
        header->setFont(headerFont);
    for (int column = 0; column < ColumnCount; ++column)
        m_compositionList->setColumnWidth(column, widths[column]);
}

// Looks on without consuming: the event goes to the base class and then to the list as usual.
bool MolarMassPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_compositionList && event->type() == QEvent::FontChange)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void MolarMassPane::retranslateUi()
{
    m_formulaLabel->setText(tr("&Formula:"));
    m_formulaEdit->setPlaceholderText(tr("for example CuSO4·5H2O"));
    m_formulaEdit->setToolTip(tr("A chemical formula: element symbols with their counts, groups in ( ) or [ ], "
                                 "hydrates after \u00b7, * or . (Enter calculates)"));
    m_formulaEdit->setAccessibleName(tr("Chemical formula"));
    m_calculateButton->setText(tr("&Calculate"));
    m_calculateButton->setToolTip(tr("Calculate the molar mass of the formula"));
    m_calculateButton->setAccessibleName(tr("Calculate molar mass"));
    // The labels are read out by their texts; these say what the texts are.
    m_messageLabel->setAccessibleDescription(tr("Message"));
    m_molarMassLabel->setToolTip(tr("The molar mass from the standard atomic weights"));
    m_molarMassLabel->setAccessibleDescription(tr("Molar mass"));
    // The labels have to be set before the alignment below and before fitColumns(), which measures
    // them.
    m_compositionList->setHeaderLabels({tr("Symbol"), tr("Element"), tr("Count"), tr("Mass (g/mol)"), tr("Mass %")});
    for (int column : {CountColumn, MassColumn, PercentColumn})
        m_compositionList->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // Headings differ in length between languages, so the header font is chosen anew.
    fitColumns();
    m_compositionList->setToolTip(tr("The elements of the formula; click a name, or press Enter, to open its page"));
    m_compositionList->setAccessibleName(tr("Composition"));
    m_examplesLabel->setText(tr("Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O"));
    // Rows and reading hold translated texts and are rebuilt; before the first calculation there
    // is nothing to rebuild.
    if (!m_formula.isEmpty() || !m_result.error.isEmpty())
        showComposition();
}

void MolarMassPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // The pointer is null until the constructor has made the label.
    if (event->type() == QEvent::PaletteChange && m_messageLabel) {
        updateMessageColour();
        if (m_result.ok)
            showComposition(); // the links in the new palette's colour
    }
    QWidget::changeEvent(event);
}

void MolarMassPane::updateMessageColour()
{
    // A red that reads on what the message stands on: the window colour, and the lighter face
    // a style may give the page of the tab.
    const QPalette &shown = this->palette();
    const bool dark = isDarkPalette(shown);
    const QColor window = shown.color(QPalette::Window);
    // Starts from the label's own palette and replaces one colour. Setting it notifies the label,
    // not this pane, so changeEvent() isn't entered again.
    QPalette palette = m_messageLabel->palette();
    palette.setColor(QPalette::WindowText, readableOn(dark ? QColor(0xFF, 0x8A, 0x80) : QColor(0xB0, 0x00, 0x20),
                                                      {window, window.lighter(130), shown.color(QPalette::Button)}));
    m_messageLabel->setPalette(palette);
}

// The text is copied, so typing on in the entry leaves the shown result as it is. m_result is
// replaced as a whole, so a failing formula also drops the composition before it.
void MolarMassPane::calculate()
{
    m_formula = m_formulaEdit->text();
    m_result = Formula::molarMass(m_formula, m_weights, m_symbols);
    showComposition();
}

void MolarMassPane::showMolarMass(const QString &text)
{
    m_molarMassLabel->setText(text);
    // The keyboard reaches the result to read or copy it; there is nothing to reach without one.
    m_molarMassLabel->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

// Rebuilds everything from m_result. clear() deletes the old items, so no item pointer or
// selection may be relied on across a call.
void MolarMassPane::showComposition()
{
    m_compositionList->clear();
    // The list is already empty here; emptying the reading too keeps an old mass from standing
    // beside a new error.
    if (!m_result.ok) {
        m_messageLabel->setText(m_result.error);
        showMolarMass(QString());
        return;
    }
    m_messageLabel->clear();
    // Three decimals, as in 18.015 g/mol for water.
    showMolarMass(tr("%1 g/mol").arg(number(m_result.molarMass, 3)));
    QFont linkFont = m_compositionList->font();
    linkFont.setUnderline(true);
    // The palette's link colour, where it reads on the list's rows.
    const QPalette &rows = m_compositionList->palette();
    // Checked against both row colours, so that the link stays legible if the rows alternate.
    const QBrush linkBrush(
        readableOn(rows.color(QPalette::Link), {rows.color(QPalette::Base), rows.color(QPalette::AlternateBase)}));
    for (const FormulaComponent &component : m_result.components) {
        const int z = component.atomicNumber;
        // Constructing the item with the list as parent appends it and hands it to the list, which
        // deletes it on clear().
        auto *item = new QTreeWidgetItem(m_compositionList);
        item->setText(SymbolColumn, m_symbols[z]);
        item->setText(NameColumn, m_state.ElementNames[z]);
        item->setText(CountColumn, QString::number(component.count));
        item->setText(MassColumn, number(component.mass, 3));
        item->setText(PercentColumn, number(component.percent, 2));
        // Stored in the symbol column, where openElement() reads it, though the link stands in the
        // name column.
        item->setData(SymbolColumn, AtomicNumberRole, z);
        item->setFont(NameColumn, linkFont);
        item->setForeground(NameColumn, linkBrush);
        item->setToolTip(NameColumn, tr("Open the page of %1").arg(m_state.ElementNames[z]));
        for (int column : {CountColumn, MassColumn, PercentColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Serves both the click and the activation, and does nothing for a null item or a column other
// than the name.
void MolarMassPane::openElement(QTreeWidgetItem *item, int column)
{
    if (!item || column != NameColumn)
        return;
    // An item without the stored number gives 0 here, and the check below decides whether a page
    // is asked for.
    const int z = item->data(SymbolColumn, AtomicNumberRole).toInt();
    if (!isAtomicNumber(z))
        return;
    // The folder is joined without a separator, so ProgramFolder has to end with its own. Iron,
    // number 26, gives that folder followed by data\elements\26.htm.
    Q_EMIT pageRequested(m_state.ProgramFolder + QStringLiteral("data\\elements\\") + QString::number(z) +
                         QStringLiteral(".htm"));
}
