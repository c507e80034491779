#pragma once

#include "core/store/elementdata.h"
#include "core/store/formula.h"

#include <QWidget>

class ProgramState;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The molar-mass calculator tab: a formula in, its molar mass and composition out. It knows the
// element data it is given and nothing of the main window; an element's page is asked for with
// pageRequested.
class MolarMassPane : public QWidget
{
    Q_OBJECT
public:
    // Columns of m_compositionList.
    enum Column { SymbolColumn, NameColumn, CountColumn, MassColumn, PercentColumn, ColumnCount };

    // The atomic weights are the facts tables', the names and the folder the page paths begin
    // with the state's; a shown composition is renamed when the state announces new names.
    explicit MolarMassPane(const ProgramState &state, QWidget *parent = nullptr);

    // Calculates the formula in the entry eFormula and shows the result or the error.
    void calculate();

Q_SIGNALS:
    // programFolder + "data\elements\<z>.htm", backslashes as the data paths write them.
    void pageRequested(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Every text of the pane.
    void retranslateUi();
    void showComposition();
    // The molar mass reading, empty while there is no result.
    void showMolarMass(const QString &text);
    void openElement(QTreeWidgetItem *item, int column);
    void updateMessageColour();
    // The columns at the design widths, grown with the list's font, and the header in a font at
    // which every column's heading fits its column.
    void fitColumns();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_formulaLabel = nullptr;
    QLineEdit *m_formulaEdit = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QLabel *m_messageLabel = nullptr;
    QLabel *m_molarMassLabel = nullptr;
    QTreeWidget *m_compositionList = nullptr;
    QLabel *m_examplesLabel = nullptr;

    const ProgramState &m_state;
    PerElement<double> m_weights{};
    PerElement<QString> m_symbols;
    QString m_formula; // as calculated
    FormulaResult m_result;
};
