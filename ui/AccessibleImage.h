#pragma once

#include <QAccessibleWidget>

namespace bramur {

class TImage;

// A picture as a screen reader meets it: an image named by what it shows
// (the window gives the name when it loads the picture). A hidden slot
// says nothing, though it keeps its last picture.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleImage(TImage* image);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleImageInterface
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    const TImage* image() const;
};

} // namespace bramur
