// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ControlTable.h"
#include "SpawnTable.h"

#include <QImage>

namespace bramur::face {

// Each picture is painted at the size of the slot it shows in.
inline constexpr Rect faceSlot = placeOf(ordinarySlots.front());
inline constexpr Rect figureSlot = placeOf(specialSlot);

// The faces and the girl, each painted in a file of its own; FacePainter
// hands them out.
QImage paintCapMan();
QImage paintProfileMan();
QImage paintBalaclavaMan();
QImage paintStubblyMan();
QImage paintGirl(bool turned);

} // namespace bramur::face
