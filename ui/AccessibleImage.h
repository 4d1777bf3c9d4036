// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace bramur {

class TImage;

// A picture as a screen reader meets it: an image named by what it shows
// (the window names it when it loads the picture). A hidden slot says
// nothing, though it keeps its last picture.
class AccessibleImage : public QAccessibleWidget {
public:
    explicit AccessibleImage(TImage* image);

    QString text(QAccessible::Text t) const override;
};

} // namespace bramur
