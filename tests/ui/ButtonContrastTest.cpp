// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

// The buttons' captions as a player reads them under the desktop's colour
// scheme: each measured from the pixels drawn, caption against face.
#include "ContrastRatio.h"
#include "ControlTable.h"
#include "GameState.h"
#include "TButton.h"
#include "TForm1.h"

#include <QApplication>
#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace bramur::test {
namespace {

struct ContrastCase {
    QColor first;
    QColor second;
    double ratio;
};

// Values WCAG's own examples and the common checkers give.
TEST(ContrastRatio, FollowsTheWcagFormula)
{
    const auto cases = std::to_array<ContrastCase>({
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x42, 0x42, 0x45), Qt::black, 2.10},
        {QColor(0x12, 0x60, 0x8a), QColor(0x12, 0x60, 0x8a), 1.0},
    });
    for (const ContrastCase& c : cases)
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.01)
            << c.first.name().toStdString() << " on " << c.second.name().toStdString();
}

// The colours a scheme gives the roles a button and the window are drawn with.
struct Scheme {
    const char* name;
    QColor window;
    QColor windowText;
    QColor button;
    QColor buttonText;
    QColor base;
};

QPalette paletteOf(const Scheme& scheme)
{
    if (!scheme.window.isValid())
        return QApplication::style()->standardPalette();
    QPalette palette(scheme.button, scheme.window);
    palette.setColor(QPalette::WindowText, scheme.windowText);
    palette.setColor(QPalette::ButtonText, scheme.buttonText);
    palette.setColor(QPalette::Text, scheme.windowText);
    palette.setColor(QPalette::Base, scheme.base);
    return palette;
}

void PrintTo(const Scheme& scheme, std::ostream* out)
{
    *out << scheme.name;
}

const auto schemes = std::to_array<Scheme>({
    {"LightDefault", {}, {}, {}, {}, {}},
    // qt6ct's "darker" colour scheme, as its scheme file gives it.
    {"Qt6ctDarker", QColor(0x22, 0x20, 0x20), Qt::white, QColor(0x42, 0x42, 0x45), Qt::white, QColor(0x3d, 0x3d, 0x3d)},
    {"Dark", QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1), QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1),
        QColor(0x23, 0x26, 0x29)},
    {"HighContrast", Qt::black, Qt::white, Qt::black, QColor(0xff, 0xff, 0x00), Qt::black},
});

// The application's colours for the length of a test, as a desktop sets
// them. A window on show takes a change of them through its event queue.
class ColourScheme {
public:
    explicit ColourScheme(const QPalette& palette)
        : saved(QApplication::palette())
    {
        apply(palette);
    }
    ~ColourScheme() { apply(saved); }
    ColourScheme(const ColourScheme&) = delete;
    ColourScheme& operator=(const ColourScheme&) = delete;

private:
    static void apply(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

    QPalette saved;
};

struct Lettering {
    QRgb face;
    QRgb caption;
};

QImage grabbed(TButton& button)
{
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

template <typename Key>
Key mostCommon(const std::map<Key, int>& counts)
{
    return std::ranges::max_element(counts, {}, &std::map<Key, int>::value_type::second)->first;
}

// The caption's glyphs are the pixels that change when the button is drawn
// again without its caption; the frame, the bevel and the focus mark stay.
// The caption's colour is the one most of them share, and the face the one
// most of them have without the caption: both where the lettering is read.
Lettering letteringOf(TButton& button)
{
    const QImage lettered = grabbed(button);
    const QString caption = button.text();
    button.setText({});
    const QImage bare = grabbed(button);
    button.setText(caption);
    EXPECT_EQ(lettered.size(), bare.size());
    std::map<QRgb, int> glyphCounts;
    std::map<QRgb, int> faceCounts;
    for (int y = 0; y < std::min(lettered.height(), bare.height()); ++y) {
        for (int x = 0; x < std::min(lettered.width(), bare.width()); ++x) {
            if (lettered.pixel(x, y) == bare.pixel(x, y))
                continue;
            ++glyphCounts[lettered.pixel(x, y)];
            ++faceCounts[bare.pixel(x, y)];
        }
    }
    if (glyphCounts.empty()) {
        ADD_FAILURE() << "no glyph drawn for " << caption.toStdString();
        return {};
    }
    return {mostCommon(faceCounts), mostCommon(glyphCounts)};
}

class ButtonCaptions : public ::testing::TestWithParam<Scheme> {};

TEST_P(ButtonCaptions, StandOffTheirFacesEnoughToRead)
{
    const ColourScheme scheme(paletteOf(GetParam()));
    GameState state{};
    TForm1 form(state, [](const QString&) {});
    for (Control control : tabOrder) {
        SCOPED_TRACE(controlName(control));
        const Lettering lettering = letteringOf(*form.button(control));
        EXPECT_GE(contrastRatio(QColor(lettering.caption), QColor(lettering.face)), readableContrast)
            << QColor(lettering.caption).name().toStdString() << " on " << QColor(lettering.face).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, ButtonCaptions, ::testing::ValuesIn(schemes),
    [](const auto& info) { return std::string(info.param.name); });

// Where black reads, the stop button keeps the black caption it was laid out
// with, while the others take the desktop's colour.
TEST(StopButtonCaption, IsBlackOnALightFace)
{
    const Scheme& light = schemes[0];
    const Scheme bluishText{
        "LightWithBlueText", QColor(0xef, 0xef, 0xef), Qt::darkBlue, QColor(0xef, 0xef, 0xef), Qt::darkBlue, Qt::white};
    for (const Scheme& lightScheme : {light, bluishText}) {
        SCOPED_TRACE(lightScheme.name);
        const ColourScheme scheme(paletteOf(lightScheme));
        GameState state{};
        TForm1 form(state, [](const QString&) {});
        EXPECT_EQ(letteringOf(*form.button(stopButton)).caption, qRgb(0, 0, 0));
        EXPECT_EQ(QColor(letteringOf(*form.button(startButton)).caption),
            QApplication::palette().color(QPalette::ButtonText));
    }
}

// A player who turns the desktop dark while the game runs can still read it.
TEST(StopButtonCaption, FollowsAChangeOfSchemeWhileTheWindowIsUp)
{
    GameState state{};
    TForm1 form(state, [](const QString&) {});
    form.show();
    TButton& stop = *form.button(stopButton);
    ASSERT_EQ(letteringOf(stop).caption, qRgb(0, 0, 0));
    {
        const ColourScheme dark(paletteOf(schemes[1]));
        const Lettering lettering = letteringOf(stop);
        EXPECT_EQ(lettering.face, letteringOf(*form.button(pauseButton)).face)
            << "the desktop's face, as its neighbour";
        EXPECT_GE(contrastRatio(QColor(lettering.caption), QColor(lettering.face)), readableContrast);
    }
    EXPECT_EQ(letteringOf(stop).caption, qRgb(0, 0, 0)) << "black again once the light scheme is back";
}

} // namespace
} // namespace bramur::test
