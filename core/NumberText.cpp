// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "NumberText.h"

namespace bramur {

std::string numberText(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace bramur
