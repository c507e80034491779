#include "core/language/interfacelanguage.h"

#include "core/base/boundedfile.h"
#include "core/base/errors.h"
#include "core/base/utility.h"
#include "core/language/codepage.h"
#include "core/language/interfacetranslator.h"
#include "core/language/languagetexts.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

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

} // namespace

void InterfaceLanguage::load(int languageNumber)
{
    const int n = LanguageTexts::LanguageName(languageNumber).isEmpty() ? 0 : languageNumber;
    const QString code = Utility::LanguageCode(n);
    const CodePage::Encoding encoding = CodePage::forLanguage(code);
    const auto languageFile = [&](const char *kind) {
        return Utility::nativePath(m_programFolder + QStringLiteral("data\\language\\") + QLatin1String(kind) + code +
                                   QStringLiteral(".txt"));
    };
    InterfaceTranslator::use(code);
    Q_EMIT languageLoaded(n);

    QByteArray names;
    if (!readFile(languageFile("language_"), names)) {
        errorReporter().showWarning(QCoreApplication::translate("MainWindow", "Cannot find language file!"));
    } else {
        m_namesRead = true;
        Q_EMIT namesLoaded(LanguageTexts::parseNames(names, encoding));
    }
    QByteArray captions;
    if (readFile(languageFile("text_"), captions)) {
        m_captionLines = LanguageTexts::parseCaptionLines(captions, encoding);
        Q_EMIT captionsLoaded();
    }
    // The widgets that translate their own texts do so now, with the new names and captions in
    // place, rather than when the event loop next turns: every text changes at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
