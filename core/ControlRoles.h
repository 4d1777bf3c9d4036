// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Control.h"

namespace bramur {

// What each control is for. The rules, the tests and the window's parts
// speak of a control by its role; the window knows it by the designer's
// name on the right, which the layout and the handlers are drawn with.
inline constexpr Control scenePicture = Control::Image1;

// The slots the faces appear in: three windows of the house and the
// kiosk's, and the street before the house for the special figure.
inline constexpr Control houseMiddleSlot = Control::Image2;
inline constexpr Control houseTopLeftSlot = Control::Image3;
inline constexpr Control houseTopRightSlot = Control::Image4;
inline constexpr Control kioskSlot = Control::Image6;
inline constexpr Control specialSlot = Control::Image5;

inline constexpr Control scoreLabel = Control::Label1;
inline constexpr Control secondsLabel = Control::Label2;
inline constexpr Control scoreCaption = Control::Label3;
inline constexpr Control secondsCaption = Control::Label4;
inline constexpr Control countdownLabel = Control::Label5;
inline constexpr Control verdictLabel = Control::Label6;
inline constexpr Control bestScoreLabel = Control::Label7;

inline constexpr Control exitButton = Control::Button1;
inline constexpr Control startButton = Control::Button2;
inline constexpr Control pauseButton = Control::Button3;
inline constexpr Control stopButton = Control::Button4;

inline constexpr Control spawnTimer = Control::Timer1;
inline constexpr Control clockTimer = Control::Timer2;
inline constexpr Control countdownTimer = Control::Timer4;

} // namespace bramur
