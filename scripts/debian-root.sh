# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# Fresh Debian systems to build, test and install in: minbase roots made
# from Debian's archive, entered with chroot. Needs root and mmdebstrap
# (scripts/prepare.sh's root_packages). Sourced, not run:
#
#   debian_root_make SUITE DIR [MMDEBSTRAP_OPTION...]
#       Makes DIR, absent or empty, a minbase root of SUITE (bookworm,
#       trixie, forky, sid, testing...) from $DEBIAN_MIRROR, deb.debian.org
#       by default. The options, after those in $DEBIAN_ROOT_OPTIONS, go to
#       mmdebstrap before the suite: --architectures=arm64, --include=git,
#       --aptopt=FILE... For testing and unstable, by either name, apt in
#       the root does not check the archive's Valid-Until, and says so.
#   debian_suite_versions SUITE DIR SOURCE [PACKAGE...]
#       Prints the version of source package SOURCE in SUITE's main, then
#       each PACKAGE's, one a line: what a root of SUITE made now would
#       build from and install. This machine's apt reads the archive's
#       indices with a state of its own in DIR, which later calls may reuse.
#   debian_root_mount DIR
#       Mounts what programs expect there: DIR itself, bound privately so
#       nothing mounted below it reaches the host; /proc, /sys, /dev bound
#       with a devpts of its own, tmpfs on /dev/shm, /run and /tmp, and the
#       host's resolv.conf, read only. Does nothing when DIR is mounted.
#   debian_root_run DIR COMMAND...
#       Mounts DIR and runs COMMAND there as root with an environment of
#       PATH, HOME, TERM and LANG=C.UTF-8 alone (pass more with env VAR=...).
#       Returns COMMAND's exit code.
#   debian_root_unmount DIR
#       Lazily unmounts all that is mounted at or under DIR, deepest first.
#   debian_root_remove DIR
#       Ends every process whose root is DIR or lies in it, unmounts it as
#       debian_root_unmount does, then deletes it, refusing to while
#       anything is still mounted there.
#   debian_root_remove_on_exit DIR [FUNCTION]
#       Removes DIR when the shell exits, however it exits; an INT or TERM
#       makes it exit. FUNCTION, if given, is called with DIR first, to take
#       out what should outlive it. This sets the shell's EXIT, INT and TERM
#       traps.

# Testing and unstable, by their names of this release cycle too: their
# Release files are signed for a week and mirrors often serve them after
# that, which apt refuses as expired. A stable release's have no end.
_debian_root_rolling_suites=(testing forky unstable sid)

_debian_root_removals=()
_debian_root_before_removal=()
_debian_root_child=

debian_root_make() {
    local suite=$1 dir=$2
    shift 2
    mkdir -p "$dir"
    if [ -n "$(ls -A "$dir")" ]; then
        echo "debian_root_make: $dir is not empty" >&2
        return 1
    fi
    local options=()
    read -r -a options <<<"${DEBIAN_ROOT_OPTIONS:-}"
    if _debian_root_is_rolling "$suite"; then
        echo "debian_root_make: $suite is rolling, so apt in its root does not check the archive's Valid-Until"
        options+=('--aptopt=Acquire::Check-Valid-Until "false"')
    fi
    _debian_root_enter mmdebstrap --quiet --mode=root --variant=minbase "${options[@]}" "$@" "$suite" "$dir" \
        "${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
}

_debian_root_is_rolling() {
    local rolling
    for rolling in "${_debian_root_rolling_suites[@]}"; do
        [ "$1" != "$rolling" ] || return 0
    done
    return 1
}

debian_suite_versions() {
    local suite=$1 dir=$2 source=$3 package
    shift 3
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
    mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/sources.list.d" "$dir/preferences.d"
    touch "$dir/status"
    printf '%s\n' "deb [signed-by=$keyring] $mirror $suite main" "deb-src [signed-by=$keyring] $mirror $suite main" \
        >"$dir/sources.list"
    local options=(-o Dir::State::Lists="$dir/lists" -o Dir::State::status="$dir/status" -o Dir::Cache="$dir"
        -o Dir::Cache::Archives="$dir/archives" -o Dir::Etc::SourceList="$dir/sources.list"
        -o Dir::Etc::SourceParts="$dir/sources.list.d" -o Dir::Etc::PreferencesParts="$dir/preferences.d"
        -o Dir::Etc::Preferences="$dir/preferences" -o APT::Architecture="$(dpkg --print-architecture)"
        -o APT::Architectures::="$(dpkg --print-architecture)" -o Acquire::Languages=none -o APT::Sandbox::User=root)
    ! _debian_root_is_rolling "$suite" || options+=(-o Acquire::Check-Valid-Until=false)
    apt-get "${options[@]}" update -qq
    apt-cache "${options[@]}" showsrc --only-source "$source" | sed -n 's/^Version: //p' | sort --version-sort |
        tail -n 1
    for package in "$@"; do
        apt-cache "${options[@]}" show --no-all-versions "$package" | sed -n 's/^Version: //p'
    done
}

