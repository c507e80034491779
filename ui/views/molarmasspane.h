#pragma once

#include "core/store/elementdata.h"
#include "core/store/formula.h"

#include <QWidget>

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
    // Columns of tvComposition.
    enum Column { SymbolColumn, NameColumn, CountColumn, MassColumn, PercentColumn, ColumnCount };

    // weights in g/mol (0 = unknown), symbols and names by atomic number; programFolder is
    // ProgramState::ProgramFolder, which the page paths begin with.
    MolarMassPane(const PerElement<double> &weights, const PerElement<QString> &symbols,
                  const PerElement<QString> &names, const QString &programFolder, QWidget *parent = nullptr);

    // The folder the page paths begin with, once the owner knows it.
    void setProgramFolder(const QString &programFolder) { m_programFolder = programFolder; }

    // The names in a new interface language; a shown composition is renamed.
    void setElementNames(const PerElement<QString> &names);

    // Calculates the formula in eFormula and shows the result or the error.
    void calculate();
    const FormulaResult &result() const { return m_result; }

    QLabel *lFormula = nullptr;
    QLineEdit *eFormula = nullptr;
    QPushButton *bCalculate = nullptr;
    QLabel *lMessage = nullptr;
    QLabel *lMolarMass = nullptr;
    QTreeWidget *tvComposition = nullptr;
    QLabel *lExamples = nullptr;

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
    PerElement<double> m_weights;
    PerElement<QString> m_symbols;
    PerElement<QString> m_names;
    QString m_programFolder;
    QString m_formula; // as calculated
    FormulaResult m_result;
};
