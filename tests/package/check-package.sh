#!/usr/bin/env bash
# Checks the Debian package built into DEB_FOLDER, whose window program
# loads its printing module from MODULE_FOLDER (under /usr).
#   check-package.sh contents DEB_FOLDER MODULE_FOLDER
#       its files and their modes, and the dependencies found for it;
#   check-package.sh install DEB_FOLDER MODULE_FOLDER BUILD_BIN_FOLDER
#       as root: installs it with apt, starts the installed window program on
#       a virtual screen, checks that its printing module can be loaded,
#       compares the installed report tool with the build's, then removes
#       the package and checks that none of its files is left.
#       This changes the real system, so it runs only as root, one run at a
#       time (a lock), and never replaces a blockcalc installed before it.
# Exit status 77: skipped, with the reason on standard output.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
mode=$1 deb_folder=$2 module_folder=$3
shopt -s nullglob
debs=("$deb_folder"/blockcalc_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one blockcalc_*.deb in $deb_folder, found ${#debs[@]}"; exit 1; }
deb=$(cd "$(dirname "${debs[0]}")" && pwd)/$(basename "${debs[0]}")

fail() { echo "FAIL: $*"; exit 1; }

expected_files() {
    sed "s|@MODULE_FOLDER@|$module_folder|" "$here/expected-files.txt" | sort
}

package_files() {
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort
}

check_contents() {
    diff -u <(expected_files) <(package_files) \
        || fail "the package's files differ from tests/package/expected-files.txt"
    # Programs executable by all, data readable by all, all owned by root.
    dpkg-deb -c "$deb" | awk '
        $1 !~ /^d/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "wrong mode: " $0; bad = 1 }
        $1 !~ /^d/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "wrong mode: " $0; bad = 1 }
        $2 != "root/root" { print "wrong owner: " $0; bad = 1 }
        END { exit bad }' || fail "file modes or owners"

    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    local names
    names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort -u)
    for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
        grep -Fxq "$library" <<<"$names" || fail "no dependency on $library"
    done
    if grep -Eq -- '-dev$|gtest|gmock|benchmark' <<<"$names"; then
        fail "the package depends on a build or test package"
    fi
    [ "$(dpkg-deb -f "$deb" Package)" = blockcalc ] || fail "package name"
    echo "contents and dependencies as expected"
}

# The window's printing module finds every library it needs, and the window
# itself needs none of the print system's.
check_printing_module() {
    local module=/usr/$module_folder/libblockcalc-printing.so
    ldd "$module" | grep -q 'not found' && { ldd "$module"; fail "the printing module misses a library"; }
    ldd /usr/bin/blockcalc | grep -Eq 'libcups|libQt6PrintSupport' \
        && fail "the installed window links the print system"
    echo "the printing module is in place, and the window starts without it"
}

installed() {
    dpkg-query -W -f='${Status}' blockcalc 2>/dev/null | grep -q "install ok installed"
}

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}

compare_report_tools() {
    local build_bin=$1
    local -a cases=(
        ""
        "CSpinEdit_WindowCount=3 Edit_WindowWidth=1,2 Edit_WindowHeight=1.5 ComboBox_WallThickness=1"
        "CheckBox_S=1 Edit_S=120 Edit_BrickPrice=250"
        "Edit_BrickLong=0"
        "Edit_nothing=1"
    )
    local arguments out_build out_installed
    for arguments in "${cases[@]}"; do
        # shellcheck disable=SC2086  # the arguments are meant to split
        out_build=$("$build_bin/blockcalc-report" $arguments 2>&1; echo "exit $?")
        # shellcheck disable=SC2086
        out_installed=$(/usr/bin/blockcalc-report $arguments 2>&1; echo "exit $?")
        [ "$out_build" = "$out_installed" ] \
            || fail "the installed report tool differs for \"$arguments\""
    done
    local lines='{"Edit_b":"12"}
{"CSpinEdit_DoorCount":2,"Edit_DoorWidth":"0.9","Edit_DoorHeight":"2.1"}
not json'
    [ "$("$build_bin/blockcalc-report" --jsonl <<<"$lines"; echo "exit $?")" \
        = "$(/usr/bin/blockcalc-report --jsonl <<<"$lines"; echo "exit $?")" ] \
        || fail "the installed report tool differs in --jsonl mode"
    echo "the installed report tool gives the build's reports"
}

