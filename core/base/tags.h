#pragma once

#include <QObject>
#include <QVariant>

// The integer Tag a control carries: families of like controls share one handler and tell their
// members apart by it (tiles by atomic number, mode buttons by mode, help buttons by page, ...).
inline int Tag(const QObject *control)
{
    return control ? control->property("Tag").toInt() : 0;
}

inline void setTag(QObject *control, int tag)
{
    control->setProperty("Tag", tag);
}
