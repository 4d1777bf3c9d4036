# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

"""Reading pixels back from the X server, as any other client would, and
fast enough to poll: a screenshot through xwd takes a process."""

import ctypes
import ctypes.util
import os

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


class _XImage(ctypes.Structure):
    # Only the leading fields are read; the rest stay Xlib's business.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def _xlib():
    path = ctypes.util.find_library("X11")
    if not path:
        raise RuntimeError("libX11 is missing")
    lib = ctypes.CDLL(path)
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XGetImage.restype = ctypes.POINTER(_XImage)
    lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    return lib


class XScreen:
    """The root window's pixels in rectangles given relative to an origin
    (the game's client area), as raw rows. A small rectangle takes about a
    tenth of a millisecond, so it can be polled."""

    def __init__(self, environment: dict[str, str], origin: tuple[int, int] = (0, 0)):
        self.xlib = _xlib()
        # Xlib finds the server's cookie through XAUTHORITY as it connects.
        os.environ["XAUTHORITY"] = environment["XAUTHORITY"]
        display_name = environment["DISPLAY"]
        self.display = self.xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display_name)
        self.root = self.xlib.XDefaultRootWindow(self.display)
        self.origin = origin

    def close(self):
        self.xlib.XCloseDisplay(self.display)

    def grab(self, rect):
        x, y, width, height = rect
        image = self.xlib.XGetImage(self.display, self.root, self.origin[0] + x, self.origin[1] + y,
                                    width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            contents = image.contents
            return ctypes.string_at(contents.data, contents.bytes_per_line * contents.height)
        finally:
            self.xlib.XDestroyImage(image)