# A saved estimate is of the program's type, the window's desktop entry
# opens that type, and the installed report tool reads the file as the
# build's does. xdg-mime asks the MIME database and the desktop entries'
# cache, both brought up to date by the package manager's triggers.
check_estimate_files() {
    local build_bin=$1 folder type default
    command -v xdg-mime >/dev/null || fail "xdg-mime is not installed (package xdg-utils)"
    folder=$(mktemp -d)
    cp "$here/saved.blockcalc" "$folder/saved.blockcalc"
    type=$(cd "$folder" && xdg-mime query filetype saved.blockcalc)
    [ "$type" = application/x-blockcalc-estimate ] || fail "xdg-mime takes a saved estimate for \"$type\""
    default=$(xdg-mime query default application/x-blockcalc-estimate)
    [ "$default" = io.github.blockcalc.BlockCalc.desktop ] \
        || fail "xdg-mime opens estimates with \"$default\", not the window's desktop entry"
    [ "$("$build_bin/blockcalc-report" "$folder/saved.blockcalc"; echo "exit $?")" \
        = "$(/usr/bin/blockcalc-report "$folder/saved.blockcalc"; echo "exit $?")" ] \
        || fail "the installed report tool reads the saved estimate differently"
    rm -rf "$folder"
    echo "estimate files have their type and open in the window"
}

check_install() {
    local build_bin=$1
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the package into the system needs root"; exit 77; }
    command -v apt-get >/dev/null || { echo "SKIP: apt-get is not available"; exit 77; }

    # One run at a time on this machine, whichever checkout it comes from:
    # they hold a lock on dpkg's own folder, which only root can write to
    # (dpkg itself locks files inside it, with another kind of lock).
    exec 9</var/lib/dpkg
    flock -w 1200 9 || fail "another run kept the package test lock for 20 minutes"
    if installed; then
        echo "SKIP: a blockcalc package is already installed here; the test does not replace it"
        exit 77
    fi

    # Whatever happens from here on, the package does not stay behind, even
    # half installed.
    trap 'apt_get purge blockcalc >/dev/null 2>&1 || dpkg --purge --force-all blockcalc' EXIT
    apt_get install --no-install-recommends "$deb"
    installed || fail "the package is not installed after apt-get install"

    while read -r file; do
        [ -e "${file#.}" ] || fail "${file#.} is missing after the installation"
    done < <(expected_files)
    [ "$(command -v blockcalc)" = /usr/bin/blockcalc ] || fail "blockcalc is not found on PATH"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate /usr/share/applications/io.github.blockcalc.BlockCalc.desktop
    fi

    bash "$here/../ui/window-on-screen.sh" /usr/bin/blockcalc 1920x1080 549 309
    check_printing_module
    compare_report_tools "$build_bin"
    check_estimate_files "$build_bin"

    apt_get purge blockcalc
    installed && fail "the package is still installed after its removal"
    local left=0
    while read -r file; do
        if [ -e "${file#.}" ]; then echo "left behind: ${file#.}"; left=1; fi
    done < <(expected_files)
    [ -e /usr/share/doc/blockcalc ] && { echo "left behind: /usr/share/doc/blockcalc"; left=1; }
    [ $left -eq 0 ] || fail "files left after the removal"
    echo "installed, started, compared and removed cleanly"
}

case $mode in
    contents) check_contents ;;
    install) check_install "$4" ;;
    *) echo "unknown mode $mode"; exit 2 ;;
esac
