// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Writes one stand-in face for the end-to-end tests: a solid colour on a
// transparent border, so a screenshot tells the face by its colour and
// shows the scene around it. More images may follow the first, each an
// entry of its own in the one file, as for a face drawn at several sizes.
//
//   e2e_write_face_icon FILE WIDTH HEIGHT #RRGGBB BORDER [WIDTH HEIGHT #RRGGBB BORDER]...

#include "IconFiles.h"
#include "IconWriter.h"

#include <QColor>
#include <QString>

#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

namespace {

constexpr int fieldsPerImage = 4;

QString argument(char* text)
{
    return QString::fromLocal8Bit(text);
}

// One image from its four fields, or nothing when they make no image.
std::optional<QImage> image(char** fields)
{
    const QSize size(argument(fields[0]).toInt(), argument(fields[1]).toInt());
    const QColor colour = QColor::fromString(argument(fields[2]));
    const int border = argument(fields[3]).toInt();
    if (size.isEmpty() || !colour.isValid() || border < 0 || 2 * border >= qMin(size.width(), size.height()))
        return std::nullopt;
    return bramur::test::framedSquare(size, colour, border);
}

} // namespace

int main(int argc, char* argv[])
{
    const int imageFields = argc - 2;
    if (imageFields < fieldsPerImage || imageFields % fieldsPerImage != 0) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT #RRGGBB BORDER [WIDTH HEIGHT #RRGGBB BORDER]...\n", argv[0]);
        return 2;
    }
    std::vector<bramur::IconWriter::Entry> entries;
    for (int at = 2; at < argc; at += fieldsPerImage) {
        const std::optional<QImage> picture = image(argv + at);
        if (!picture) {
            std::fprintf(stderr, "%s: bad size, colour or border\n", argv[0]);
            return 2;
        }
        entries.push_back({*picture});
    }
    try {
        bramur::test::writeFile(argument(argv[1]), bramur::IconWriter::write(entries));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
