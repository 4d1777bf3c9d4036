// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bramur {

namespace {

// The eye tells greens apart best and blues worst; weighting the channels
// spends the palette where differences show.
constexpr std::array<double, 3> channelWeight{1.0, 1.25, 0.75};

// One distinct colour and the number of pixels that wear it. The count serves as a weight, so the
// work below grows with distinct colours and not with pixels.
struct Colour {
    std::array<int, 3> c{};
    long count = 0;
    // Unique for each colour, which makes it a dependable tie-break when sorting.
    QRgb rgb() const { return qRgb(c[0], c[1], c[2]); }
};

// error and axis hold only after measure() has run, and go stale as soon as colours changes.
struct Box {
    std::vector<Colour> colours;
    double error = 0; // weighted squared distance of its pixels to its mean
    int axis = 0; // the channel with the widest weighted spread
};

// Weighted by pixel count. The list must not be empty, or the division would be zero by zero.
std::array<double, 3> meanOf(const std::vector<Colour>& colours)
{
    std::array<double, 3> sum{};
    double total = 0;
    for (const Colour& colour : colours) {
        for (int k = 0; k < 3; ++k)
            sum[k] += double(colour.c[k]) * double(colour.count);
        total += double(colour.count);
    }
    for (double& s : sum)
        s /= total;
    return sum;
}

// For one pixel each of (0, 0, 0) and (0, 8, 0) the green mean is 4, each weighted difference is
// 5, the error is 50 and the axis is 1.
void measure(Box& box)
{
    const auto mean = meanOf(box.colours);
    std::array<double, 3> spread{};
    box.error = 0;
    for (const Colour& colour : box.colours) {
        for (int k = 0; k < 3; ++k) {
            const double d = channelWeight[k] * (colour.c[k] - mean[k]);
            spread[k] += d * d * double(colour.count);
            box.error += d * d * double(colour.count);
        }
    }
    box.axis = int(std::ranges::max_element(spread) - spread.begin());
}

// Left squared, since it is only compared. A difference of 4 counts 16 in red, 25 in green and 9
// in blue.
double distance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = channelWeight[k] * (a[k] - b[k]);
        sum += d * d;
    }
    return sum;
}

// Reads palette[0] at once, so the palette must not be empty. A tie keeps the lower index.
int nearest(const std::array<int, 3>& colour, const std::vector<std::array<int, 3>>& palette)
{
    int best = 0;
    double bestDistance = distance(colour, palette[0]);
    for (int i = 1; std::cmp_less(i, palette.size()); ++i) {
        const double d = distance(colour, palette[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Starts with all colours in one box and keeps splitting until there are enough boxes or none is
// worth splitting, so it may return fewer than asked. Each box then yields its mean.
std::vector<std::array<int, 3>> medianCut(std::vector<Colour> colours, int entries)
{
    std::vector<Box> boxes(1);
    boxes[0].colours = std::move(colours);
    measure(boxes[0]);
    while (std::cmp_less(boxes.size(), entries)) {
        // Split the box that carries the most error; ties go to the first.
        int worst = -1;
        for (int i = 0; std::cmp_less(i, boxes.size()); ++i) {
            // A box with a single colour cannot be divided, so it is passed over.
            if (boxes[i].colours.size() > 1 && (worst < 0 || boxes[i].error > boxes[worst].error))
                worst = i;
        }
        if (worst < 0 || boxes[worst].error <= 0)
            break;
        Box& box = boxes[worst];
        const int axis = box.axis;
        std::ranges::sort(box.colours, [axis](const Colour& a, const Colour& b) {
            if (a.c[axis] != b.c[axis])
                return a.c[axis] < b.c[axis];
            // The sort is not stable; without this second key, colours level on the axis could
            // land on either side of the cut.
            return a.rgb() < b.rgb();
        });
        long total = 0;
        for (const Colour& colour : box.colours)
            total += colour.count;
        long seen = 0;
        // Cuts where half the pixels, not half the colours, have been seen. Counts 5, 1, 1, 1
        // total 8, and the first colour alone passes the half, so cut stays 1.
        std::size_t cut = 1;
        for (; cut < box.colours.size(); ++cut) {
            seen += box.colours[cut - 1].count;
            if (2 * seen >= total)
                break;
        }
        // Keeps the upper box from being empty: with counts 1, 1, 6 the loop runs out at 3, and
        // this brings it back to 2.
        cut = std::min(cut, box.colours.size() - 1);
        Box upper;
        upper.colours.assign(box.colours.begin() + long(cut), box.colours.end());
        box.colours.resize(cut);
        measure(box);
        measure(upper);
        // May move the boxes in memory, so the reference box must not be used after this.
        boxes.push_back(std::move(upper));
    }

    std::vector<std::array<int, 3>> palette;
    for (const Box& box : boxes) {
        const auto mean = meanOf(box.colours);
        palette.push_back({int(std::lround(mean[0])), int(std::lround(mean[1])), int(std::lround(mean[2]))});
    }
    return palette;
}

// Each round assigns every colour to its nearest entry, then moves the entries to the means of
// what they drew. Sums are gathered in full before any entry moves, so the order of colours does
// not sway the assignment.
void refine(const std::vector<Colour>& colours, std::vector<std::array<int, 3>>& palette, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
        for (const Colour& colour : colours) {
            auto& sum = sums[std::size_t(nearest(colour.c, palette))];
            for (int k = 0; k < 3; ++k)
                sum[k] += double(colour.c[k]) * double(colour.count);
            sum[3] += double(colour.count);
        }
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // An entry that drew no colour stays where it is, which also avoids dividing by zero.
            if (sums[i][3] > 0) {
                for (int k = 0; k < 3; ++k)
                    palette[i][k] = int(std::lround(sums[i][k] / sums[i][3]));
            }
        }
    }
}

// The opaque colours of the picture, the most frequent first.
std::vector<Colour> opaqueColours(const QImage& argb)
{
    std::unordered_map<QRgb, long> histogram;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Forcing the alpha to full makes pixels that differ only in opacity count as one
            // colour.
            if (qAlpha(line[x]) >= 128)
                ++histogram[line[x] | 0xff000000u];
        }
    }
    std::vector<Colour> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram)
        colours.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, count});
    // The map's order is an accident of hashing; the palette must not be.
    std::ranges::sort(colours, [](const Colour& a, const Colour& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return a.rgb() < b.rgb();
    });
    return colours;
}

