// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

namespace bramur::test {

// Bytes the C runtime's allocator has handed out and not had back, as the
// platform's allocator counts them.
std::size_t heapInUse();

} // namespace bramur::test
