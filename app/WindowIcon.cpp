// SPDX-FileCopyrightText: 2027 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "WindowIcon.h"

#include "BuiltInPictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

namespace bramur {

void setWindowIcon(double devicePixelRatio)
{
    // Filled before it is set, so an Error thrown while the drawings are read leaves the
    // application's icon as it was.
    QIcon icon;
    for (const QImage& drawing : BuiltInPictures::windowIcons(devicePixelRatio))
        icon.addPixmap(QPixmap::fromImage(drawing));
    QApplication::setWindowIcon(icon);
}

} // namespace bramur
