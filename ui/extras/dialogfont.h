#pragma once

#include "core/base/palettes.h"
#include "ui/views/designfont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

// The font of the About and new-version windows: a plain sans serif at the design size,
// metric-compatible with the narrow dialog fonts their fixed layouts were drawn for.
inline QFont dialogFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    return designFont(font);
}

// The font, made smaller (down to 8 pixels) until text is at most width pixels wide, for a fixed
// layout on a machine whose fonts run wider.
inline QFont fittedFont(QFont font, const QString &text, int width)
{
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// The look both windows share: a white background and the dialog font. Their texts and links are
// drawn in fixed dark colours for that white, so on a dark desktop they keep a whole light palette.
inline void applyDialogLook(QWidget *window)
{
    QPalette white = isDarkPalette(window->palette()) ? QPalette(QColor(0xEF, 0xEF, 0xEF)) : window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
    window->setAutoFillBackground(true);
    window->setFont(dialogFont());
}
