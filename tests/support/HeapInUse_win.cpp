// SPDX-FileCopyrightText: 2026 The Брамур developers
//
// SPDX-License-Identifier: MIT

#include "HeapInUse.h"

#include <malloc.h>

namespace bramur::test {

// The runtime keeps no running total, so its heap is walked block by block.
std::size_t heapInUse()
{
    std::size_t used = 0;
    _HEAPINFO block{};
    while (_heapwalk(&block) == _HEAPOK) {
        if (block._useflag == _USEDENTRY)
            used += block._size;
    }
    return used;
}

} // namespace bramur::test
