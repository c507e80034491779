#include "ui/table/statelist.h"

#include "core/base/errors.h"
#include "core/store/programstate.h"
#include "core/table/physicalstate.h"
#include "ui/table/displaymodebar.h"
#include "ui/table/tablecontrols.h"
#include "ui/table/temperaturepanel.h"
#include "ui/widgets/fitlabel.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

using namespace TableControls;

namespace {

// Under the display modes, down to the temperature panel.
constexpr QRect StripBox(0, 412, 407, 44);
// While the scale takes the strip: the table's open corner right of the legend, under the name
// box and above the group numbers of the transition metals, clear of every tile.
constexpr QRect CornerBox(131, 43, 145, 58);
constexpr int ElementRole = Qt::UserRole;
constexpr int StateColourRole = Qt::UserRole + 1;

// Symbols as small chips in their state colour, headings as bold words in the text colour of the
// palette; both only as large as their text, so that three rows fit the strip.
class ChipDelegate : public QStyledItemDelegate
{
public:
    explicit ChipDelegate(QListView *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QFont font = option.font;
        font.setBold(isHeading(index));
        const QFontMetrics metrics(font);
        const QString text = index.data().toString();
        const int wide = metrics.horizontalAdvance(text) + 6;
        // A heading wider than the list (a narrow place, a long translation) wraps.
        const int room = m_list->viewport()->width() - 2 * m_list->spacing() - 1;
        if (!isHeading(index) || wide <= room || room <= 6)
            return {wide, metrics.height() + 1};
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room - 6, 1000), TextFlags, text);
        return {room, wrapped.height() + 1};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        QFont font = option.font;
        font.setBold(isHeading(index));
        painter->setFont(font);
        const QRect box = option.rect;
        if (isHeading(index)) {
            // Headings are not items one can choose: they are drawn disabled, but read as text.
            painter->setPen(option.palette.color(QPalette::Active, QPalette::WindowText));
        } else {
            // Black on the light state colours, as on the tiles, in light and dark palettes.
            painter->fillRect(box, index.data(StateColourRole).value<QColor>());
            painter->setPen(Qt::black);
        }
        painter->drawText(box, TextFlags, index.data().toString());
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(box).adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

private:
    static bool isHeading(const QModelIndex &index) { return index.data(ElementRole).toInt() == 0; }
    static constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;

    QListView *m_list;
};

} // namespace

// The headings and symbols of the list; the hints are written when asked for.
class StateChipModel : public QAbstractListModel
{
public:
    struct Chip
    {
        int z = 0; // 0 for a heading
        QString text;
        QColor colour;
    };

    StateChipModel(const ProgramState &state, QObject *parent) : QAbstractListModel(parent), m_state(state) {}

    void setChips(QList<Chip> chips)
    {
        beginResetModel();
        m_chips = std::move(chips);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_chips.size()); }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Headings are not items one can choose.
        return chipAt(index).z > 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Chip &chip = chipAt(index);
        switch (role) {
        case Qt::DisplayRole:
            return chip.text;
        case ElementRole:
            return chip.z;
        case StateColourRole:
            return chip.colour;
        case Qt::ToolTipRole:
            return chip.z > 0 ? hintOf(chip.z) : QVariant();
        case Qt::AccessibleTextRole:
            return chip.z > 0 ? nameOf(chip.z) : chip.text;
        case Qt::AccessibleDescriptionRole:
            return chip.z > 0 ? hintOf(chip.z).section(u'\n', 1) : QVariant();
        default:
            return {};
        }
    }

private:
    const Chip &chipAt(const QModelIndex &index) const
    {
        static const Chip none;
        return index.isValid() && index.row() < m_chips.size() ? m_chips.at(index.row()) : none;
    }

    QString nameOf(int z) const
    {
        const QString &name = m_state.ElementNames[z];
        return name.isEmpty() ? ElementSymbol(z) : name;
    }

    // The name, the known melting and boiling points and whether they are estimates.
    QString hintOf(int z) const
    {
        QStringList lines{nameOf(z)};
        QStringList points;
        if (const int melting = m_state.ElementData().MeltingPoint[z]; melting != 0)
            points.append(StateList::tr("melting point %1 K").arg(melting));
        if (const int boiling = m_state.ElementData().BoilingPoint[z]; boiling != 0)
            points.append(StateList::tr("boiling point %1 K").arg(boiling));
        if (!points.isEmpty())
            lines.append(points.join(QStringLiteral(", ")));
        if (const QString note = estimateNote(z); !note.isEmpty())
            lines.append(note);
        return lines.join(u'\n');
    }

    const ProgramState &m_state;
    QList<Chip> m_chips;
};

