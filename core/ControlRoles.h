#pragma once

#include "Control.h"

namespace bramur {

// What the rules use each control for; the window knows them by the names
// on the left.
inline constexpr Control spawnTimer = Control::Timer1;
inline constexpr Control clockTimer = Control::Timer2;
inline constexpr Control countdownTimer = Control::Timer4;

inline constexpr Control scoreLabel = Control::Label1;
inline constexpr Control secondsLabel = Control::Label2;
inline constexpr Control countdownLabel = Control::Label5;
inline constexpr Control verdictLabel = Control::Label6;
inline constexpr Control bestScoreLabel = Control::Label7;

} // namespace bramur
