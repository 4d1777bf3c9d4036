"""A window manager on a story's X server, Openbox: it frames the game's
window and passes on a close request the way a desktop does."""

import subprocess
from pathlib import Path

from child_process import dies_with_parent
from waiting import wait_for
from x_server import XServer

START_SECONDS = 20
STOP_SECONDS = 5
TOOL_SECONDS = 30


class WindowManager:
    def __init__(self, server: XServer, home: Path):
        # Its settings and caches go to a home of its own, not root's.
        self.environment = dict(server.environment(), HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                                XDG_CACHE_HOME=str(home / "cache"))
        self.log_path = home / "openbox.log"
        self.process: subprocess.Popen | None = None

    def start(self) -> None:
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(["openbox", "--sm-disable"], env=self.environment,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                            preexec_fn=dies_with_parent)
        wait_for(self._managing, START_SECONDS, "the window manager to take the screen")

    def close(self, window: str) -> None:
        """Asks the window manager to close the window, as its close box does."""
        subprocess.run(["wmctrl", "-i", "-c", window], env=self.environment, check=True, timeout=TOOL_SECONDS)

    def stop(self) -> None:
        if self.process is None:
            return
        process, self.process = self.process, None
        process.terminate()
        try:
            process.wait(STOP_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def _managing(self) -> bool:
        if self.process.poll() is not None:
            raise RuntimeError(f"openbox ended with {self.process.returncode}:\n{self.log_path.read_text()}")
        # An EWMH window manager names its check window on the root.
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.environment,
                              capture_output=True, text=True, timeout=TOOL_SECONDS).stdout
        return "window id" in root
