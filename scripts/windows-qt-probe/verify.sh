# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# Run by scripts/windows-qt in its root, in a folder with the probe's
# source: checks the Qt for Windows installed in $PREFIX, built with the
# compilers for $TRIPLET, and fails on anything amiss.
for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
    plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll plugins/imageformats/qjpeg.dll \
    plugins/styles/qmodernwindowsstyle.dll lib/cmake/Qt6/qt.toolchain.cmake; do
    [ -f "$PREFIX/$file" ] || { echo "scripts/windows-qt: $PREFIX/$file is missing" >&2; exit 1; }
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake" >build.log 2>&1 &&
    cmake --build build >>build.log 2>&1 || { tail -n 40 build.log >&2; exit 1; }
$TRIPLET-objdump -p build/windows_qt_probe.exe >headers.txt
grep -q "^Magic[[:space:]]*020b" headers.txt &&
    grep -q "^Subsystem[[:space:]]*00000002" headers.txt &&
    grep -q "DLL Name: Qt6Widgets.dll" headers.txt ||
    { echo "scripts/windows-qt: the probe is not a PE32+ GUI program importing Qt6Widgets.dll" >&2; exit 1; }

# The folder as a zip of the game would hold it.
mkdir -p shipped/platforms shipped/imageformats shipped/styles
cp build/windows_qt_probe.exe "$PREFIX"/bin/Qt6Core.dll "$PREFIX"/bin/Qt6Gui.dll "$PREFIX"/bin/Qt6Widgets.dll \
    /usr/$TRIPLET/lib/zlib1.dll /usr/$TRIPLET/lib/libwinpthread-1.dll \
    /usr/lib/gcc/$TRIPLET/*-posix/libstdc++-6.dll /usr/lib/gcc/$TRIPLET/*-posix/libgcc_s_seh-1.dll shipped/
cp "$PREFIX"/plugins/platforms/qwindows.dll "$PREFIX"/plugins/platforms/qoffscreen.dll shipped/platforms/
cp "$PREFIX"/plugins/imageformats/qjpeg.dll shipped/imageformats/
cp "$PREFIX"/plugins/styles/qmodernwindowsstyle.dll shipped/styles/

# Wine runs with no display, on its null driver, where the windows
# platform plugin starts as well: on Xvfb both Wine's first start and the
# probe's window wait for ever. A timeout ends a run that waits for an
# answer to a message box.
export WINEPREFIX=/tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
timeout 300 sh -c '/usr/lib/wine/wine64 wineboot --init && /usr/lib/wine/wineserver64 -w' >wine.log 2>&1 || {
    tail -n 20 wine.log >&2
    echo "scripts/windows-qt: Wine could not make its prefix" >&2
    exit 1
}
status=0
timeout 120 /usr/lib/wine/wine64 shipped/windows_qt_probe.exe windows >>wine.log 2>&1 || status=$?
timeout 60 /usr/lib/wine/wineserver64 -k || true
if [ "$status" -ne 0 ]; then
    tail -n 20 wine.log >&2
    echo "scripts/windows-qt: the probe exited with $status under Wine" >&2
    exit 1
fi
