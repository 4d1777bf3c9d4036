// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"
#include "SpawnTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace bramur {

// What a screen reader calls a picture: what it shows and where it stands,
// in the player's language.
namespace spoken_naming {

enum class Subject { Street, Face, Girl, ArmedGirl };
enum class Place { Backdrop, HouseWindow, KioskWindow, Street };

struct FileSubject {
    std::string_view file;
    Subject subject;
};

struct SlotPlace {
    Control slot;
    Place place;
};

struct Name {
    Subject subject;
    Place place;
    std::string_view text;
};

inline constexpr std::array<FileSubject, 6> fileSubjects{{
    {ordinaryFaces[0], Subject::Face},
    {ordinaryFaces[1], Subject::Face},
    {ordinaryFaces[2], Subject::Face},
    {ordinaryFaces[3], Subject::Face},
    {specialFirstLook, Subject::Girl},
    {specialSecondLook, Subject::ArmedGirl},
}};

inline constexpr std::array<SlotPlace, 5> slotPlaces{{
    {houseMiddleSlot, Place::HouseWindow},
    {houseTopLeftSlot, Place::HouseWindow},
    {houseTopRightSlot, Place::HouseWindow},
    {kioskSlot, Place::KioskWindow},
    {specialSlot, Place::Street},
}};

// Every name a screen reader hears for the pictures. The girl's second
// look holds a knife where the first held a flower.
inline constexpr std::array<Name, 5> names{{
    {Subject::Street, Place::Backdrop, "Улица"},
    {Subject::Face, Place::HouseWindow, "Лицо в окне"},
    {Subject::Face, Place::KioskWindow, "Лицо в окне киоска"},
    {Subject::Girl, Place::Street, "Девочка с цветком на улице"},
    {Subject::ArmedGirl, Place::Street, "Девочка с ножом на улице"},
}};

constexpr std::string_view nameOf(Subject subject, Place place)
{
    const auto name
        = std::ranges::find_if(names, [&](const Name& row) { return row.subject == subject && row.place == place; });
    return name == names.end() ? std::string_view() : name->text;
}

} // namespace spoken_naming

constexpr std::string_view sceneName()
{
    return spoken_naming::nameOf(spoken_naming::Subject::Street, spoken_naming::Place::Backdrop);
}

// The name of the picture file loaded into the slot; empty for a picture
// the game never puts there.
constexpr std::string_view spokenName(Control slot, std::string_view fileName)
{
    using namespace spoken_naming;
    const auto file = std::ranges::find(fileSubjects, fileName, &FileSubject::file);
    const auto place = std::ranges::find(slotPlaces, slot, &SlotPlace::slot);
    if (file == fileSubjects.end() || place == slotPlaces.end())
        return {};
    return nameOf(file->subject, place->place);
}

} // namespace bramur
