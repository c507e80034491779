/*
 * Compares the radii of two elements as discs drawn over each other, each element chosen from its
 * own list and one combo box setting the kind of radius. The tag of each label holds the atomic
 * number it stands for, 0 until one is chosen; labelling and drawing read that tag, not the list's
 * selection. A choice writes the tag, rewrites the label and redraws, while a change of radius
 * kind rewrites both labels from their tags and redraws. Clicking a label asks for the element's
 * page through a signal.
 */
#include "ui/views/radiuspane.h"

#include "core/base/guardedconnect.h"
#include "core/base/palettes.h"
#include "core/base/tags.h"
#include "core/base/utility.h"
#include "core/store/programstate.h"
#include "core/views/radiusdisc.h"
#include "ui/views/designfont.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/clicklabel.h"
#include "ui/widgets/helpbutton.h"
#include "ui/widgets/imagecanvas.h"
#include "ui/widgets/listbox.h"
#include "ui/widgets/shapewidget.h"

#include <QComboBox>
#include <QEvent>
#include <QToolButton>

namespace {

constexpr int HelpPageRadius = 3;
// Sizes the name table and the combo box. radiusOf() has its own upper limit,
// VanDerWaalsRadiusKind, so a further kind has to be added in both places.
constexpr int RadiusKindCount = 4;

// The radius kinds in the order of their RadiusKind.
const char *const RadiusKindNames[RadiusKindCount] = {
    QT_TRANSLATE_NOOP("RadiusPane", "Atomic Radius"),
    QT_TRANSLATE_NOOP("RadiusPane", "Atomic Radius (Bohr)"),
    QT_TRANSLATE_NOOP("RadiusPane", "Covalent Radius"),
    QT_TRANSLATE_NOOP("RadiusPane", "Van De Waals"),
};

} // namespace

// Keeps a reference to the state, which therefore has to outlive the pane. No element names are
// added here; they arrive through setElementNames().
RadiusPane::RadiusPane(const ProgramState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("radiusPane"));
    connect(&state, &ProgramState::elementNamesChanged, this, [this] { setElementNames(m_state.elementNameList()); });

    auto makeList = [this](const char *name, int x) {
        auto *list = new ListBox(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setGeometry(x, 8, 113, 233);
        return list;
    };
    ListBox *listA = makeList("lbAtomicRadiusA", 8);
    ListBox *listB = makeList("lbAtomicRadiusB", 136);
    setAccessibleNameTr(listA, QT_TRANSLATE_NOOP("AccessibleName", "First element"));
    setAccessibleNameTr(listB, QT_TRANSLATE_NOOP("AccessibleName", "Second element"));
    m_listA = listA;
    m_listB = listB;

    m_radiusKind = new QComboBox(this);
    m_radiusKind->setObjectName(QStringLiteral("cbAtomicRadiusType"));
    setAccessibleLabelTr(m_radiusKind, QT_TRANSLATE_NOOP("AccessibleName", "Kind of radius"));
    // Empty entries, filled by retranslate(). A change of language then only rewrites their texts
    // and keeps the chosen kind.
    for (int kind = 0; kind < RadiusKindCount; ++kind)
        m_radiusKind->addItem(QString());
    m_radiusKind->setCurrentIndex(0);
    m_radiusKind->setGeometry(256, 8, 150, 22);
    // activated comes only from the user's choice, not from setCurrentIndex().
    connectGuarded(m_radiusKind, &QComboBox::activated, this, [this] { radiusKindChanged(); });

    QToolButton *help = createHelpButton(this, QStringLiteral("SpeedButton3"), HelpPageRadius,
                                         [this](int page) { Q_EMIT helpRequested(page); });
    help->setGeometry(280, 40, 25, 25);

    m_picture = new ImageCanvas(QSize(RadiusPictureSize, RadiusPictureSize), this);
    m_picture->setObjectName(QStringLiteral("iAtomicRadius"));
    m_picture->move(135, 262);
    // The picture stays empty until the first element is chosen.
    m_picture->canvas().fill(Qt::white);

    auto makeKey = [this](const char *name, int y, QRgb colour) {
        auto *shape = new ShapeWidget(this);
        shape->setObjectName(QString::fromLatin1(name));
        shape->setGeometry(11, y, 22, 20);
        shape->setBrushColor(QColor::fromRgb(colour));
    };
    // The keys use the same two colours as the discs in redraw().
    makeKey("Shape5", 261, ColourA);
    makeKey("Shape4", 285, ColourB);

    auto makeLabel = [this](const char *name, int y) {
        auto *label = new ClickLabel(QStringLiteral("..."), this);
        label->setObjectName(QString::fromLatin1(name));
        QFont labelFont = label->font();
        labelFont.setPixelSize(16);
        label->setFont(labelFont);
        if (isDarkPalette(label->palette())) {
            // Half over the window, half over the white picture: on a dark window, a white strip.
            QPalette onPicture = label->palette();
            onPicture.setColor(QPalette::WindowText, Qt::black);
            onPicture.setColor(QPalette::Window, Qt::white);
            label->setPalette(onPicture);
            label->setAutoFillBackground(true);
        }
        label->setCursor(Qt::PointingHandCursor);
        label->setGeometry(39, y, 360, 21);
        // No element yet: labelElement() leaves the dots in place and a click does nothing.
        setTag(label, 0);
        connectGuarded(label, &ClickLabel::clicked, this, [this, label] { elementLabelClicked(label); });
        // The labels stand over the picture's empty upper-left corner.
        label->raise();
        return label;
    };
    m_labelA = makeLabel("lAtomicRadiusA", 263);
    m_labelB = makeLabel("lAtomicRadiusB", 286);
    connectGuarded(listA, &ListBox::Click, this, [this] { chooseElement(m_listA, m_labelA); });
    connectGuarded(listB, &ListBox::Click, this, [this] { chooseElement(m_listB, m_labelB); });
    applyDesignFont(this);
    // Has to follow the creation of the combo box and both labels, because it reads all three.
    retranslate();
}

