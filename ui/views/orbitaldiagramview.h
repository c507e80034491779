#pragma once

#include "core/orbitals/orbitaldiagram.h"

#include <QWidget>

// The orbital box diagram of one element: its configuration written with superscripts, then
// per subshell in filling order a row of boxes with their up and down arrows, one line of the
// filling order a row; subshells where the element departs from the filling order are marked,
// and a line below says why. The noble-gas core is folded into its symbol or written out.
class OrbitalDiagramView : public QWidget
{
    Q_OBJECT
public:
    explicit OrbitalDiagramView(QWidget *parent = nullptr);

    void setDiagram(const OrbitalDiagram &diagram);
    const OrbitalDiagram &diagram() const { return m_diagram; }
    void setCoreWrittenOut(bool writtenOut);
    bool isCoreWrittenOut() const { return m_coreWrittenOut; }

    // The configuration as the diagram writes it, and the line that explains an exception.
    QString configurationLine() const;
    QString explanationLine() const;
    // Where the boxes of subshell (n, l) stand; empty when it is not drawn.
    QRect subshellRect(int n, int l) const;
    // The colour that marks the subshells of an exception on this widget's background.
    QColor markColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Placed
    {
        const DiagramSubshell *subshell = nullptr;
        QRect boxes;
        QRect label;
    };
    struct Layout
    {
        QRect title;
        QRect core;
        QList<Placed> placed;
        QRect explanation;
        int box = 0;
    };
    Layout layout() const;
    void describe();

    OrbitalDiagram m_diagram;
    bool m_coreWrittenOut = false;
};
