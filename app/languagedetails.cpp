#include "app/mainwindow.h"

#include "app/mainwindowframe.h"

#include "core/assets/artwork.h"
#include "core/assets/iconset.h"
#include "core/base/errors.h"
#include "core/base/tags.h"
#include "core/language/languagetexts.h"
#include "ui/widgets/accessiblename.h"
#include "ui/widgets/interfacescale.h"
#include "ui/widgets/pagecontrol.h"

#include "elementfacts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

QIcon flagIcon(int languageNumber)
{
    // Larger for a zoomed interface: whole multiples keep the flag's pixels sharp.
    const QImage flag = Artwork::flag(languageNumber);
    return iconSet(
        [flag](int size) {
            return flag.scaled(size, size, Qt::IgnoreAspectRatio,
                               size % flag.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation);
        },
        {16, 24, 32, 48});
}

// A caption as a label with no control to move the focus to shows it: like a button or a tab it
// does not draw the '&' that marks its accelerator letter, and "&&" stands for one '&'.
QString withoutAcceleratorMark(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            shown += caption.at(i);
        } else if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            shown += u'&';
            ++i;
        }
    }
    return shown;
}

// The width a tool button with its text beside its icon gives the text.
int textWidthBesideIcon(const QToolButton *button)
{
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    // The style keeps four pixels between the icon and the text.
    return button->width() - 2 * frame - button->iconSize().width() - 4;
}

// Shows a language's name on the language button: whole where it fits, otherwise shortened, with
// the whole name as the tool tip.
void showLanguageName(QToolButton *button, const QString &name)
{
    const QFontMetrics metrics = button->fontMetrics();
    const int available = textWidthBesideIcon(button);
    if (metrics.horizontalAdvance(name) <= available) {
        button->setText(name);
        button->setToolTip(QString());
    } else {
        button->setText(metrics.elidedText(name, Qt::ElideRight, available));
        button->setToolTip(name);
    }
}

} // namespace

QWidget *MainWindow::findControl(const QString &name) const
{
    // Only the panes and the header bar: windows owned by the main window (the About window) have
    // controls of the same names.
    if (QWidget *control = m_ui->pages->findChild<QWidget *>(name))
        return control;
    return m_ui->pageSide->findChild<QWidget *>(name);
}

void MainWindow::buildLanguageMenu()
{
    QMenu *menu = m_ui->languageMenu;
    setAccessibleNameTr(menu, QT_TRANSLATE_NOOP("AccessibleName", "Language"));
    // Menu order (content/languages.csv); each item's Tag is the language it loads.
    for (const ElementFacts::LanguageMenuItem &item : ElementFacts::LanguageMenu) {
        QAction *action = menu->addAction(flagIcon(item.language), LanguageTexts::LanguageName(item.language));
        action->setObjectName(QString::fromLatin1(item.objectName));
        setTag(action, item.language);
        connect(action, &QAction::triggered, this, [this, action] {
            guarded([&] {
                chooseLanguage(Tag(action));
                returnFocusToLanguageButton();
            });
        });
    }
    // Closed without a choice: the button has its name still. (A choice comes after the close.)
    connect(menu, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { returnFocusToLanguageButton(); }, Qt::QueuedConnection);
    });
}

void MainWindow::returnFocusToLanguageButton()
{
    if (!m_languageFocusPending)
        return;
    m_languageFocusPending = false;
    m_ui->language->setFocus(Qt::PopupFocusReason);
}

void MainWindow::languageButtonClicked()
{
    // The keyboard comes back to the button once the chosen language has renamed it, so that a
    // screen reader hears the new name and never the old one first: while the menu is open the
    // button does not hold the window's focus, which the closing menu would give back at once.
    m_languageFocusPending = m_ui->language->hasFocus();
    if (m_languageFocusPending)
        m_ui->language->clearFocus();
    // As large as the zoomed header it opens from; under the button, or above it where the screen
    // ends below (the menu keeps to the screen).
    // (The menu's own font is the desktop's already.)
    const double scale = m_ui->headerScaler->verticalScale() / InterfaceScale::desktopFontFactor();
    m_ui->languageMenu->setFont(std::abs(scale - 1) < 1e-9
                                    ? QFont()
                                    : InterfaceScale::scaledFont(QApplication::font(m_ui->languageMenu), scale));
    m_ui->languageMenu->popup(m_ui->language->mapToGlobal(QPoint(0, m_ui->language->height())));
}

void MainWindow::showLanguage(int languageNumber)
{
    m_ui->language->setIcon(flagIcon(languageNumber));
    showLanguageName(m_ui->language, LanguageTexts::LanguageName(languageNumber));
}

void MainWindow::applyCaptions()
{
    const QList<QString> &lines = m_language.captionLines();
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = LanguageTexts::controlForLine(i + 1);
        if (name.isEmpty())
            continue;
        const QString &caption = lines.at(i);
        QWidget *control = findControl(name);
        if (!control)
            continue;
        const int tab = m_ui->pages->indexOf(control);
        if (tab >= 0)
            m_ui->pages->setTabText(tab, caption);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(label->buddy() ? caption : withoutAcceleratorMark(caption));
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            box->setTitle(caption);
    }
}
