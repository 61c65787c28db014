#!/usr/bin/env bash
# A Qt test of the desktop (dark_controls_test, names_whole_test) under a
# desktop theme, on a real X server (the gtk3 platform theme needs one); the
# screen is $XVFB_SCREEN's, or 1280x1024.
#
# Usage: under_theme.sh QT_TEST THEME
#   THEME: adwaita-dark (Adwaita-dark through the gtk3 platform theme),
#          qt6ct-darker (qt6ct's "darker" scheme under Fusion), fusion-dark
#          (Fusion with a dark palette, set by the test)
# Skips (status 77) without Xvfb, or when the theme is not installed.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

if [ "${1:-}" = "--inside" ]; then
    program=$2
    theme=$3
    scratch=$4
    enter_x11_session "$scratch"
    unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME SHIPCARD_FUSION_DARK
    case "$theme" in
    adwaita-dark)
        export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
        ;;
    qt6ct-darker)
        scheme=/usr/share/qt6ct/colors/darker.conf
        [ -f "$scheme" ] || skip "qt6ct's colour schemes are not installed ($scheme)"
        mkdir -p "$HOME/.config/qt6ct"
        printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
            "$scheme" >"$HOME/.config/qt6ct/qt6ct.conf"
        export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$HOME/.config"
        ;;
    fusion-dark)
        export SHIPCARD_FUSION_DARK=1
        ;;
    *) fail "unknown theme $theme" ;;
    esac
    QT_QPA_PLATFORM=xcb "$program" >"$scratch/out" 2>&1
    status=$?
    if grep -q '^SKIP   : [A-Za-z]*::initTestCase()' "$scratch/out"; then
        skip "$(grep -A1 '^SKIP' "$scratch/out" | head -n 1)"
    fi
    if [ "$status" -eq 0 ]; then
        grep -E '^(PASS|SKIP|Totals)' "$scratch/out"
    else
        cat "$scratch/out"
    fi
    exit "$status"
fi

[ $# -eq 2 ] || fail "usage: $0 QT_TEST THEME"
require_x11_tools Xvfb
make_scratch
run_under_xvfb "$0" "$1" "$2" "$scratch"
