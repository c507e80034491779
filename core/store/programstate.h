#pragma once

#include "core/store/elementdata.h"

#include <QString>
#include <QStringList>

// The program-wide state the panes share: owned by the main window, loaded by its set-up sequence.
struct ProgramState
{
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
};
