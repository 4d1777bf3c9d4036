// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace bramur {

// Loading a picture file into a slot: the kind is chosen by the name's
// extension, the file is opened by its name as given (so relative to the
// working directory), read whole and closed again. Only a plain file is
// read; a folder, a named pipe or a device under the name is refused. A
// failed open names the system's own reason. Throws Error with the message
// the player sees; nothing is cached. Of a file with several images, the
// one that best fits the slot's size in device pixels is taken (IconReader).
class PictureFile {
public:
    static QImage load(const QString& fileName, QSize slotSize, qreal devicePixelRatio = 1);
};

} // namespace bramur
