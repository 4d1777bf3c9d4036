// Writes one stand-in face for the end-to-end tests: a solid colour on a
// transparent border, so a screenshot tells the face by its colour and
// shows the scene around it.
//
//   e2e_write_face_icon FILE WIDTH HEIGHT #RRGGBB BORDER

#include "IconFiles.h"
#include "IconWriter.h"

#include <QColor>
#include <QString>

#include <cstdio>
#include <exception>

namespace {

constexpr int argumentCount = 6;

QString argument(char* text)
{
    return QString::fromLocal8Bit(text);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != argumentCount) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT #RRGGBB BORDER\n", argv[0]);
        return 2;
    }
    const QSize size(argument(argv[2]).toInt(), argument(argv[3]).toInt());
    const QColor colour = QColor::fromString(argument(argv[4]));
    const int border = argument(argv[5]).toInt();
    if (size.isEmpty() || !colour.isValid() || border < 0 || 2 * border >= qMin(size.width(), size.height())) {
        std::fprintf(stderr, "%s: bad size, colour or border\n", argv[0]);
        return 2;
    }
    try {
        bramur::test::writeFile(argument(argv[1]),
            bramur::IconWriter::write(bramur::test::framedSquare(size, colour, border)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
