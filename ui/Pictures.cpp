/*
 * Decodes the scene and the icon into function-local statics, so the references handed out stay
 * valid until the program exits.
 */
#include "Pictures.h"

#include "IconReader.h"

#include <QFile>

namespace bramur {

const QImage& Pictures::scene()
{
    // RGB32 has no alpha, so drawing the scene needs no blending.
    static const QImage decoded = QImage(QStringLiteral(":/scene.jpg")).convertToFormat(QImage::Format_RGB32);
    return decoded;
}

const QImage& Pictures::windowIcon()
{
    static const QImage decoded = [] {
        QFile file(QStringLiteral(":/bramur.ico"));
        file.open(QIODevice::ReadOnly);
        return IconReader::read(file, QSize(32, 32));
    }();
    return decoded;
}

} // namespace bramur
