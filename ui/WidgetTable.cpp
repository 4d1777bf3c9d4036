#include "WidgetTable.h"

#include "TButton.h"

#include <QWidget>

namespace bramur {

void applyTextSettings(QWidget* widget, const WidgetSpec& row)
{
    QFont font(QString::fromLatin1(row.font->family));
    font.setPixelSize(row.font->pixelSize);
    font.setWeight(row.font->weight);
    widget->setFont(font);
    if (!row.blackText)
        return;
    // Black on a button is kept only where it reads on the desktop's face.
    if (auto* button = qobject_cast<TButton*>(widget)) {
        button->setOwnCaptionColour(Qt::black);
    } else {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        widget->setPalette(palette);
    }
}

} // namespace bramur
