// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// Writes the game's facts (the control table, the faces, the spawn rule and
// the texts) as JSON, for the scripts that drive and measure the program
// from outside.
//
//     bramur_facts <out.json>

#include "ControlTable.h"
#include "FaceTable.h"
#include "Game.h"
#include "GameTexts.h"
#include "SpawnTable.h"
#include "SpokenNameTable.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace bramur;

// Builds the JSON text by hand and saves it to the path given on the command line. main calls
// facts, which lays out the top-level object; the smaller functions turn one value or table row
// into JSON text, and list joins such texts into an array, taking one of those functions as its
// writer. Strings are escaped in quoted alone, so callers hand it raw text.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        // Only the quote and the backslash get an escape; other bytes, those of the Cyrillic
        // captions included, go out unchanged.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

template <typename Range, typename Write>
std::string list(const Range& items, Write write)
{
    // The bracket also serves the comma test: a length of 1 means that no item has been written
    // yet. An empty range gives [].
    std::string out = "[";
    for (const auto& item : items)
        out += (out.size() > 1 ? ", " : "") + write(item);
    return out + "]";
}

std::string name(Control control)
{
    return quoted(controlName(control));
}

std::string kindName(ControlKind kind)
{
    // The value of the kind is the index, so these texts must keep the order of ControlKind.
    constexpr auto kinds = std::to_array<std::string_view>({"picture", "label", "button", "timer"});
    return quoted(kinds[static_cast<int>(kind)]);
}

std::string control(const ControlFacts& row)
{
    const Rect& r = row.geometry;
    std::ostringstream out;
    out << "{\"name\": " << name(row.control) << ", \"kind\": " << kindName(row.kind) << ", \"rect\": [" << r.x << ", "
        << r.y << ", " << r.width << ", " << r.height << "], \"visible\": " << (row.visible ? "true" : "false")
        << ", \"caption\": " << quoted(row.caption) << ", \"interval\": " << row.interval << "}";
    return out.str();
}

std::string face(const FaceFile& file)
{
    std::ostringstream out;
    out << "{\"file\": " << quoted(file.name) << ", \"width\": " << file.width << ", \"height\": " << file.height
        << "}";
    return out.str();
}

// Every name a screen reader may give the slot's picture.
std::string pictureNames(Control slot)
{
    // The set sorts the names and drops repeats: the four ordinary faces share one name in a house
    // window, so that slot lists one, while the special slot lists two. Pairings without a name
    // are skipped.
    std::set<std::string_view> names;
    for (const FaceFile& file : faceTable) {
        if (const std::string_view seen = spokenName(slot, file.name); !seen.empty())
            names.insert(seen);
    }
    return list(names, quoted);
}

// The spawn timer's interval after each tick, from the first until it no
// longer changes, as the game's own rule leaves it; and the draws.
std::string spawnRule()
{
    std::vector<std::uint32_t> intervals{Game::startSpawnInterval};
    // nextSpawnInterval returns its argument unchanged at 500 or below, which ends the loop. From
    // 1200 in steps of 10 this gives 71 entries, the starting interval included.
    while (Game::nextSpawnInterval(intervals.back()) != intervals.back())
        intervals.push_back(Game::nextSpawnInterval(intervals.back()));
    std::ostringstream out;
    out << "{\"intervals\": " << list(intervals, [](std::uint32_t ms) { return std::to_string(ms); })
        << ", \"speed_up\": " << Game::spawnSpeedUp << ", \"fastest_interval\": " << Game::fastestSpawnInterval
        << ", \"rolls\": " << spawnTable.size() << ", \"special_roll\": " << specialRoll << "}";
    return out.str();
}

std::string facts()
{
    std::ostringstream out;
    out << "{\n"
        << "  \"title\": " << quoted(windowTitle) << ",\n"
        << "  \"client_size\": [" << clientWidth << ", " << clientHeight << "],\n"
        << "  \"window_place\": [" << windowLeft << ", " << windowTop << "],\n"
        << "  \"controls\": " << list(controlTable, control) << ",\n"
        << "  \"ordinary_slots\": " << list(ordinarySlots, name) << ",\n"
        << "  \"special_slot\": " << name(specialSlot) << ",\n"
        << "  \"ordinary_faces\": " << list(ordinaryFaces, quoted) << ",\n"
        << "  \"special_looks\": [" << quoted(specialFirstLook) << ", " << quoted(specialSecondLook) << "],\n"
        << "  \"faces\": " << list(faceTable, face) << ",\n"
        << "  \"spawn_rule\": " << spawnRule() << ",\n"
        << "  \"scene_name\": " << quoted(sceneName()) << ",\n"
        << "  \"picture_names\": {";
    // This is an object keyed by slot name, so list, which makes arrays, does not fit. The
    // separator is empty before the first entry only.
    std::string separator;
    for (const spoken_naming::SlotPlace& place : spoken_naming::slotPlaces) {
        out << separator << name(place.slot) << ": " << pictureNames(place.slot);
        separator = ", ";
    }
    out << "},\n"
        << "  \"record_caption\": " << quoted(recordCaption) << ",\n"
        << "  \"verdict_caption\": " << quoted(verdictCaption) << "\n"
        << "}\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bramur_facts <out.json>\n");
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << facts();
    // Closing flushes the buffered text, so the single check below catches a failed open, write or
    // flush.
    file.close();
    if (!file) {
        std::fprintf(stderr, "bramur_facts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
