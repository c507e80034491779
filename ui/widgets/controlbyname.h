#pragma once

#include <QString>
#include <QWidget>

// The control named name among the descendants of root that are in root's window, or a pop-up of
// it (not in a dialog it owns), or nullptr. Tests and tools find controls so.
template <typename Control = QWidget> Control *controlByName(const QWidget &root, const QString &name)
{
    const QList<Control *> found = root.findChildren<Control *>(name);
    for (Control *control : found) {
        const QWidget *widget = control;
        if (widget->isWindow())
            widget = widget->parentWidget();
        if (widget && widget->window() == root.window())
            return control;
    }
    return nullptr;
}
