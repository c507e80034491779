/*
 * Ties a label, a line edit and, for a quantity with units, a combo box into one row, converting
 * between the unit shown and the base unit. typed() converts on the way in and showValue() on the
 * way out. In between, m_workedOut holds a result in the base unit; while it is set the box counts
 * as empty, until the user edits the text. The chosen unit goes to the settings file as its text,
 * under the combo box's object name.
 */
#include "ui/calc/quantityfield.h"

#include "core/base/inifile.h"
#include "core/base/palettes.h"
#include "core/base/settings.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString UnitsSection = QStringLiteral("Calculate");

QString keptUnit(const QString &key)
{
    IniFile ini;
    ini.load(Settings::filePath());
    return ini.value(UnitsSection, key);
}

void keepUnit(const QString &key, const QString &unit)
{
    // The rest of the file is kept; something there that cannot be read as a file is left alone,
    // as the main window leaves it, and a failed write keeps the old file.
    const QString path = Settings::filePath();
    IniFile ini;
    // A missing file is no obstacle and goes on to save(). exists() is also false for a link whose
    // target is missing, so isSymLink() is asked as well.
    if (!ini.load(path) && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        return;
    ini.setValue(UnitsSection, key, unit);
    ini.save(path);
}

} // namespace

QuantityField::QuantityField(QWidget *parent, const QString &name, int y, std::optional<Quantities::Kind> kind)
    : QObject(parent), m_kind(kind)
{
    label = new QLabel(parent);
    label->setObjectName(QStringLiteral("l") + name);
    label->setGeometry(8, y + 4, 150, 16);
    edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("e") + name);
    edit->setGeometry(160, y, 130, 24);
    // Numbers get 40 characters and formulas 500.
    edit->setMaxLength(kind ? 40 : 500);
    label->setBuddy(edit);
    connect(edit, &QLineEdit::returnPressed, this, &QuantityField::returnPressed);
    // Typing makes the box the user's own again.
    connect(edit, &QLineEdit::textEdited, this, [this] {
        if (m_workedOut)
            edit->setToolTip(m_ownToolTip);
        m_workedOut.reset();
    });
    if (!kind)
        return;
    unit = new QComboBox(parent);
    unit->setObjectName(QStringLiteral("cb") + name + QStringLiteral("Unit"));
    unit->setGeometry(296, y, 103, 24);
    unit->addItems(Quantities::units(*kind));
    // A kept text that is not in the list gives -1, and the first unit stays selected.
    if (const int kept = unit->findText(keptUnit(unit->objectName())); kept >= 0)
        unit->setCurrentIndex(kept);
    // activated comes only from a choice by the user, so restoring the unit above does not write
    // the file again. A typed number keeps its digits and is read in the new unit; only a
    // worked-out one is converted.
    connect(unit, &QComboBox::activated, this, [this] {
        keepUnit(unit->objectName(), unit->currentText());
        showValue();
    });
}

// Needs a field with a kind unless a worked-out value is held, since m_kind is dereferenced
// unchecked; the text of a formula is read from edit directly.
Quantities::Number QuantityField::typed() const
{
    if (m_workedOut) {
        Quantities::Number none;
        none.ok = true;
        none.empty = true;
        return none;
    }
    // A temperature may carry its own unit in the text, such as 77 F, so it has a reader that
    // takes the text and the chosen unit together.
    if (*m_kind == Quantities::Kind::Temperature)
        return Quantities::readTemperature(edit->text(), unit->currentIndex());
    Quantities::Number number = Quantities::readNumber(edit->text());
    if (number.ok && !number.empty)
        number.value = Quantities::toBase(*m_kind, unit->currentIndex(), number.value);
    return number;
}

void QuantityField::showWorkedOut(const std::optional<double> &value)
{
    if (!value)
        return;
    // Saved only on the change from typed to worked out. At a second result in a row the box
    // already has the tool tip set below, which would replace the user's own.
    if (!m_workedOut)
        m_ownToolTip = edit->toolTip();
    m_workedOut = value;
    showValue();
    edit->setToolTip(tr("Worked out from the other values; type here to give it yourself"));
}

void QuantityField::showValue()
{
    // Converts from the kept base value each time, so switching units back and forth does not add
    // up rounding errors.
    if (m_workedOut)
        edit->setText(Quantities::shown(Quantities::fromBase(*m_kind, unit->currentIndex(), *m_workedOut)));
}

void setMessageColour(QLabel *label, const QWidget *page)
{
    const QPalette &shown = page->palette();
    const QColor window = shown.color(QPalette::Window);
    QPalette palette = label->palette();
    // Starts from a light red on a dark palette and a dark red on a light one. Only the text
    // colour is replaced; the rest of the label's palette is kept.
    palette.setColor(QPalette::WindowText,
                     readableOn(isDarkPalette(shown) ? QColor(0xFF, 0x8A, 0x80) : QColor(0xB0, 0x00, 0x20),
                                {window, window.lighter(130), shown.color(QPalette::Button)}));
    label->setPalette(palette);
}
