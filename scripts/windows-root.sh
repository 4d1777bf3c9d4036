# SPDX-FileCopyrightText: 2026 The Брамур developers
#
# SPDX-License-Identifier: MIT

# The Debian 13 (trixie) root that the Windows build runs in, with
# scripts/windows-qt's Qt bound where its toolchain file expects it.
# Sourced after scripts/prepare.sh and scripts/debian-root.sh, not run:
#
#   windows_root_make DIR [PACKAGE...]
#       Makes DIR a minbase root of trixie with windows_packages and the
#       PACKAGEs; a root made earlier takes what the list has gained since.
#   windows_root_bind_qt DIR QT
#       Mounts DIR and binds the Qt folder QT read-only in it.

windows_suite=trixie
windows_qt_folder=/opt/bramur-windows-qt

windows_root_make() {
    local dir=$1
    shift
    if [ ! -e "$dir/etc/debian_version" ]; then
        echo "== A minbase root of $windows_suite, in $dir"
        mkdir -p "$dir"
        chmod 0755 "$dir"
        debian_root_make "$windows_suite" "$dir" \
            --include="$(printf '%s\n' "${windows_packages[@]}" "$@" | paste --serial --delimiters=,)"
    else
        debian_root_run "$dir" sh -c 'apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null' \
            sh "${windows_packages[@]}" "$@"
    fi
}

windows_root_bind_qt() {
    local dir=$1 qt=$2
    debian_root_mount "$dir"
    mkdir -p "$dir$windows_qt_folder"
    mount --bind "$qt" "$dir$windows_qt_folder"
    mount -o remount,bind,ro "$dir$windows_qt_folder"
}
