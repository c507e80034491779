#pragma once

class QWidget;

// Gives widget the accessible name sourceText in the interface language, and again after every
// language change. sourceText is marked QT_TRANSLATE_NOOP("AccessibleName", ...) where it is
// written, so that its translations are found under that context.
void setAccessibleNameTr(QWidget *widget, const char *sourceText);
