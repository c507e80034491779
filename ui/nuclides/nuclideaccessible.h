#pragma once

#include <QAccessibleWidget>

class NuclideChartWidget;

// What assistive technology reads of the chart of the nuclides: a list whose one item is the
// focused nuclide, named as the chart names it ("carbon-14: 5,730 years, β−"), so that each move
// of the focus is announced; the list's description is the pointed or focused nuclide too.
class NuclideAccessible : public QAccessibleWidget
{
public:
    explicit NuclideAccessible(NuclideChartWidget *chart);
    ~NuclideAccessible() override;
    NuclideAccessible(const NuclideAccessible &) = delete;
    NuclideAccessible &operator=(const NuclideAccessible &) = delete;

    // Makes the chart known to Qt's accessibility (once per process).
    static void installFactory();

    NuclideChartWidget *chart() const;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    mutable QAccessible::Id m_item = 0;
};
