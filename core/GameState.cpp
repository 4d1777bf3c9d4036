// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "GameState.h"

namespace bramur {

GameState gameState;

} // namespace bramur
