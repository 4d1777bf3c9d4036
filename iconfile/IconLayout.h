// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace bramur::icon_layout {

// The byte layout of an icon file, shared by its reader and its writer.
inline constexpr int headerSize = 6;
inline constexpr int directoryEntrySize = 16;
inline constexpr int bitmapHeaderSize = 40;

// Rows of a bitmap are padded to whole 32-bit words.
constexpr int paddedRowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

} // namespace bramur::icon_layout
