#pragma once

#include <QRgb>
#include <QWidget>

class ProgramState;
class QComboBox;
class QLabel;
class QListWidget;
class ImageCanvas;

// The atomic radius comparison tab: two elements' radii of one kind as two discs.
class RadiusPane : public QWidget
{
    Q_OBJECT
public:
    RadiusPane(const ProgramState &state, QWidget *parent);

    // The colours of element A's and element B's disc and key.
    static constexpr QRgb ColourA = 0xFFF9FE9C;
    static constexpr QRgb ColourB = 0xFFEC95EC;

    // Selects element z in list A, takes it as element A and redraws.
    void setFirstElement(int z);
    // Selects first in list A and second in list B, takes both and redraws.
    void compareRadii(int first, int second);
    // Refills both element lists with the names of elements 1 to 118, which leaves them without a
    // selected item; the elements chosen stay chosen and are labelled in the new names. Done by
    // itself when the state announces new names.
    void setElementNames(const QStringList &names);

protected:
    void changeEvent(QEvent *event) override;

Q_SIGNALS:
    void pageRequested(const QString &path);
    void helpRequested(int helpPage);

private:
    // Take the selected list item as element A (or B), label it and redraw; nothing happens while
    // the list has no selected item.
    void chooseElement(QListWidget *list, QLabel *label);
    // Relabels both sides' elements with the chosen kind and redraws. The elements are the ones
    // the labels hold, so a language change, which clears the lists' selection, keeps the pair.
    void radiusKindChanged();
    // The label of a side from its element: name and radius of the chosen kind.
    void labelElement(QLabel *label);
    void retranslate();
    // Redraws both discs from the two labels' elements and the chosen kind, the larger first.
    void redraw();
    // Either label: opens the page of the label's element, if it has one.
    void elementLabelClicked(QObject *label);
    // The radius of the chosen kind of element z; 0 for no element.
    int radiusOf(int z) const;

    const ProgramState &m_state;
    QListWidget *m_listA = nullptr;
    QListWidget *m_listB = nullptr;
    QComboBox *m_radiusKind = nullptr;
    ImageCanvas *m_picture = nullptr;
    // Tag: the atomic number of the element of the side, 0 before one is chosen.
    QLabel *m_labelA = nullptr;
    QLabel *m_labelB = nullptr;
};
