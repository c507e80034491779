#pragma once

#include "core/calc/quantities.h"

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// One quantity of a calculator in a row: its label, the number typed or worked out, and its unit.
// A value worked out is shown in the unit chosen, follows a change of unit and counts as empty
// for the next calculation until the user types in the box. The unit chosen is kept in the
// settings file for the next start.
class QuantityField : public QObject
{
    Q_OBJECT
public:
    // The controls are named e<name> and cb<name>Unit, at design row y of parent; no unit list for
    // a quantity without units (a formula).
    QuantityField(QWidget *parent, const QString &name, int y, std::optional<Quantities::Kind> kind);

    QLabel *label = nullptr;
    QLineEdit *edit = nullptr;
    QComboBox *unit = nullptr;

    // The number typed, in the base unit; an empty number when the box is empty or holds a value
    // worked out.
    Quantities::Number typed() const;
    // Shows value (in the base unit) as worked out; an empty optional leaves the box as it is.
    void showWorkedOut(const std::optional<double> &value);
    bool workedOut() const { return m_workedOut.has_value(); }

Q_SIGNALS:
    void returnPressed();

private:
    void showValue();

    std::optional<Quantities::Kind> m_kind;
    std::optional<double> m_workedOut;
    QString m_ownToolTip; // the box's tool tip while it holds what the user typed
};

// The red of a message that reads on what label stands on, in page's palette.
void setMessageColour(QLabel *label, const QWidget *page);
