#include "app/mainwindow.h"

#include "core/assets/artwork.h"
#include "core/base/boundedfile.h"
#include "core/base/errors.h"
#include "core/base/tags.h"
#include "core/base/utility.h"
#include "core/language/interfacetranslator.h"
#include "core/language/languagetexts.h"
#include "ui/table/tablepane.h"
#include "ui/views/molarmasspane.h"
#include "ui/views/radiuspane.h"
#include "ui/views/structurepane.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace {

QIcon flagIcon(int languageNumber)
{
    return QIcon(QPixmap::fromImage(Artwork::flag(languageNumber)));
}

// Reads a whole file, or returns false when it does not exist or cannot be opened. A file too large
// to be a language file, or one that cannot be read, raises AppError.
bool readFile(const QString &path, QByteArray &content)
{
    BoundedFile::Status status = BoundedFile::Status::Ok;
    QString message;
    if (BoundedFile::read(path, ReadLimit::DataFile, content, &status, &message))
        return true;
    if (status == BoundedFile::Status::NotFound || status == BoundedFile::Status::AccessDenied)
        return false;
    throw AppError(message);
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
    if (QWidget *control = pcMain->findChild<QWidget *>(name))
        return control;
    return Panel2->findChild<QWidget *>(name);
}

void MainWindow::buildLanguageMenu()
{
    puLanguage = new QMenu(this);
    puLanguage->setObjectName(QStringLiteral("puLanguage"));
    struct Item
    {
        const char *name;
        int language;
    };
    // Menu order; each item's Tag is the language it loads.
    const Item items[] = {{"English1", 0}, {"Francais1", 2}, {"Deutsch1", 3},   {"Italiano1", 4}, {"Espanol1", 6},
                          {"Swedish1", 7}, {"Dutch1", 1},    {"Portugese1", 5}, {"Czech1", 8}};
    for (const Item &item : items) {
        QAction *action = puLanguage->addAction(flagIcon(item.language), LanguageTexts::LanguageName(item.language));
        action->setObjectName(QString::fromLatin1(item.name));
        setTag(action, item.language);
        connect(action, &QAction::triggered, this, [this, action] { guarded([&] { languageChosen(action); }); });
    }
    // Closed without a choice: the button has its name still. (A choice comes after the close.)
    connect(puLanguage, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { returnFocusToLanguageButton(); }, Qt::QueuedConnection);
    });
}

void MainWindow::returnFocusToLanguageButton()
{
    if (!m_languageFocusPending)
        return;
    m_languageFocusPending = false;
    sbLanguage->setFocus(Qt::PopupFocusReason);
}

void MainWindow::languageChosen(QObject *sender)
{
    loadLanguage(Tag(sender));
    returnFocusToLanguageButton();
}

void MainWindow::retranslateInterface()
{
    sbWebPrevious->setText(QCoreApplication::translate("MainWindow", "◀ back"));
    sbWebNext->setText(QCoreApplication::translate("MainWindow", "forward ▶"));
    if (const int tab = pcMain->indexOf(tsIsotopes); tab >= 0) {
        pcMain->setTabText(tab, QCoreApplication::translate("MainWindow", "&Isotopes"));
        pcMain->setTabToolTip(tab, QCoreApplication::translate("MainWindow", "Chart of the nuclides"));
    }
    if (const int tab = pcMain->indexOf(tsMolarMass); tab >= 0) {
        pcMain->setTabText(tab, QCoreApplication::translate("MainWindow", "&Mass"));
        pcMain->setTabToolTip(tab, QCoreApplication::translate("MainWindow", "Molar-mass calculator"));
    }
}

void MainWindow::languageButtonClicked()
{
    // The keyboard comes back to the button once the chosen language has renamed it, so that a
    // screen reader hears the new name and never the old one first: while the menu is open the
    // button does not hold the window's focus, which the closing menu would give back at once.
    m_languageFocusPending = sbLanguage->hasFocus();
    if (m_languageFocusPending)
        sbLanguage->clearFocus();
    const QRect frame = frameGeometry();
    puLanguage->popup(QPoint(frame.left() + 690, frame.top() + 140));
}

void MainWindow::loadLanguage(int languageNumber)
{
    // A number no language has (only an edited settings file gives one) loads English.
    const int n = LanguageTexts::LanguageName(languageNumber).isEmpty() ? 0 : languageNumber;
    const QString code = Utility::LanguageCode(n);
    const CodePage::Encoding encoding = CodePage::forLanguage(code);
    m_state.CurrentLanguage = n;
    InterfaceTranslator::use(code);
    retranslateInterface();
    sbLanguage->setIcon(flagIcon(n));
    setTag(sbLanguage, n);
    showLanguageName(sbLanguage, LanguageTexts::LanguageName(n));

    QByteArray names;
    if (!readFile(Utility::nativePath(
                      m_state.dataPath(QStringLiteral("data\\language\\language_") + code + QStringLiteral(".txt"))),
                  names)) {
        errorReporter().showWarning(QCoreApplication::translate("MainWindow", "Cannot find language file!"));
    } else {
        const QList<QString> parsed = LanguageTexts::parseNames(names, encoding);
        for (int z = 1; z <= parsed.size(); ++z)
            m_state.ElementNames[z] = parsed.at(z - 1);
        m_elementNames.clear();
        for (int z = 1; z <= ElementCount; ++z)
            m_elementNames.append(m_state.ElementNames[z]);
        m_tablePane->refreshElementNames();
        if (m_structurePane)
            m_structurePane->setElementNames(m_elementNames);
        if (m_radiusPane)
            m_radiusPane->setElementNames(m_elementNames);
        if (m_molarMassPane)
            m_molarMassPane->setElementNames(m_state.ElementNames);
    }
    QByteArray captions;
    if (readFile(Utility::nativePath(
                     m_state.dataPath(QStringLiteral("data\\language\\text_") + code + QStringLiteral(".txt"))),
                 captions)) {
        m_captionLines = LanguageTexts::parseCaptionLines(captions, encoding);
        applyCaptions();
    }
    // The widgets that translate their own texts do so now, with the new names and captions in
    // place, rather than when the event loop next turns: every text changes at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void MainWindow::applyCaptions()
{
    const QList<QString> &lines = m_captionLines;
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = LanguageTexts::controlForLine(i + 1);
        if (name.isEmpty())
            continue;
        const QString &caption = lines.at(i);
        QWidget *control = findControl(name);
        if (!control)
            continue;
        const int tab = pcMain->indexOf(control);
        if (tab >= 0)
            pcMain->setTabText(tab, caption);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(label->buddy() ? caption : withoutAcceleratorMark(caption));
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            box->setTitle(caption);
    }
}
