#include "ui/views/molarmasspane.h"

#include "core/base/palettes.h"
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

constexpr int AtomicNumberRole = Qt::UserRole;

QString number(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace

MolarMassPane::MolarMassPane(const PerElement<double> &weights, const PerElement<QString> &symbols,
                             const PerElement<QString> &names, const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_weights(weights), m_symbols(symbols), m_names(names), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("molarMassPane"));

    lFormula = new QLabel(this);
    lFormula->setObjectName(QStringLiteral("lFormula"));
    lFormula->setGeometry(8, 8, 391, 16);

    eFormula = new QLineEdit(this);
    eFormula->setObjectName(QStringLiteral("eFormula"));
    eFormula->setGeometry(8, 26, 298, 24);
    eFormula->setMaxLength(500);
    lFormula->setBuddy(eFormula);
    connect(eFormula, &QLineEdit::returnPressed, this, &MolarMassPane::calculate);

    bCalculate = new QPushButton(this);
    bCalculate->setObjectName(QStringLiteral("bCalculate"));
    bCalculate->setGeometry(312, 26, 87, 24);
    connect(bCalculate, &QPushButton::clicked, this, &MolarMassPane::calculate);

    lMessage = new QLabel(this);
    lMessage->setObjectName(QStringLiteral("lMessage"));
    lMessage->setGeometry(8, 54, 391, 30);
    lMessage->setWordWrap(true);
    lMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lMessage->setTextFormat(Qt::PlainText);

    lMolarMass = new QLabel(this);
    lMolarMass->setObjectName(QStringLiteral("lMolarMass"));
    lMolarMass->setGeometry(8, 86, 391, 24);
    lMolarMass->setTextFormat(Qt::PlainText);
    lMolarMass->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    tvComposition = new QTreeWidget(this);
    tvComposition->setObjectName(QStringLiteral("tvComposition"));
    tvComposition->setGeometry(8, 114, 391, 370);
    tvComposition->setColumnCount(ColumnCount);
    tvComposition->setRootIsDecorated(false);
    tvComposition->setUniformRowHeights(true);
    tvComposition->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvComposition->setSelectionMode(QAbstractItemView::SingleSelection);
    tvComposition->header()->setStretchLastSection(false);
    tvComposition->header()->setSectionsMovable(false);
    // Enter or a double click anywhere in a row, or a click on the name, opens the page.
    connect(tvComposition, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { openElement(item, NameColumn); });
    connect(tvComposition, &QTreeWidget::itemClicked, this, &MolarMassPane::openElement);

    lExamples = new QLabel(this);
    lExamples->setObjectName(QStringLiteral("lExamples"));
    lExamples->setGeometry(8, 490, 391, 34);
    lExamples->setWordWrap(true);
    lExamples->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The result is read between the button and the composition.
    setTabOrder(eFormula, bCalculate);
    setTabOrder(bCalculate, lMolarMass);
    setTabOrder(lMolarMass, tvComposition);
    showMolarMass(QString());

    retranslateUi();
    applyDesignFont(this);
    QFont big = lMolarMass->font();
    big.setPixelSize(15);
    big.setBold(true);
    lMolarMass->setFont(big);
    fitColumns();
    // The list's font follows the interface's size; its columns and header follow the font.
    tvComposition->installEventFilter(this);
    updateMessageColour();
}

void MolarMassPane::fitColumns()
{
    constexpr int DesignWidths[ColumnCount] = {52, 118, 60, 90, 66};
    const QFont font = tvComposition->font();
    const double scale = double(QFontInfo(font).pixelSize()) / DesignFontPixelSize;
    QHeaderView *header = tvComposition->header();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
    int widths[ColumnCount];
    for (int column = 0; column < ColumnCount; ++column)
        widths[column] = int(std::lround(DesignWidths[column] * scale));
    // The largest header font, down to a readable floor, at which every heading fits.
    QFont headerFont = font;
    for (int pixels = QFontInfo(font).pixelSize(); pixels >= 8; --pixels) {
        headerFont.setPixelSize(pixels);
        const QFontMetrics metrics(headerFont);
        bool fits = true;
        for (int column = 0; column < ColumnCount; ++column)
            fits = fits &&
                   metrics.horizontalAdvance(tvComposition->headerItem()->text(column)) + margins <= widths[column];
        if (fits)
            break;
    }
    if (header->font() != headerFont)
        header->setFont(headerFont);
    for (int column = 0; column < ColumnCount; ++column)
        tvComposition->setColumnWidth(column, widths[column]);
}