// Row 0 is element 1, hence z - 1. chooseElement() returns early when no row is selected; the
// redraw() after it repaints the picture in that case too.
void RadiusPane::setFirstElement(int z)
{
    m_listA->setCurrentRow(z - 1);
    chooseElement(m_listA, m_labelA);
    redraw();
}

// Both rows are set first, then each label is updated. The first chooseElement() still draws B's
// earlier element; the second draws the final pair.
void RadiusPane::compareRadii(int first, int second)
{
    m_listA->setCurrentRow(first - 1);
    m_listB->setCurrentRow(second - 1);
    chooseElement(m_listA, m_labelA);
    chooseElement(m_listB, m_labelB);
}

// Clearing a list loses its selection, but the tags on the labels stay, so both labels can be
// rewritten with the new names. The radii do not change and the picture is not redrawn.
void RadiusPane::setElementNames(const QStringList &names)
{
    for (QListWidget *list : {m_listA, m_listB}) {
        list->clear();
        list->addItems(names);
    }
    labelElement(m_labelA);
    labelElement(m_labelB);
}

void RadiusPane::retranslate()
{
    for (int kind = 0; kind < RadiusKindCount; ++kind)
        m_radiusKind->setItemText(kind, tr(RadiusKindNames[kind]));
    labelElement(m_labelA);
    labelElement(m_labelB);
}

void RadiusPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Returns 0 for an unknown radius, and also when no element or no kind is chosen. The table is
// indexed by kind first, then by atomic number.
int RadiusPane::radiusOf(int z) const
{
    const int kind = m_radiusKind->currentIndex();
    if (!isAtomicNumber(z) || kind < 0 || kind > VanDerWaalsRadiusKind)
        return 0;
    return m_state.ElementData().Radius[kind][z];
}

void RadiusPane::chooseElement(QListWidget *list, QLabel *label)
{
    const int index = selectedIndex(list);
    if (index < 0 || index >= ElementCount)
        return;
    // Row 25 is element 26. The tag has to be set before the next two calls, which read it.
    setTag(label, index + 1);
    labelElement(label);
    redraw();
}

void RadiusPane::labelElement(QLabel *label)
{
    const int z = Tag(label);
    if (!isAtomicNumber(z))
        return;
    const QListWidget *list = label == m_labelA ? m_listA : m_listB;
    // The list's own text is preferred; when the list is shorter than z, for example still empty,
    // the name comes from the program state.
    const QString name = z <= list->count() ? list->item(z - 1)->text() : m_state.ElementNames[z];
    const int radius = radiusOf(z);
    label->setText(name + QStringLiteral(" (") + (radius == 0 ? tr("unknown") : Utility::RadiusText(radius)) + u')');
}

void RadiusPane::radiusKindChanged()
{
    labelElement(m_labelA);
    labelElement(m_labelB);
    redraw();
}

// Repaints both discs from the tags on a wiped canvas. With radii of 140 for A and 70 for B, A
// goes first and B stays visible on top of it.
void RadiusPane::redraw()
{
    QImage &canvas = m_picture->canvas();
    canvas.fill(Qt::white);
    const int a = Tag(m_labelA);
    const int b = Tag(m_labelB);
    // The larger disc goes beneath; with equal radii A's is drawn last and is the one that shows.
    if (radiusOf(a) > radiusOf(b)) {
        drawRadiusDisc(canvas, radiusOf(a), ColourA);
        drawRadiusDisc(canvas, radiusOf(b), ColourB);
    } else {
        drawRadiusDisc(canvas, radiusOf(b), ColourB);
        drawRadiusDisc(canvas, radiusOf(a), ColourA);
    }
    // The discs were painted straight into the canvas image, which does not by itself make the
    // widget repaint.
    m_picture->update();
}

void RadiusPane::elementLabelClicked(QObject *label)
{
    const int z = Tag(label);
    if (isAtomicNumber(z))
        Q_EMIT pageRequested(m_state.elementPage(z));
}
