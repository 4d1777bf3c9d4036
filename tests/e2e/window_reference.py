# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""The window as it was first painted, whole, to tell what a later shot of
a smaller or scrolled window shows of it."""

from rect import Rect
from screenshot import Screenshot


class WindowReference:
    def __init__(self, shot: Screenshot, window: Rect):
        self.shot = shot
        self.window = window

    def shows_at(self, shot: Screenshot, view: Rect, dx: int, dy: int) -> bool:
        """Whether the view (window coordinates) shows the first paint moved
        up by dy and left by dx, pixel for pixel."""
        left, top = self.window.x + view.x, self.window.y + view.y
        return all(shot.raw_row(top + y, left, view.width)
                   == self.shot.raw_row(top + dy + y, left + dx, view.width)
                   for y in range(view.height))

    def offset_in(self, shot: Screenshot, view: Rect) -> tuple[int, int] | None:
        """How far the view is scrolled, or None when it shows something else."""
        left, top = self.window.x + view.x, self.window.y + view.y
        first_row = shot.raw_row(top, left, view.width)
        pixel_bytes = shot.bytes_per_pixel
        for dy in range(self.window.height - view.height + 1):
            line = self.shot.raw_row(top + dy, left, self.window.width - view.x)
            at = line.find(first_row)
            while at >= 0:
                dx = at // pixel_bytes
                if at % pixel_bytes == 0 and self.shows_at(shot, view, dx, dy):
                    return dx, dy
                at = line.find(first_row, at + 1)
        return None

    def changed_column(self, shot: Screenshot, x: int, height: int) -> bool:
        return any(shot.pixel(self.window.x + x, self.window.y + y)
                   != self.shot.pixel(self.window.x + x, self.window.y + y) for y in range(height))

    def changed_row(self, shot: Screenshot, y: int, width: int) -> bool:
        return not self.shows_at(shot, Rect(0, y, width, 1), 0, 0)