// Each pixel as the index of its nearest palette entry, 0 where it is
// transparent.
QImage indexedOver(const QImage& argb, const std::vector<std::array<int, 3>>& palette)
{
    QImage result(argb.size(), QImage::Format_Indexed8);
    // Slot 0 is the transparent one, so palette entry i sits at index i + 1.
    QList<QRgb> table{qRgba(0, 0, 0, 0)};
    for (const auto& entry : palette)
        table.push_back(qRgb(entry[0], entry[1], entry[2]));
    result.setColorTable(table);

    // Remembers the answer for each colour, so the palette is searched once per distinct colour
    // instead of once per pixel.
    std::unordered_map<QRgb, uchar> chosen;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < 128) {
                out[x] = 0;
                continue;
            }
            const QRgb rgb = line[x] | 0xff000000u;
            auto found = chosen.find(rgb);
            if (found == chosen.end()) {
                const int index = 1 + nearest({qRed(rgb), qGreen(rgb), qBlue(rgb)}, palette);
                // Fits a byte: at most 255 entries plus the shift of one gives 255.
                found = chosen.emplace(rgb, uchar(index)).first;
            }
            out[x] = found->second;
        }
    }
    return result;
}

} // namespace

QImage PaletteQuantizer::quantize(const QImage& image, int maxColours)
{
    // Two is the least that leaves room for a colour beside the transparent slot; 256 is what a
    // byte index can reach.
    if (maxColours < 2 || maxColours > 256)
        throw std::invalid_argument("a palette holds 2 to 256 colours");
    // The scan lines are read as QRgb later, which needs this 32-bit layout with unmultiplied
    // colour.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const std::vector<Colour> colours = opaqueColours(argb);

    const int entries = maxColours - 1;
    std::vector<std::array<int, 3>> palette;
    // With few enough colours the palette is exact. A fully transparent picture also comes this
    // way, with an empty palette that is never searched, and so stays clear of medianCut().
    if (std::cmp_less_equal(colours.size(), entries)) {
        for (const Colour& colour : colours)
            palette.push_back(colour.c);
    } else {
        palette = medianCut(colours, entries);
        refine(colours, palette, 6);
    }
    return indexedOver(argb, palette);
}

} // namespace bramur
