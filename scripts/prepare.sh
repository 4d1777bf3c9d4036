# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# Shared by ./play and ./check: install what is missing, then configure and
# build. Sourced, not run.

# Packages the game needs to build and run; qt6-wayland lets it run as a
# native client of a Wayland desktop rather than through XWayland.
play_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev zlib1g-dev
    fonts-liberation2 fonts-roboto-unhinted
    qt6-wayland
)

# What the tests need on top.
check_packages=(
    libgtest-dev libgmock-dev
)
# The style checks (scripts/check-style): the C++'s layout and clang-tidy's
# checks, and the Python's.
style_packages=(clang-format clang-tidy flake8)
# The end-to-end tests: a real X server, real input, the screen read back.
# openbox and wmctrl: the stories that need a window manager's frame and close requests.
# qt6ct: a desktop's dark colour scheme, as Qt applications are given it.
# weston (with weston-screenshooter) and qt6-wayland: the stories on Wayland.
# fonts-dejavu-core: the desktop's default sans-serif, in which Qt writes
# the error box the stories read; without it fontconfig falls back to a
# font whose slashes tesseract takes for quotes.
e2e_packages=(python3 xvfb xauth xdotool x11-apps x11-utils tesseract-ocr tesseract-ocr-rus tesseract-ocr-eng
    openbox wmctrl weston qt6-wayland qt6ct fonts-dejavu-core)
# The accessibility story: a session bus, the accessibility bus and its
# registry, and a screen reader's Python bindings.
a11y_packages=(dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
# The sanitizer build and the fuzzer; llvm brings llvm-symbolizer, with which
# the sanitizers name the functions in their reports and the leak
# suppressions find theirs, and the tools of scripts/fuzz-coverage.
hardening_packages=(clang libclang-rt-dev llvm imagemagick)
# The benchmarks, and what bench/measure.py runs them under.
bench_packages=(libbenchmark-dev xvfb xauth xdotool x11-utils strace python3 libx11-6)
# The art painter, which writes the scalable icon with Qt's SVG module.
art_packages=(qt6-svg-dev)
# Building the Debian package (dpkg-shlibdeps reads the program with file),
# checking it and the installed files, and gio to start its menu entry in
# the package's story, which runs on the end-to-end tests' X server and
# window manager. rpm builds, lists and installs the RPM (cpio unpacks it),
# rpmlint checks it; hardening-check comes with devscripts; appstream-compose
# makes a software centre's catalogue, reading the scalable icon through
# gdk-pixbuf's SVG loader (librsvg2-common), and writes its icons as JPEG XL
# since AppStream 1.2, which djxl (libjxl-tools) reads back, as Debian's
# ImageMagick cannot on any release, and ImageMagick reads the PNG icons;
# reuse reads the licences; git lists the files the source tarball holds,
# and xz packs it.
package_packages=(dpkg-dev file lintian desktop-file-utils appstream man-db libglib2.0-bin
    rpm rpmlint cpio devscripts appstream-compose librsvg2-common libjxl-tools imagemagick reuse git xz-utils)
# scripts/release on top: reprotest builds the package twice in two worlds,
# faketime sets its clock, disorderfs its order of files, sudo its user,
# and diffoscope tells what differs.
release_packages=(reprotest faketime disorderfs sudo diffoscope-minimal)
# And what the script calls itself: localedef, in locales, makes the other
# builds' locale, and git lists the files of the commit it releases.
release_packages+=(locales git)

# Fresh Debian roots to check and install in (scripts/debian-root.sh).
root_packages=(mmdebstrap)

# The arm64 build (scripts/check-arm64), in a root of its own whose dpkg
# takes arm64 as a foreign architecture: the build machine's cross
# compilers, Qt's tools and the emulator, and beside them the :arm64
# development packages the game and its tests link with. Qt's tools find
# themselves through the build machine's own qt6-base-dev. The game, the
# loader and the fuzzer's seeds are built for the build machine too, to
# compare with (g++ and the development packages, imagemagick), and both
# games are played on an X server (the end-to-end stories' packages that
# the emulated story needs).
arm64_packages=(cmake ninja-build pkg-config crossbuild-essential-arm64 qemu-user-static
    qt6-base-dev qt6-base-dev-tools fonts-liberation2 fonts-roboto-unhinted
    g++ zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev imagemagick
    python3 xvfb xauth xdotool x11-apps x11-utils tesseract-ocr tesseract-ocr-rus tesseract-ocr-eng)
arm64_libraries=(qt6-base-dev qt6-svg-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev)
# The arm64 packages of a release (scripts/release-arm64): the game alone,
# packed with dpkg-dev, whose dpkg-shlibdeps reads the program with file.
arm64_release_packages=(cmake ninja-build pkg-config crossbuild-essential-arm64 qemu-user-static
    qt6-base-dev qt6-base-dev-tools dpkg-dev file)
arm64_release_libraries=(qt6-base-dev zlib1g-dev)
# Qt for WebAssembly (scripts/web-qt), in a root of Debian 13 "trixie": its
# emscripten, Qt's host tools of the version of the qt6-base source built
# (qt6-base-dev holds their CMake files), dpkg-dev for apt-get source, and
# Chromium with python3's web server to load the probe's page.
web_qt_packages=(emscripten qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev python3 chromium)
# The game's web build (scripts/build-web), in a trixie root of its own:
# what builds against that Qt, the desktop's two caption fonts to embed and
# fontTools to cut them to the letters the page shows,
# g++ for the facts program built for the build machine, GoogleTest's
# source to cross-build the core suite, node to run it, and Chromium with
# python3's web server to load the page, brotli to size it as served. The
# page's stories (scripts/check-web) take playwright-core from npm, and drive
# that Chromium.
web_packages=(emscripten qt6-base-dev qt6-base-dev-tools cmake ninja-build python3 chromium
    fonts-liberation2 fonts-roboto-unhinted python3-fonttools g++ googletest nodejs brotli npm)

# Qt for Windows (scripts/windows-qt), in a Debian 13 root of its own:
# apt-get source needs dpkg-dev to unpack qt6-base; Debian's MinGW-w64
# compilers of the posix thread model, zlib for Windows and the root's own
# Qt tools (moc, rcc, uic) build it. A small program built against the
# result is run by Wine, 64-bit alone, with no display.
windows_qt_packages=(dpkg-dev xz-utils cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
    qt6-base-dev qt6-base-dev-tools wine64)

# The game for Windows (scripts/check-windows), in a Debian 13 root of its
# own: the compilers and Qt tools that built Qt for Windows, and Wine to run
# what they build, 64-bit alone.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
    qt6-base-dev qt6-base-dev-tools wine64)
