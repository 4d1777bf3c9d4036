// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlTable.h"
#include "SpawnTable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace bramur {

struct FaceFile {
    std::string_view name;
    // The slot it is shown in fixes its size; an ordinary face fits every
    // ordinary slot.
    Control shownIn;
    int width;
    int height;
};

namespace detail {

constexpr FaceFile faceIn(std::string_view name, Control slot)
{
    return {name, slot, placeOf(slot).width, placeOf(slot).height};
}

constexpr auto makeFaceTable()
{
    std::array<FaceFile, ordinaryFaces.size() + 2> faces{};
    std::size_t next = 0;
    for (std::string_view face : ordinaryFaces)
        faces[next++] = faceIn(face, ordinarySlots.front());
    faces[next++] = faceIn(specialFirstLook, specialSlot);
    faces[next] = faceIn(specialSecondLook, specialSlot);
    return faces;
}

} // namespace detail

// Every picture file the game loads besides its scene.
inline constexpr auto faceTable = detail::makeFaceTable();

static_assert(
    [] {
        for (Control slot : ordinarySlots) {
            if (placeOf(slot).width != placeOf(ordinarySlots.front()).width
                || placeOf(slot).height != placeOf(ordinarySlots.front()).height)
                return false;
        }
        return true;
    }(),
    "every ordinary slot takes every ordinary face");

} // namespace bramur
