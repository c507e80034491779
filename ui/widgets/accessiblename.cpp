/*
 * Names widgets for assistive technology and names them again when the language changes. Each
 * named widget gets one keeper object, which stores the source text and filters the widget's
 * events; later calls find that keeper and change its text. On a QLabel the keeper sets the text
 * itself, which is how setAccessibleLabelTr fills its hidden label.
 */
#include "ui/widgets/accessiblename.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

// Lives on its widget and names it again when a LanguageChange reaches the widget.
class AccessibleNameKeeper : public QObject
{
public:
    AccessibleNameKeeper(QWidget *widget, const char *sourceText) : QObject(widget), m_sourceText(sourceText)
    {
        setObjectName(QStringLiteral("accessibleNameKeeper"));
        widget->installEventFilter(this);
        apply(widget);
    }

    void setSourceText(QWidget *widget, const char *sourceText)
    {
        m_sourceText = sourceText;
        apply(widget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            apply(static_cast<QWidget *>(watched));
        // Never consumes the event, so the widget's own changeEvent still runs.
        return false;
    }

private:
    void apply(QWidget *widget) const
    {
        const QString name = QCoreApplication::translate("AccessibleName", m_sourceText);
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(name);
        else
            widget->setAccessibleName(name);
    }

    // Only the pointer is kept, so the text must outlive the widget, as a string literal does.
    const char *m_sourceText;
};

} // namespace

void setAccessibleNameTr(QWidget *widget, const char *sourceText)
{
    QObject *child = widget->findChild<QObject *>(QStringLiteral("accessibleNameKeeper"), Qt::FindDirectChildrenOnly);
    // The keeper class has no Q_OBJECT, hence dynamic_cast; the widget owns the keeper as its
    // parent.
    if (auto *keeper = dynamic_cast<AccessibleNameKeeper *>(child))
        keeper->setSourceText(widget, sourceText);
    else
        new AccessibleNameKeeper(widget, sourceText);
}

void setAccessibleLabelTr(QWidget *control, const char *sourceText)
{
    setAccessibleNameTr(control, sourceText);
    const QString labelName = control->objectName() + QStringLiteral("Label");
    // The control needs a parent and its own object name beforehand: "cbKind" gives "cbKindLabel",
    // found again on a second call.
    auto *label = control->parentWidget()->findChild<QLabel *>(labelName, Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(control->parentWidget());
        label->setObjectName(labelName);
        label->setBuddy(control);
        label->hide();
    }
    setAccessibleNameTr(label, sourceText);
}
