#!/usr/bin/env bash
# The app id the window programs give a Wayland compositor, read from the
# requests they send (WAYLAND_DEBUG) to a headless Weston: the name of their
# game folder's menu entry, "org.shipcard.Ships.game_" (Hullfinder:
# "org.shipcard.Hullfinder.game_") and the first eight hex digits of the
# SHA-256 of the folder's real path, also when started through a symlink from
# elsewhere or given the folder on its command line.
#
# Usage: app_id_test.sh SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER HULLFINDER_PROGRAM
# Skips (status 77) without weston or Qt's Wayland platform plugin.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"
# shellcheck source=../support/wayland_test.sh
source "$(dirname "$0")/../support/wayland_test.sh"

ships=$1
hullcard=$2
write_game=$3
hullfinder=$4
make_scratch
start_headless_weston

game="$scratch/fleet \"one\" games"
mkdir -p "$game" "$scratch/links"
"$write_game" "$game" >/dev/null || fail "could not write the game folder"
cp "$ships" "$game/Ships" && cp "$hullcard" "$game/Hullcard" && cp "$hullfinder" "$game/Hullfinder"
ln -s "$game/Hullcard" "$scratch/links/hullcard"
digest=$(printf '%s' "$(realpath "$game")" | sha256sum | cut -c1-8)
expected="org.shipcard.Ships.game_$digest"

# Prints the app id the program asks for, once its window goes up.
app_id_of() {
    local log=$scratch/client.log pid id=""
    : >"$log"
    WAYLAND_DEBUG=client "$@" </dev/null 2>"$log" &
    pid=$!
    for _ in $(seq 300); do
        id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$log" | head -n 1)
        [ -n "$id" ] && break
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [ -z "$id" ]; then
        grep -q "wayland" "$log" || skip "Qt's Wayland platform did not start: $(tail -n 3 "$log")"
        fail "$* set no app id; it wrote: $(grep -v '^\[' "$log" | tail -n 5)"
    fi
    printf '%s\n' "$id"
}

check() {
    local id
    id=$(app_id_of "$@") || exit $?
    [ "$id" = "$expected" ] || fail "$* asked for the app id $id, not $expected"
}
check "$game/Ships"
check "$game/Hullcard" 45
check "$scratch/links/hullcard" 45
expected="org.shipcard.Hullfinder.game_$digest"
check "$game/Hullfinder"
check "$hullfinder" "$game"
echo "app id: $expected"
