#pragma once

class QWidget;

// Gives widget the accessible name sourceText in the interface language, and again after every
// language change. sourceText is marked QT_TRANSLATE_NOOP("AccessibleName", ...) where it is
// written, so that its translations are found under that context.
void setAccessibleNameTr(QWidget *widget, const char *sourceText);

// Gives control a label that names it to assistive technology where the design has no room for
// one on screen: a hidden label whose buddy is control, so that a screen reader finds the name
// through its labelled-by relation (combo boxes are otherwise named by their chosen entry). The
// label's text follows the language as setAccessibleNameTr does, and control gets the same
// accessible name. sourceText is marked QT_TRANSLATE_NOOP("AccessibleName", ...).
void setAccessibleLabelTr(QWidget *control, const char *sourceText);
