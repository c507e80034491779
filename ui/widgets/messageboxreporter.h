#pragma once

#include "core/base/errors.h"

class QWidget;

// Shows errors in the standard error box and warnings in a warning box with an OK button.
class MessageBoxReporter : public ErrorReporter
{
public:
    void showError(const QString &message) override;
    void showWarning(const QString &message) override;
};
