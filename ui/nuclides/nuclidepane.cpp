/*
 * Builds the pane around the chart and links the search field, the choice of colouring, the name
 * line and the legend to it. A search runs from the typed text through the parsed name to a table
 * index, which the chart centres and focuses; the chart answers with nuclideShown, and
 * showNuclide() writes the name. Activating a nuclide turns its index into a page path, sent on by
 * pageRequested. If the table failed to load, m_loadError takes precedence over names and search
 * messages. The visible texts are set by retranslate(), at the end of construction and on each
 * change of language.
 */
#include "ui/nuclides/nuclidepane.h"

#include "core/base/errors.h"
#include "core/base/guardedconnect.h"
#include "core/cli/elementinfo.h"
#include "core/nuclides/nuclidechart.h"
#include "core/nuclides/nuclidename.h"
#include "core/store/programstate.h"
#include "ui/nuclides/nuclidechartwidget.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/helpbutton.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A swatch and its text, kept together on a line of the legend.
QString legendEntry(const QColor &colour, const QString &text)
{
    // The swatch is three non-breaking spaces on a coloured background. The text is escaped
    // because the legend is rich text, where a less-than sign would otherwise start a tag.
    return QStringLiteral("<span style=\"white-space:nowrap\"><span style=\"background-color:%1\">"
                          "&nbsp;&nbsp;&nbsp;</span>&nbsp;%2</span>")
        .arg(colour.name(), text.toHtmlEscaped());
}

} // namespace

// Keeps a reference to state, which must outlive the pane. The table has to be loaded before the
// chart is created, because the chart reads the table's extents in its constructor and refers to
// m_table from then on.
NuclidePane::NuclidePane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("nuclidePane"));
    try {
        m_table = NuclideTable::load(state.ProgramFolder);
    } catch (const AppError &error) {
        // The rest of the program does without the nuclides: the pane stays, empty, and says in
        // place of the names what is wrong with which file.
        m_loadError = error.message();
    }
    m_names = ElementInfo::loadNames(state.ProgramFolder);

    m_colouringLabel = new QLabel(this);
    m_colouringLabel->setObjectName(QStringLiteral("lNuclideColour"));
    m_colouring = new QComboBox(this);
    m_colouring->setObjectName(QStringLiteral("cbNuclideColour"));
    // Two items without text, which retranslate() fills in. Their positions are cast to
    // NuclideChart::Colouring when one is chosen, so their order must match the enumeration.
    m_colouring->addItem(QString());
    m_colouring->addItem(QString());
    m_colouringLabel->setBuddy(m_colouring);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("eNuclide"));
    m_search->setClearButtonEnabled(true);
    setAccessibleNameTr(m_search, QT_TRANSLATE_NOOP("AccessibleName", "Find a nuclide"));
    QToolButton *help = createHelpButton(this, QStringLiteral("sbNuclideHelp"), HelpPage,
                                         [this](int page) { Q_EMIT helpRequested(page); });

    m_chart = new NuclideChartWidget(m_table, this);
    setAccessibleNameTr(m_chart, QT_TRANSLATE_NOOP("AccessibleName", "Chart of the nuclides"));
    // The names and the language are read from the state at each call, so the describer need not
    // be set again when the language changes.
    m_chart->setDescriber([this](const Nuclide &nuclide) {
        return NuclideChart::describe(nuclide, m_state.ElementNames.at(nuclide.protons), m_state.CurrentLanguage);
    });

    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("lNuclide"));
    // This line also repeats what the user typed, which must not be read as markup.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("lNuclideLegend"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setWordWrap(true);

    // The search field has a line of its own, wide enough for its examples in every language.
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(help);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_colouringLabel);
    colourRow->addWidget(m_colouring);
    colourRow->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(searchRow);
    layout->addLayout(colourRow);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_name);
    layout->addWidget(m_legend);
    // Each call places one widget after another, so the three together give the order search,
    // help, colouring, chart.
    setTabOrder(m_search, help);
    setTabOrder(help, m_colouring);
    setTabOrder(m_colouring, m_chart);

    // The activated signal comes only from the user's choice, so the changes of item text in
    // retranslate() do not set it off. The chart must get the colouring first, because
    // legendText() asks the chart for it.
    connectGuarded(m_colouring, &QComboBox::activated, this, [this] {
        m_chart->setColouring(static_cast<NuclideChart::Colouring>(m_colouring->currentIndex()));
        m_legend->setText(legendText());
    });
    connectGuarded(m_search, &QLineEdit::returnPressed, this, [this] {
        // The focus moves to the chart only after a match; otherwise it stays in the field, where
        // the text can be corrected.
        if (findNuclide(m_search->text()))
            m_chart->setFocus(Qt::OtherFocusReason);
    });
    connect(m_chart, &NuclideChartWidget::nuclideShown, this, [this](int index) { showNuclide(index); });
    connect(m_chart, &NuclideChartWidget::nuclideActivated, this,
            [this](int index) { guarded([&] { Q_EMIT pageRequested(pageOf(index)); }); });
    // Last, because it uses the chart and all the labels and fields created above.
    retranslate();
}

