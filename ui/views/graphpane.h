#pragma once

#include "core/views/graphcontent.h"
#include "core/views/propertyplot.h"
#include "ui/views/barchart.h"

#include <QWidget>

class ProgramState;
class QComboBox;
class QToolButton;
class QGroupBox;
class PropertyPlotChart;
class RadioGroup;

// The property graph tab: one property over a group of elements, or one element's successive
// ionisation energies, as a bar chart.
class GraphPane : public QWidget
{
    Q_OBJECT
public:
    GraphPane(const ProgramState &state, QWidget *parent);

    // Chooses property (0 to 9) and group (0 "All", then the categories, periods and blocks) in
    // their lists and charts
    // them with the temperature scale and axis labels as they are.
    void chartProperty(int property, int group);
    // Chooses property in its list and charts nothing.
    void selectProperty(int property);
    // Charts the ionisation energies of element z; the lists stay as they are.
    void chartIonisation(int z);

    // The bars as last charted, with the element each stands for.
    const GraphContent &content() const { return m_content; }

    // Shows the plot of the chosen property (y) against the chosen x axis in place of the bar
    // chart, or the bar chart again.
    void showPlot(bool plot);
    bool isShowingPlot() const;
    // Chooses x (PlotAtomicNumber or a GraphProperty of plotAxes()) and plots.
    void setPlotX(int x);
    const PlotContent &plotContent() const;

Q_SIGNALS:
    void pageRequested(const QString &path);
    void helpRequested(int helpPage);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The texts of the lists and the radio groups, in the language in force.
    void retranslate();
    // Charts the chosen property over the chosen group from the four controls.
    void chartSelection();
    void chart(const GraphContent &content);
    void barClicked(int index);
    void plotSelection();
    void plotPointClicked(int index);
    // "26 Iron (Fe)".
    QString elementLabel(int z) const;
    // What bar index stands for and its value, for its tooltip and screen readers.
    BarChart::PointText barText(int index) const;

    const ProgramState &m_state;
    GraphContent m_content;
    bool m_propertyGraph = true;
    // Something was charted, and the element of the last ionisation chart.
    bool m_charted = false;
    int m_ionisationElement = 0;
    QComboBox *m_propertyList = nullptr;
    QComboBox *m_groupList = nullptr;
    BarChart *m_chart = nullptr;
    PropertyPlotChart *m_plot = nullptr;
    QToolButton *m_plotButton = nullptr;
    // The plot's x axis, by plotAxes(), in its frame.
    QGroupBox *m_plotAxisBox = nullptr;
    QComboBox *m_plotXList = nullptr;
    // 0 Celsius, 1 Kelvin.
    RadioGroup *m_temperatureScale = nullptr;
    // 0 atomic number, 1 symbol.
    RadioGroup *m_axisLabels = nullptr;
};
