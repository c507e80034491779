#pragma once

#include "core/store/elementdata.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The program-wide state the panes share: owned by the main window, loaded by its set-up sequence.
// It announces a new interface language and new element names, so that each pane that shows them
// follows by itself.
class ProgramState : public QObject
{
    Q_OBJECT
public:
    // Folder of the executable with a trailing separator; every data path is this folder followed
    // by a relative path beginning "data\".
    QString ProgramFolder;
    ElementStore Elements;
    // Element names in the interface language, at most 15 characters each.
    PerElement<QString> ElementNames{};
    int CurrentLanguage = 0;
    QStringList GlossaryTitles;
    QStringList BiographyTitles;

    const ElementDataTable &ElementData() const { return Elements.ElementData; }
    const IonisationTable &IonisationEnergies() const { return Elements.IonisationEnergies; }

    // ProgramFolder + relative, as written in the data formats (backslashes kept).
    QString dataPath(const QString &relative) const { return ProgramFolder + relative; }
    // The page of element z: ProgramFolder + "data\elements\<z>.htm".
    QString elementPage(int z) const
    {
        return dataPath(QStringLiteral("data\\elements\\") + QString::number(z) + QStringLiteral(".htm"));
    }

    // The names of elements 1 to ElementCount in order.
    QStringList elementNameList() const
    {
        QStringList names;
        for (int z = 1; z <= ElementCount; ++z)
            names.append(ElementNames[z]);
        return names;
    }

    void setLanguage(int language)
    {
        CurrentLanguage = language;
        Q_EMIT languageChanged(language);
    }
    // names[0] for element 1 onwards; elements past the end keep the names they had.
    void setElementNames(const QList<QString> &names)
    {
        for (int z = 1; z <= names.size() && z <= ElementCount; ++z)
            ElementNames[z] = names.at(z - 1);
        Q_EMIT elementNamesChanged();
    }

Q_SIGNALS:
    // The interface language is now language (its translation installed).
    void languageChanged(int language);
    // ElementNames hold the names of a new language.
    void elementNamesChanged();
};
