#pragma once

#include "core/base/errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Records what a user would have been shown instead of opening message boxes.
class RecordingReporter : public ErrorReporter
{
public:
    RecordingReporter() { setErrorReporter(this); }
    ~RecordingReporter() override { setErrorReporter(nullptr); }
    void showError(const QString &message) override { errors.append(message); }
    void showWarning(const QString &message) override { warnings.append(message); }
    void clear()
    {
        errors.clear();
        warnings.clear();
    }

    QStringList errors;
    QStringList warnings;
};

// A temporary program folder holding a data folder that a test fills file by file. It starts with
// the two title files, empty.
class FixtureFolder
{
public:
    FixtureFolder();
    // The program folder with a trailing separator, as the main window expects it.
    QString programFolder() const;
    // Writes bytes to programFolder + relative path (backslashes or slashes), creating folders.
    void write(const QString &relativePath, const QByteArray &bytes) const;
    void remove(const QString &relativePath) const;
    // Copies the data folder the build generated (or the sub folder given) into the fixture.
    void copyShippedData(const QString &subFolder = QString()) const;
    QString path(const QString &relativePath) const;

private:
    QTemporaryDir m_dir;
};

// The source tree's root (from PT_SOURCE_DIR), with a trailing separator.
QString sourceRoot();

// The data folder the build generated from content/ (from PT_DATA_DIR), with a trailing separator.
QString generatedDataFolder();

// Points the per-user config folder at a fresh temporary folder for this process.
void isolateUserConfig();
