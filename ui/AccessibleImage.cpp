// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "AccessibleImage.h"

#include "TImage.h"

namespace bramur {

AccessibleImage::AccessibleImage(TImage* image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

// Only the name is withheld, and isHidden looks at the slot's own flag, so hiding just the window
// leaves the name.
QString AccessibleImage::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->isHidden())
        return {};
    return QAccessibleWidget::text(t);
}

} // namespace bramur
