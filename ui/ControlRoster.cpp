/*
 * Puts a roster row's text settings on a widget. The row must carry a font, which picture and
 * timer rows leave null.
 */
#include "ControlRoster.h"

#include <QWidget>

namespace bramur {

void applyTextSettings(QWidget* widget, const ControlSpec& row)
{
    QFont font(QString::fromLatin1(row.font->family));
    font.setPixelSize(row.font->pixelSize);
    font.setWeight(row.font->weight);
    widget->setFont(font);
    if (row.blackText) {
        QPalette palette = widget->palette();
        // Labels draw with WindowText, buttons with ButtonText; setting both serves either.
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        widget->setPalette(palette);
    }
}

} // namespace bramur