bool NuclidePane::findNuclide(const QString &typed)
{
    const NuclideName::Parsed parsed = NuclideName::parse(typed, m_names);
    // Text that cannot be parsed and a nuclide missing from the table both end as -1 and get the
    // same message.
    const int index = parsed.ok() ? m_table.indexOf(parsed.protons, parsed.massNumber) : -1;
    // Without a loaded table no name could be found, so the cause is shown instead of a message
    // that blames the typed text.
    if (!m_loadError.isEmpty()) {
        showNuclide(-1);
        return false;
    }
    if (index < 0) {
        // Stays until the next showNuclide(); the chart's focus and view are left as they were.
        m_name->setText(tr("No known nuclide is called \"%1\". Type an element and a mass number, such as C-14, "
                           "14C or carbon 14.")
                            .arg(typed.trimmed()));
        return false;
    }
    // Close enough to read the cell and its neighbours.
    if (m_chart->view().cellSize < ReadableCell)
        m_chart->zoomAbout(m_chart->rect().center(), ReadableCell / m_chart->view().cellSize);
    // Must follow the zoom, which moves the cells: at a cell size of 8 the factor is 32 / 8 = 4,
    // while a cell of 32 or more keeps its size. Focusing the nuclide also replaces any earlier
    // message under the chart with its name.
    m_chart->centreOn(index);
    return true;
}

// Carbon-14, with 6 protons, gives data\isotope\6.htm#C-14 under the state's data path. An index
// outside the table gives an empty string.
QString NuclidePane::pageOf(int index) const
{
    if (index < 0 || index >= m_table.nuclides().size())
        return {};
    const Nuclide &nuclide = m_table.nuclides().at(index);
    return m_state.dataPath(QStringLiteral("data\\isotope\\%1.htm#%2-%3")
                                .arg(nuclide.protons)
                                .arg(ElementSymbol(nuclide.protons))
                                .arg(nuclide.massNumber));
}

// A load error is shown whatever the index; otherwise -1 gives the hint on how to use the chart.
void NuclidePane::showNuclide(int index)
{
    if (!m_loadError.isEmpty()) {
        m_name->setText(tr("The chart of the nuclides cannot be shown: %1").arg(m_loadError));
        return;
    }
    m_name->setText(index >= 0 ? m_chart->describe(index)
                               : tr("Point at a nuclide or move to one with the arrow keys; click it or press "
                                    "Enter to open its page."));
}

// Describes the colouring the chart is using, so it must be built again after each change of
// colouring or language.
QString NuclidePane::legendText() const
{
    QStringList entries;
    QString title;
    if (m_chart->colouring() == NuclideChart::Colouring::HalfLife) {
        title = tr("Half-life:");
        for (int band = 0; band < NuclideChart::HalfLifeBandCount; ++band)
            entries.append(legendEntry(NuclideChart::halfLifeBandColour(band), NuclideChart::halfLifeBandText(band)));
        // Stable nuclides and those of unknown half-life belong to no band, so they get entries of
        // their own after the bands.
        entries.append(
            legendEntry(NuclideChart::stableColour(), NuclideChart::decayKindText(NuclideChart::DecayKind::Stable)));
        entries.append(
            legendEntry(NuclideChart::unknownColour(), NuclideChart::decayKindText(NuclideChart::DecayKind::Unknown)));
    } else {
        title = tr("Main decay:");
        // Needs the values of DecayKind to run from 0 to DecayKindCount - 1 without gaps.
        for (int kind = 0; kind < NuclideChart::DecayKindCount; ++kind) {
            const auto decay = static_cast<NuclideChart::DecayKind>(kind);
            entries.append(legendEntry(NuclideChart::decayKindColour(decay), NuclideChart::decayKindText(decay)));
        }
    }
    QStringList magic;
    for (const int number : NuclideChart::MagicNumbers)
        magic.append(QString::number(number));
    // The entries are already markup and go in as they are, while the title and the sentence are
    // escaped here. All three are filled in by one call, so a percent sign in one text is not
    // taken for a place to fill.
    return QStringLiteral("<b>%1</b> %2<br>%3")
        .arg(title.toHtmlEscaped(), entries.join(QStringLiteral(" ")),
             tr("Dashed lines: the magic numbers %1 of protons (Z) and neutrons (N).")
                 .arg(magic.join(QStringLiteral(", ")))
                 .toHtmlEscaped());
}

void NuclidePane::retranslate()
{
    m_colouringLabel->setText(tr("Colour by:"));
    m_colouring->setItemText(0, tr("Half-life"));
    m_colouring->setItemText(1, tr("Decay mode"));
    m_search->setPlaceholderText(tr("Find: C-14, 14C, carbon 14"));
    m_legend->setText(legendText());
    // Writes the current name again in the new language; as in the chart, the pointed nuclide
    // comes before the focused one.
    showNuclide(m_chart->pointedNuclide() >= 0 ? m_chart->pointedNuclide() : m_chart->focusedNuclide());
}

void NuclidePane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
