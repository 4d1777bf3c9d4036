"""A private X server for one measuring run."""

import os
import subprocess
import tempfile

SCREEN = "1024x768x24"


class VirtualDisplay:
    """Xvfb on the first free display number, with a black root so that a
    window that is not painted yet cannot pass for one that is."""

    def __init__(self):
        self.server = None
        self.name = None
        self.runtime_dir = tempfile.TemporaryDirectory(prefix="bramur-measure-")
        os.chmod(self.runtime_dir.name, 0o700)

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp", "-br", "-noreset", "-dumbSched"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        self.server.terminate()
        self.server.wait()
        self.runtime_dir.cleanup()

    def environment(self):
        """The environment a program on this display gets."""
        env = dict(os.environ)
        env.update(DISPLAY=self.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime_dir.name)
        return env
