#pragma once

#include "core/nuclides/nuclidetable.h"

#include <QList>
#include <QString>
#include <QWidget>

class ProgramState;
class NuclideChartWidget;
class QComboBox;
class QLabel;
class QLineEdit;

// The Isotopes tab: the chart of the nuclides with a choice of colouring, a search field, the
// name of the focused or pointed nuclide and the legend as text. A click or Enter on a nuclide asks
// for its element's isotope page at the nuclide's row. A nuclide file that cannot be read leaves
// the chart empty and its message where the names stand.
class NuclidePane : public QWidget
{
    Q_OBJECT
public:
    NuclidePane(const ProgramState &state, QWidget *parent);

    // Focuses the nuclide typed ("C-14", "14C", "carbon 14", "U235"); false, saying so under the
    // chart, when no known nuclide is named.
    bool findNuclide(const QString &typed);
    // The page of nuclide index: programFolder + "data\isotope\<Z>.htm#<symbol>-<A>".
    QString pageOf(int index) const;

    static constexpr int HelpPage = 11;
    // The cell size a found nuclide is shown at, at least: large enough for its name.
    static constexpr double ReadableCell = 32;

protected:
    void changeEvent(QEvent *event) override;

Q_SIGNALS:
    void pageRequested(const QString &path);
    void helpRequested(int helpPage);

private:
    void retranslate();
    void showNuclide(int index);
    QString legendText() const;

    const ProgramState &m_state;
    NuclideTable m_table;
    QList<QList<QString>> m_names; // element names of every language, for the search
    QString m_loadError;
    NuclideChartWidget *m_chart = nullptr;
    QComboBox *m_colouring = nullptr;
    QLabel *m_colouringLabel = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_legend = nullptr;
};
