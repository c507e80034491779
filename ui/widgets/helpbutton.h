#pragma once

#include <QString>

#include <functional>

class QToolButton;
class QWidget;

// The small flat button with the blue question mark that every pane has. It carries the help
// page it opens as its Tag; onClicked runs guarded with that page. Its tool tip is toolTip, marked
// QT_TRANSLATE_NOOP("HelpButton", ...), or "Help" when toolTip is null, in the interface language.
QToolButton *createHelpButton(QWidget *parent, const QString &objectName, int helpPage,
                              const std::function<void(int helpPage)> &onClicked, const char *toolTip = nullptr);
