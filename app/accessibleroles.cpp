#include "app/accessibleroles.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The speed buttons of the table: a button of an exclusive set is read as a radio button, checked
// or not, any other checkable one as a check box, the rest as buttons; each is pressed by its
// action. The role is asked of the button each time: it may be made checkable after it was named.
class SpeedButtonAccessible : public QAccessibleWidget
{
public:
    explicit SpeedButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        if (!button()->isCheckable())
            return QAccessible::Button;
        return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return QString(button()->text()).remove(u'&');
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *roleInterface(const QString &className, QObject *object)
{
    // Asked once for each class up the object's hierarchy: answered for its own class only.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("FitButton"))
        return new SpeedButtonAccessible(static_cast<QAbstractButton *>(object));
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
