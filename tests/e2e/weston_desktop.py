"""The X screen when weston's X11 back end fills it."""

from desktop import LEFT_BUTTON, Desktop

# On weston's panel, which no window covers.
POINTER_REST = (600, 8)


class WestonDesktop(Desktop):
    """Weston draws the pointer into the output, and so into the screen the
    stories read: after each click it goes back to rest on the panel."""

    def click(self, x: int, y: int, button: str = LEFT_BUTTON) -> None:
        super().click(x, y, button)
        self.rest_pointer()

    def rest_pointer(self) -> None:
        self._xdotool("mousemove", *map(str, POINTER_REST))
