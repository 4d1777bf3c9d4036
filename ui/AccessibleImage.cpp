#include "AccessibleImage.h"

#include "TImage.h"

namespace bramur {

AccessibleImage::AccessibleImage(TImage* image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

void* AccessibleImage::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleImage::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->isHidden())
        return {};
    return QAccessibleWidget::text(t);
}

QString AccessibleImage::imageDescription() const
{
    return text(QAccessible::Name);
}

QSize AccessibleImage::imageSize() const
{
    // The picture is drawn at its own size and cut off at the control's edges.
    return image()->picture().size().boundedTo(image()->size());
}

QPoint AccessibleImage::imagePosition() const
{
    return image()->mapToGlobal(QPoint(0, 0));
}

const TImage* AccessibleImage::image() const
{
    return static_cast<const TImage*>(object());
}

} // namespace bramur
