// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "IconWriter.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace bramur::test {

// Pictures for tests: a square of one colour on a transparent border, so a
// drawn slot shows both the face and the scene through it.
QImage framedSquare(QSize size, QColor colour, int border = 8);

// Writes bytes to a file, replacing it.
void writeFile(const QString& path, const QByteArray& bytes);

// Little-endian field patching for hand-made damaged icons.
void putU16At(QByteArray& bytes, int at, quint16 value);
void putU32At(QByteArray& bytes, int at, quint32 value);

} // namespace bramur::test
