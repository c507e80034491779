#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The interface language: loading one installs its built-in translation and reads its element
// names and control captions from the language files of the data folder, announcing each in turn.
class InterfaceLanguage : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The folder the data paths begin with (with a trailing separator).
    void setProgramFolder(const QString &programFolder) { m_programFolder = programFolder; }

    // Loads language languageNumber; a number no language has (only an edited settings file gives
    // one) loads English. A missing names file is reported as a warning and leaves the names as
    // they were; a missing captions file leaves the captions. A file too large to be a language
    // file, or one that cannot be read, raises AppError. The widgets that translate their own
    // texts do so before this returns, with the new names and captions in place.
    void load(int languageNumber);

    // Whether a names file was read.
    bool namesRead() const { return m_namesRead; }
    // The caption lines of the language loaded, for controls built later.
    const QList<QString> &captionLines() const { return m_captionLines; }

Q_SIGNALS:
    // The translation of language is installed.
    void languageLoaded(int language);
    // The element names of the language, names[0] for element 1 onwards.
    void namesLoaded(const QList<QString> &names);
    // The caption lines of the language (captionLines()).
    void captionsLoaded();

private:
    QString m_programFolder;
    bool m_namesRead = false;
    QList<QString> m_captionLines;
};
