#pragma once

#include <QFont>
#include <QWidget>

// The windows' small design font is 11 pixels high: the panes' controls and the dialogs use it.
constexpr int DesignFontPixelSize = 11;

// font at the design size.
inline QFont designFont(QFont font)
{
    font.setPixelSize(DesignFontPixelSize);
    return font;
}

// Drop-down lists, radio buttons and lists take the style's own font unless they are given one,
// so every control of the pane without a font of its own gets the pane's font at the design size.
inline void applyDesignFont(QWidget *pane)
{
    const QFont font = designFont(pane->font());
    pane->setFont(font);
    const QList<QWidget *> controls = pane->findChildren<QWidget *>();
    for (QWidget *control : controls)
        if (!control->testAttribute(Qt::WA_SetFont))
            control->setFont(font);
}
