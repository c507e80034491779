/*
 * Builds the help button in one call: a tool button subclass holds the untranslated tool tip and
 * looks it up again at each language change, while the factory sets the icon, accessible name,
 * page tag and click handler.
 */
#include "ui/widgets/helpbutton.h"

#include "core/assets/artwork.h"
#include "core/assets/iconset.h"
#include "core/base/guardedconnect.h"
#include "core/base/tags.h"
#include "ui/widgets/accessiblename.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>

namespace {
// The blue question mark of the small images.
constexpr int HelpIconIndex = 5;

// A help button whose tool tip follows the interface language.
class HelpToolButton : public QToolButton
{
public:
    HelpToolButton(QWidget *parent, const char *toolTip) : QToolButton(parent), m_toolTip(toolTip) { retranslate(); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QToolButton::changeEvent(event);
    }

private:
    void retranslate() { setToolTip(QCoreApplication::translate("HelpButton", m_toolTip)); }

    // Only the pointer is kept, so the text must outlive the button, as a string literal does.
    const char *m_toolTip;
};
} // namespace

QToolButton *createHelpButton(QWidget *parent, const QString &objectName, int helpPage,
                              const std::function<void(int helpPage)> &onClicked, const char *toolTip)
{
    // QT_TRANSLATE_NOOP only marks the text; retranslate() does the lookup.
    auto *button = new HelpToolButton(parent, toolTip ? toolTip : QT_TRANSLATE_NOOP("HelpButton", "Help"));
    button->setObjectName(objectName);
    // Drawn larger too, for a zoomed interface.
    button->setIcon(iconSet([](int size) { return Artwork::smallIcon(HelpIconIndex, size); }, {16, 24, 32, 48}));
    setAccessibleNameTr(button, QT_TRANSLATE_NOOP("AccessibleName", "Help"));
    button->setAutoRaise(true);
    setTag(button, helpPage);
    // The lambda holds its own copies of onClicked and helpPage, as the caller's reference may be
    // gone by the click.
    connectGuarded(button, &QToolButton::clicked, button, [onClicked, helpPage] { onClicked(helpPage); });
    return button;
}