# Python's pefile, to read the program file's defences and resources.
windows_packages+=(python3 python3-pefile)
# The two fonts the portable folder brings for a Windows without Arial, with
# their licences; DejaVu and fontTools for the check that a caption is
# lettered in them there, and in Arial where it is.
windows_packages+=(fonts-liberation fonts-roboto-unhinted fonts-dejavu-core python3-fonttools)
# GoogleTest's source, cross-built with the tests; and the root's own
# compiler and zlib, for the loader built for the root itself to compare with.
windows_packages+=(googletest g++ zlib1g-dev)
# The stories of the Windows game under Wine, on the stories' own X server;
# ImageMagick's import sees Wine's message boxes, which xwd leaves black.
windows_packages+=(xvfb xauth xdotool x11-apps x11-utils tesseract-ocr tesseract-ocr-rus tesseract-ocr-eng
    openbox wmctrl imagemagick)
# The Windows artefacts of a release (scripts/release-windows), made in that
# root: the zip and the installer made with NSIS; its check plays the
# installed game with the stories' X server and tools above.
windows_release_packages=(zip nsis)
# Measuring the Windows game under Wine on a private X server
# (scripts/check-windows --bench).
windows_bench_packages=(xvfb xauth xdotool x11-utils strace python3 libx11-6)

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures the build folder of one of CMakePresets.json's presets (play,
# check, play-path, sanitized, fuzz), with the given extra options, such as
# -B for another folder; warnings are errors in CI.
configure_preset() {
    local preset=$1 werror=OFF
    shift
    [ "${CI:-}" = true ] && werror=ON
    cmake --preset "$preset" -DBRAMUR_WERROR="$werror" "$@" >/dev/null
}
