#pragma once

#include <QGroupBox>

class QAbstractButton;
class QButtonGroup;

// A framed group of radio buttons, one of which is chosen. A click on an item (also on the one
// already chosen) raises itemClicked; choosing from code raises nothing.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    // The radio button of item index, for tests and keyboard focus.
    QAbstractButton *item(int index) const;

Q_SIGNALS:
    void itemClicked();

private:
    QButtonGroup *m_group = nullptr;
};
