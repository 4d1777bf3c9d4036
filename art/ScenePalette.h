// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// Every colour of the street, by the thing it paints. Dusk sets the key:
// warm where the sunken sun or a lamp reaches, blue and dim elsewhere.
namespace bramur::scene::palette {

namespace sky {
inline constexpr QColor zenith(150, 166, 200), high(178, 178, 208), middle(214, 180, 190), low(244, 194, 160),
    horizon(252, 214, 156);
inline constexpr QColor cloudShadow(132, 124, 160), cloudLit(255, 222, 200);
} // namespace sky

// The street behind the kiosk and the next house down ours.
namespace distance {
inline constexpr QColor roofs(118, 118, 146), roofsDark(96, 96, 124);
inline constexpr QColor roofWindowLit(250, 200, 120), roofWindowDark(92, 92, 120);
inline constexpr QColor block(106, 108, 136), blockDark(78, 80, 106);
inline constexpr QColor windowLit(255, 206, 118), windowDark(58, 58, 80), curtainGlow(255, 236, 180, 160);
inline constexpr QColor shop(255, 214, 140), shopCounter(230, 170, 100), shopFascia(60, 40, 50);
} // namespace distance

namespace yard {
inline constexpr QColor asphaltTop(126, 125, 130), asphaltBottom(108, 108, 114);
inline constexpr QColor gritLight(142, 141, 146), gritDark(100, 100, 106);
inline constexpr QColor plasterTop(214, 196, 160), plasterBottom(226, 206, 166), plasterStain(160, 140, 110, 60);
inline constexpr QColor coping(120, 104, 96), bareBrick(168, 100, 76), crack(150, 130, 104), footing(130, 120, 110);
inline constexpr QColor pipe(120, 118, 116), pipeClamp(96, 94, 92), pipeShoe(110, 108, 106);
inline constexpr QColor windowSurround(206, 190, 158), windowPane(56, 52, 64), windowBar(200, 190, 170),
    windowSill(180, 166, 140);
} // namespace yard

namespace street {
inline constexpr QColor slabNear(176, 170, 162), slabFar(150, 146, 142), slabJoint(118, 112, 108);
inline constexpr QColor kerb(128, 124, 122), kerbEdge(176, 172, 166);
inline constexpr QColor roadNear(58, 58, 66), roadFar(38, 38, 44), gritLight(78, 78, 86), gritDark(30, 30, 34);
inline constexpr QColor laneMark(170, 168, 150, 120);
inline constexpr QColor puddleMiddle(236, 200, 170, 190), puddleSky(160, 150, 176, 150), puddleRim(90, 90, 110, 0);
inline constexpr QColor lampInPuddle(255, 226, 170, 170);
} // namespace street

// The brick house, its roof and its door.
namespace house {
inline constexpr QColor mortar(150, 120, 104), brick(162, 82, 58), paleBrick(196, 120, 90);
inline constexpr QColor eveningWarm(255, 200, 150, 40), eveningCool(40, 30, 60, 70);
inline constexpr QColor ironTop(82, 96, 100), ironBottom(56, 66, 72), roofSeam(40, 48, 54), ridge(40, 44, 50);
inline constexpr QColor chimney(146, 72, 54), chimneyCap(112, 54, 44), smoke(226, 222, 230), aerial(40, 40, 48);
inline constexpr QColor cornice(206, 190, 166), corniceShadow(150, 132, 116), stoneBand(196, 180, 156),
    quoin(214, 202, 182);
inline constexpr QColor plinth(116, 112, 110), plinthTop(150, 146, 142);
inline constexpr QColor number(40, 80, 160);
inline constexpr QColor doorSurround(206, 194, 172), hall(24, 22, 28);
inline constexpr QColor doorLeaf(140, 196, 230), doorLeafEdge(60, 90, 120), doorPanel(110, 166, 204);
inline constexpr QColor stepTread(170, 166, 160), stepRiser(128, 124, 120);
} // namespace house

// The house's windows and what can be made out inside them.
namespace window {
inline constexpr QColor lintel(138, 62, 46), keystone(218, 206, 184), reveal(150, 104, 86), revealFoot(104, 66, 56);
inline constexpr QColor roomTop(18, 16, 24), roomMiddle(28, 22, 30), roomBottom(46, 34, 36);
inline constexpr QColor frame(226, 222, 212), sill(206, 194, 176), sillShadow(96, 70, 62), rainStain(60, 40, 40, 70);
inline constexpr QColor bars(34, 30, 34);
inline constexpr QColor curtain(58, 34, 44), pelmet(36, 24, 32), plantCurtain(50, 34, 44);
inline constexpr QColor casementGlass(34, 30, 40), casementFrame(120, 116, 112), farWall(70, 60, 70);
inline constexpr QColor pot(120, 66, 44), leaves(54, 96, 58);
inline constexpr QColor cat(12, 10, 14), catEyes(190, 210, 90);
} // namespace window

// Round the big shapes, as in the faces, so that the street and the people
// in it belong to one drawing.
inline constexpr QColor ink(52, 30, 26);

// The bread kiosk: painted sheet metal, a red and cream awning.
namespace kiosk {
inline constexpr QColor body(118, 144, 128), bodyDark(84, 106, 94), bodyLight(150, 176, 158), seam(70, 90, 80);
inline constexpr QColor shadow(40, 40, 50, 90), rust(140, 84, 50, 110);
inline constexpr QColor roofLip(54, 64, 62), roofSlab(70, 84, 80), roofEdge(96, 112, 106);
inline constexpr QColor signBoard(250, 240, 214), signBorder(150, 40, 30), lettering(196, 36, 28);
inline constexpr QColor priceList(240, 236, 222), priceListCurl(200, 194, 178), priceListWriting(90, 86, 96);
inline constexpr QColor windowSurround(210, 220, 210), hatchTop(26, 22, 26), hatchBottom(46, 38, 40);
inline constexpr QColor counter(176, 182, 176), counterShadow(96, 104, 100);
inline constexpr QColor awningCream(244, 238, 224), awningRed(204, 48, 40), awningShadow(0, 0, 0, 40);
inline constexpr QColor rivet(160, 184, 168), rivetShade(64, 80, 72);
} // namespace kiosk

namespace lamp {
inline constexpr QColor glowCore(255, 226, 160, 170), glow(255, 200, 120, 60), glowRim(255, 190, 120, 0);
inline constexpr QColor pool(255, 220, 150, 90), iron(44, 44, 52), bulb(255, 240, 190);
} // namespace lamp

} // namespace bramur::scene::palette