bool MolarMassPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tvComposition && event->type() == QEvent::FontChange)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void MolarMassPane::retranslateUi()
{
    lFormula->setText(tr("&Formula:"));
    eFormula->setPlaceholderText(tr("for example CuSO4·5H2O"));
    eFormula->setToolTip(tr("A chemical formula: element symbols with their counts, groups in ( ) or [ ], "
                            "hydrates after \u00b7, * or . (Enter calculates)"));
    eFormula->setAccessibleName(tr("Chemical formula"));
    bCalculate->setText(tr("&Calculate"));
    bCalculate->setToolTip(tr("Calculate the molar mass of the formula"));
    bCalculate->setAccessibleName(tr("Calculate molar mass"));
    // The labels are read out by their texts; these say what the texts are.
    lMessage->setAccessibleDescription(tr("Message"));
    lMolarMass->setToolTip(tr("The molar mass from the standard atomic weights"));
    lMolarMass->setAccessibleDescription(tr("Molar mass"));
    tvComposition->setHeaderLabels({tr("Symbol"), tr("Element"), tr("Count"), tr("Mass (g/mol)"), tr("Mass %")});
    for (int column : {CountColumn, MassColumn, PercentColumn})
        tvComposition->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    fitColumns();
    tvComposition->setToolTip(tr("The elements of the formula; click a name, or press Enter, to open its page"));
    tvComposition->setAccessibleName(tr("Composition"));
    lExamples->setText(tr("Examples: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O or CuSO4*5H2O"));
    if (!m_formula.isEmpty() || !m_result.error.isEmpty())
        showComposition();
}

void MolarMassPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    if (event->type() == QEvent::PaletteChange && lMessage) {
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
    QPalette palette = lMessage->palette();
    palette.setColor(QPalette::WindowText, readableOn(dark ? QColor(0xFF, 0x8A, 0x80) : QColor(0xB0, 0x00, 0x20),
                                                      {window, window.lighter(130), shown.color(QPalette::Button)}));
    lMessage->setPalette(palette);
}

void MolarMassPane::setElementNames(const PerElement<QString> &names)
{
    m_names = names;
    showComposition();
}

void MolarMassPane::calculate()
{
    m_formula = eFormula->text();
    m_result = Formula::molarMass(m_formula, m_weights, m_symbols);
    showComposition();
}

void MolarMassPane::showMolarMass(const QString &text)
{
    lMolarMass->setText(text);
    // The keyboard reaches the result to read or copy it; there is nothing to reach without one.
    lMolarMass->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void MolarMassPane::showComposition()
{
    tvComposition->clear();
    if (!m_result.ok) {
        lMessage->setText(m_result.error);
        showMolarMass(QString());
        return;
    }
    lMessage->clear();
    showMolarMass(tr("%1 g/mol").arg(number(m_result.molarMass, 3)));
    QFont linkFont = tvComposition->font();
    linkFont.setUnderline(true);
    // The palette's link colour, where it reads on the list's rows.
    const QPalette &rows = tvComposition->palette();
    const QBrush linkBrush(
        readableOn(rows.color(QPalette::Link), {rows.color(QPalette::Base), rows.color(QPalette::AlternateBase)}));
    for (const FormulaComponent &component : m_result.components) {
        const int z = component.atomicNumber;
        auto *item = new QTreeWidgetItem(tvComposition);
        item->setText(SymbolColumn, m_symbols[z]);
        item->setText(NameColumn, m_names[z]);
        item->setText(CountColumn, QString::number(component.count));
        item->setText(MassColumn, number(component.mass, 3));
        item->setText(PercentColumn, number(component.percent, 2));
        item->setData(SymbolColumn, AtomicNumberRole, z);
        item->setFont(NameColumn, linkFont);
        item->setForeground(NameColumn, linkBrush);
        item->setToolTip(NameColumn, tr("Open the page of %1").arg(m_names[z]));
        for (int column : {CountColumn, MassColumn, PercentColumn})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void MolarMassPane::openElement(QTreeWidgetItem *item, int column)
{
    if (!item || column != NameColumn)
        return;
    const int z = item->data(SymbolColumn, AtomicNumberRole).toInt();
    if (!isAtomicNumber(z))
        return;
    Q_EMIT pageRequested(m_programFolder + QStringLiteral("data\\elements\\") + QString::number(z) +
                         QStringLiteral(".htm"));
}
