/*
 * Keeps at most one translator installed and remembers its code, so that asking again for the code
 * in force does nothing.
 */
#include "core/language/interfacetranslator.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

struct Installed
{
    std::unique_ptr<QTranslator> translator;
    QString code = QStringLiteral("uk");
};

Installed &installed()
{
    static Installed instance;
    return instance;
}

} // namespace

namespace InterfaceTranslator {

bool use(const QString &languageCode)
{
    Installed &state = installed();
    if (languageCode == state.code)
        return true;
    if (state.translator) {
        QCoreApplication::removeTranslator(state.translator.get());
        state.translator.reset();
    }
    // Set before the load is tried, so that after a failed load the code matches the source texts
    // then in force.
    state.code = QStringLiteral("uk");
    if (languageCode == QLatin1String("uk"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/periodic-table-mini_") + languageCode + QStringLiteral(".qm")))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The application holds only a pointer, so the translator must live on here after the function
    // returns.
    state.translator = std::move(translator);
    state.code = languageCode;
    return true;
}

QString current()
{
    return installed().code;
}

} // namespace InterfaceTranslator
