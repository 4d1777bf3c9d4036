// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "WidgetTable.h"

#include <QWidget>

namespace bramur {

// The row must carry a font: the table leaves the pointer null for TextStyle::None.
QFont fontOf(const WidgetSpec& row)
{
    QFont font(fontFamily(row.font->role));
    font.setPixelSize(row.font->pixelSize);
    font.setWeight(row.font->weight);
    return font;
}

QColor ownTextColour(const WidgetSpec& row)
{
    return row.blackText ? QColor(Qt::black) : QColor();
}

void applyTextSettings(QWidget* widget, const WidgetSpec& row)
{
    widget->setFont(fontOf(row));
    if (const QColor colour = ownTextColour(row); colour.isValid()) {
        QPalette palette = widget->palette();
        // Labels draw with WindowText and buttons with ButtonText, so setting both serves either
        // kind. Given no colour group, setColor covers the disabled state too.
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::ButtonText, colour);
        widget->setPalette(palette);
    }
}

} // namespace bramur
