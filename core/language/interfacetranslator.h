#pragma once

#include <QString>

// The interface texts that the language files of the data folder do not carry (messages, the
// history buttons, the texts of newer controls) are translated with Qt's own tools: one .ts file
// per language under translations/, built into the program. English is the source language.
namespace InterfaceTranslator {

// Installs the translation for languageCode ("nl", "de", ... as the data folder names them) in
// place of the one in force; "uk" and a code without a translation leave the English source
// texts. Qt then sends every widget a LanguageChange event. Returns false when languageCode has
// no built-in translation.
bool use(const QString &languageCode);

// The code whose translation is in force, "uk" for none.
QString current();

} // namespace InterfaceTranslator