StateList::StateList(const ProgramState &state, const TemperaturePanel &panel, const DisplayModeBar &modes,
                     QWidget *parent)
    : QWidget(parent), m_state(state), m_panel(panel), m_modes(modes), m_box(StripBox)
{
    setObjectName(QStringLiteral("pStates"));
    setGeometry(StripBox);
    // Nothing under it shows through, wherever it stands.
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Where the room is small, the message is drawn smaller rather than cut.
    m_message = new FitLabel(this);
    m_message->setObjectName(QStringLiteral("lTempMessage"));
    m_message->setWordWrap(true);
    // In line with the symbols under it.
    m_message->setContentsMargins(3, 0, 2, 0);
    m_message->setFont(paneFont(11, true));
    m_message->hide();
    layout->addWidget(m_message);

    m_chips = new StateChipModel(m_state, this);
    m_list = new QListView(this);
    m_list->setModel(m_chips);
    m_list->setObjectName(QStringLiteral("lbStates"));
    m_list->setFont(paneFont(10));
    m_list->setViewMode(QListView::ListMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSpacing(1);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new ChipDelegate(m_list));
    m_list->viewport()->setBackgroundRole(QPalette::Window);
    // The symbols are drawn black on their light state colours in every palette; say so, so that
    // the view's text colour is the one it shows.
    QPalette chips = m_list->palette();
    chips.setColor(QPalette::Text, Qt::black);
    m_list->setPalette(chips);
    m_list->installEventFilter(this);
    connect(m_list, &QListView::clicked, this, &StateList::chipChosen);
    layout->addWidget(m_list);

    nameList();
    hide();
}

void StateList::showStates(double kelvin)
{
    m_kelvin = kelvin;
    m_message->hide();
    m_message->clear();
    fill(false);
    showClear();
}

void StateList::showMessage(const QString &message)
{
    m_message->setText(message);
    m_message->show();
    showClear();
}

void StateList::showClear()
{
    const QRect box = m_modes.showsScale() ? CornerBox : StripBox;
    // The corner is too small for both: a message has it alone, until the next temperature
    // lists the states again.
    m_list->setHidden(box == CornerBox && !m_message->isHidden());
    if (box != m_box) {
        // The position in design coordinates, the size as large as the zoom in force draws the
        // present box: the interface's scaler takes both from there once the move reaches it.
        const double sx = double(width()) / m_box.width();
        const double sy = double(height()) / m_box.height();
        m_box = box;
        setGeometry(QRect(box.topLeft(), QSize(qRound(box.width() * sx), qRound(box.height() * sy))));
    }
    show();
    raise();
}

void StateList::fill(bool always)
{
    // The same lists give the same chips: their colours follow from the lists (a near element
    // that is in neither of the others is solid).
    const StatesNear near = StatesNear::at(m_kelvin, m_state.ElementData());
    if (!always && m_filled && near == m_listed)
        return;
    m_listed = near;
    m_filled = true;
    const ElementDataTable &data = m_state.ElementData();
    QList<StateChipModel::Chip> chips;
    const auto addGroup = [&](const QString &heading, const QList<int> &elements) {
        if (elements.isEmpty())
            return;
        chips.append({0, heading, QColor()});
        for (int z : elements)
            chips.append({z, ElementSymbol(z), phaseColour(phaseOf(z, m_kelvin, data))});
    };
    // First what the tile colours do not tell.
    addGroup(tr("within 50 K of melting or boiling"), near.changing);
    addGroup(m_panel.legendCaption(Phase::Liquid), near.liquids);
    addGroup(m_panel.legendCaption(Phase::Gas), near.gases);
    const int scrolled = m_list->verticalScrollBar()->value();
    m_chips->setChips(std::move(chips));
    m_list->verticalScrollBar()->setValue(scrolled);
}

void StateList::chipChosen(const QModelIndex &index)
{
    if (const int z = index.data(ElementRole).toInt(); z > 0)
        guarded([&] { Q_EMIT elementClicked(z); });
}

void StateList::nameList()
{
    m_list->setAccessibleName(tr("elements liquid, gas or near melting or boiling"));
}

void StateList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        nameList();
    // The language's captions and element names arrive after the translation: list them once
    // they are all there. A hidden list is listed again when it is next shown.
    if (event->type() == QEvent::LanguageChange) {
        m_filled = false;
        QTimer::singleShot(0, this, [this] {
            if (!isHidden())
                guarded([this] { fill(true); });
        });
    }
    QWidget::changeEvent(event);
}

bool StateList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            m_list->currentIndex().data(ElementRole).toInt() > 0) {
            chipChosen(m_list->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