# The mount points at or below DIR, deepest first.
_debian_root_mounts() {
    local dir
    dir=$(realpath "$1")
    findmnt --list --noheadings --output TARGET | awk -v dir="$dir" \
        'index($0, dir) == 1 && (length($0) == length(dir) || substr($0, length(dir) + 1, 1) == "/")' |
        sort --reverse
}

debian_root_mount() {
    local dir
    dir=$(realpath "$1")
    findmnt --mountpoint "$dir" >/dev/null && return 0
    mount --bind "$dir" "$dir"
    mount --make-private "$dir"
    mount -t proc proc "$dir/proc"
    mount -t sysfs sysfs "$dir/sys"
    mount --bind /dev "$dir/dev"
    mount --make-private "$dir/dev"
    mount -t devpts devpts "$dir/dev/pts" -o newinstance,ptmxmode=0666,mode=0620,gid=5
    mount -t tmpfs tmpfs "$dir/dev/shm" -o mode=1777,nosuid,nodev
    mount -t tmpfs tmpfs "$dir/run" -o mode=0755,nosuid,nodev
    mount -t tmpfs tmpfs "$dir/tmp" -o mode=1777,nosuid,nodev
    rm -f "$dir/etc/resolv.conf"
    touch "$dir/etc/resolv.conf"
    mount --bind "$(realpath /etc/resolv.conf)" "$dir/etc/resolv.conf"
    mount -o remount,bind,ro "$dir/etc/resolv.conf"
}

# Runs in the background and waits, so that an INT or TERM trap of the
# calling shell runs at once rather than when the command ends; the trap
# then ends the command first.
_debian_root_enter() {
    local status=0
    "$@" <&0 &
    _debian_root_child=$!
    wait "$_debian_root_child" || status=$?
    _debian_root_child=
    return "$status"
}

_debian_root_environment=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8)

debian_root_run() {
    local dir
    dir=$(realpath "$1")
    shift
    debian_root_mount "$dir"
    _debian_root_enter chroot "$dir" "${_debian_root_environment[@]}" "$@"
}

# Ends the processes whose root is DIR or a root made within it: politely,
# then for good.
_debian_root_end_processes() {
    local dir=$1 signal process left root
    for signal in TERM KILL; do
        left=0
        for process in /proc/[0-9]*; do
            root=$(readlink "$process/root" 2>/dev/null) || continue
            [ "$root" = "$dir" ] || [ "${root#"$dir"/}" != "$root" ] || continue
            kill "-$signal" "${process#/proc/}" 2>/dev/null && left=1
        done
        [ "$left" -eq 0 ] && return 0
        [ "$signal" = TERM ] && sleep 2
    done
    return 0
}

debian_root_unmount() {
    local mount
    _debian_root_mounts "$1" | while read -r mount; do
        umount --lazy "$mount"
    done
}

debian_root_remove() {
    local dir
    [ -e "$1" ] || return 0
    dir=$(realpath "$1")
    _debian_root_end_processes "$dir"
    debian_root_unmount "$dir"
    if [ -n "$(_debian_root_mounts "$dir")" ]; then
        echo "debian_root_remove: still mounted under $dir, not deleting it:" >&2
        _debian_root_mounts "$dir" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}

_debian_root_remove_all() {
    local index dir before
    if [ -n "$_debian_root_child" ]; then
        kill -TERM "$_debian_root_child" 2>/dev/null || true
        wait "$_debian_root_child" 2>/dev/null || true
    fi
    for index in "${!_debian_root_removals[@]}"; do
        dir=${_debian_root_removals[index]}
        before=${_debian_root_before_removal[index]}
        [ -z "$before" ] || "$before" "$dir" || echo "debian_root_remove_on_exit: $before $dir failed" >&2
        debian_root_remove "$dir" || echo "debian_root_remove_on_exit: $dir is left" >&2
    done
    _debian_root_removals=()
    _debian_root_before_removal=()
}

debian_root_remove_on_exit() {
    _debian_root_removals+=("$1")
    _debian_root_before_removal+=("${2:-}")
    trap '_debian_root_remove_all' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
