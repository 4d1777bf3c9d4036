// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace bramur::face {

// One colour as a rounded shape wears it: light where the light falls,
// its own colour in the middle, dark where it turns away.
struct Shades {
    // lit() puts light at the centre of the highlight, base at 45 percent of its radius and dark
    // at the rim. Code that wants a flat tone picks one member, as the stubbly man's brows do with
    // grey.base.
    QColor light, base, dark;
};

// Every colour of the faces, by the person and the thing it paints.
namespace palette {

// The default colour of FaceSheet's outlines and lines. finish() also passes it to the cutout, so
// a change here reaches further than the strokes.
inline constexpr QColor ink(34, 24, 32);
// The unlit room behind the windows, that a body fades into.
inline constexpr QColor room(14, 10, 18);
// A fourth number is alpha. pupil() lays catchLight over the iris, and 230 of 255 lets about a
// tenth of the iris show through.
inline constexpr QColor eyeWhite(250, 248, 240), iris(40, 30, 34), catchLight(255, 255, 255, 230);

// f1
namespace cap_man {
// The triples fill light, base and dark in that order; swapping the outer two would turn the
// lighting inside out.
inline constexpr Shades skin{{186, 214, 246}, {132, 172, 222}, {78, 114, 170}};
inline constexpr Shades jacket{{92, 104, 128}, {62, 70, 92}, {36, 40, 56}};
inline constexpr QColor jacketSeam(24, 26, 36);
inline constexpr Shades ear{{255, 178, 96}, {240, 128, 36}, {186, 82, 20}};
inline constexpr QColor earFold(160, 64, 14);
// An alpha of 110 covers about 43 percent, so underCap tints what lies beneath it, while brows is
// opaque.
inline constexpr QColor underCap(60, 90, 150, 110), brows(38, 34, 48);
inline constexpr Shades nose{{170, 200, 240}, {112, 150, 204}, {70, 100, 156}};
inline constexpr QColor noseShine(255, 255, 255, 170);
inline constexpr Shades cap{{255, 238, 120}, {246, 200, 30}, {190, 132, 18}};
inline constexpr QColor underPeak(170, 110, 10, 150), capShine(255, 255, 210, 150);
} // namespace cap_man

// f2
namespace profile_man {
inline constexpr Shades skin{{255, 218, 186}, {242, 182, 140}, {206, 128, 92}};
inline constexpr Shades shirt{{190, 110, 220}, {132, 62, 170}, {74, 30, 104}};
inline constexpr QColor collar(246, 240, 250);
// Both shades go over the skin's gradient, which has to show through them. They overlap at the
// lower jaw, where the two alphas add up to a deeper tone.
inline constexpr QColor jawShade(190, 112, 80, 130), neckShade(170, 96, 70, 140), noseShine(255, 240, 226, 170);
// The dark tone also draws the strands in the quiff and, darkened further, the eyebrow, so
// changing it alters all three.
inline constexpr Shades hair{{150, 236, 110}, {48, 184, 74}, {20, 110, 52}};
// The front highlight uses this alpha of 180; the second one swaps in 150 to look weaker.
inline constexpr QColor hairShine(220, 255, 190, 180);
inline constexpr Shades lens{{96, 104, 130}, {30, 32, 44}, {8, 8, 12}};
// The fainter glint also gets the thinner line, 0.7 against 1.0.
inline constexpr QColor glassesArm(20, 20, 26), lensGlint(230, 240, 255, 220), lensGlintFaint(200, 220, 255, 150);
} // namespace profile_man

// f5
namespace balaclava_man {
inline constexpr Shades wool{{196, 200, 206}, {142, 146, 154}, {86, 90, 100}};
inline constexpr QColor rib(70, 74, 84, 90), woolShade(60, 64, 74, 90), woolShine(230, 234, 240, 110);
inline constexpr Shades jacket{{168, 112, 70}, {122, 74, 42}, {70, 40, 22}};
inline constexpr QColor lapel(98, 58, 32), zip(200, 190, 160);
inline constexpr QColor skin(228, 168, 130), underBrow(150, 90, 70, 170), mouthSkin(214, 150, 116), lips(176, 70, 70);
inline constexpr QColor cigarette(246, 240, 226), ember(232, 120, 40), emberGlow(255, 210, 90);
} // namespace balaclava_man

// f4
namespace stubbly_man {
inline constexpr Shades skin{{255, 228, 200}, {244, 196, 156}, {212, 144, 106}};
// The stubble dots are translucent and scattered at random, so dots that happen to overlap come
// out darker.
inline constexpr QColor cheekShade(196, 126, 92, 110), stubble(70, 60, 72, 190), baldShine(255, 246, 230, 130);
// vestShade must stay translucent, because it is painted after the stripes and would otherwise
// hide them.
inline constexpr QColor vest(244, 244, 248), vestStripe(40, 70, 160), vestShade(30, 30, 60, 90);
// The tufts wear all three tones, the brows only base, and the loose hairs on top only dark.
inline constexpr Shades grey{{236, 238, 242}, {200, 202, 208}, {128, 130, 138}};
inline constexpr QColor mouth(110, 30, 36), tongue(220, 92, 100), teeth(255, 252, 236);
inline constexpr Shades nose{{255, 150, 130}, {226, 62, 52}, {150, 24, 30}};
// At alpha 70 the blush covers about 27 percent, enough to warm the cheek without hiding the
// stubble under it.
inline constexpr QColor noseShine(255, 236, 226, 220), blush(240, 110, 100, 70);
} // namespace stubbly_man

// f3 and f3b: once she has turned, her skin goes grey and cold.
namespace girl {
inline constexpr Shades skin{{255, 236, 216}, {248, 212, 182}, {226, 164, 132}};
// Every channel is lower than its counterpart in skin, and the dark tone has equal green and blue,
// which takes the warmth out of the shadows.
inline constexpr Shades turnedSkin{{244, 226, 214}, {226, 196, 176}, {168, 120, 120}};
inline constexpr Shades hair{{255, 246, 160}, {248, 212, 56}, {200, 150, 24}};
inline constexpr QColor hairShine(255, 255, 220, 170);
inline constexpr Shades bow{{255, 132, 118}, {222, 34, 38}, {150, 16, 24}};
inline constexpr QColor bowShine(255, 190, 180);
inline constexpr QColor sock(250, 250, 246), shoeShine(255, 230, 200, 120);
inline constexpr Shades shoe{{176, 112, 64}, {122, 72, 36}, {70, 38, 18}};
inline constexpr Shades skirt{{255, 196, 110}, {248, 142, 40}, {196, 88, 20}};
inline constexpr QColor frill(244, 120, 168), frillEdge(170, 60, 100), skirtDot(255, 222, 150);
inline constexpr Shades bodice{{255, 190, 214}, {244, 128, 170}, {196, 72, 120}};
inline constexpr QColor blouseCollar(255, 250, 250);
inline constexpr QColor stem(70, 160, 60), leaf(90, 180, 70), petal(255, 220, 40), flowerHeart(236, 120, 30),
    flowerHeartShine(255, 230, 160);
inline constexpr QColor eye(60, 40, 36), eyeShine(255, 255, 255, 200), cheek(250, 120, 130, 130), mouth(220, 70, 80);
inline constexpr QColor knifeHandle(116, 62, 30), knifeGuard(56, 56, 64), knifeEdgeShine(255, 255, 255, 230);
inline constexpr Shades blade{{252, 254, 255}, {200, 208, 218}, {104, 112, 126}};
// gloom covers only about a fifth at alpha 50, whereas the socket and glow colours are opaque.
inline constexpr QColor gloom(90, 40, 90, 50), eyeSocket(40, 10, 16), eyeGlow(255, 40, 24), eyeGlowCore(255, 230, 120);
inline constexpr QColor scowl(120, 80, 20), grin(70, 8, 18), fangs(255, 252, 236);
} // namespace girl

} // namespace palette

} // namespace bramur::face
