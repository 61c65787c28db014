#!/usr/bin/env bash
# The release archive, made by `cpack -G TGZ` in this build:
# shipcard-VERSION-linux-ARCH.tar.gz, to unpack into a game folder, holding at
# its top the stripped programs and the modules beside them
# (desktop/modules.list), and in the folder shipcard-VERSION LICENSE
# (the MIT licence, as licensecheck finds it), a README.md of its own that
# names no file the archive lacks, and the manual pages;
# unpacked into a game folder that has a README.md and a LICENSE of its own,
# it leaves them as they were.
#   archive_test.sh BUILD_DIR VERSION PROGRAM...
set -euo pipefail
build_dir=$1
version=$2
shift 2
programs=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build_dir" && cpack -G TGZ -B "$out/made") >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack failed"; }
archive=$out/made/shipcard-$version-linux-$(uname -m).tar.gz
[ -f "$archive" ] || fail "no $(basename "$archive"); made: $(ls "$out/made")"

docs=shipcard-$version
expected=("$docs/" "$docs/LICENSE" "$docs/README.md" "$docs/man/" "$docs/man/man6/")
for program in "${programs[@]}"; do
    expected+=("$program" "$docs/man/man6/$program.6")
done
modules=()
while read -r module; do
    case "$module" in '' | '#'*) continue ;; esac
    modules+=("$module")
done <"$(dirname "$0")/../../desktop/modules.list"
expected+=("${modules[@]}")
diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(tar -tzf "$archive" | LC_ALL=C sort) ||
    fail "the archive holds other files than these"

# A game folder with documents of its own.
mkdir "$out/game"
printf '# The game\n' >"$out/game/README.md"
printf 'The game licence\n' >"$out/game/LICENSE"
(cd "$out/game" && sha256sum README.md LICENSE) >"$out/game.sums"
tar -xzf "$archive" -C "$out/game"
(cd "$out/game" && sha256sum -c --quiet "$out/game.sums") ||
    fail "unpacked into a game folder, the archive replaced the game's README.md or LICENSE"
for program in "${programs[@]}"; do
    [ -x "$out/game/$program" ] || fail "$program is not executable"
    sections=$(readelf -S -W "$out/game/$program")
    grep -q '\.text' <<<"$sections" || fail "$program: not a program"
    ! grep -qE '\.symtab|\.debug_' <<<"$sections" || fail "$program is not stripped"
    head -n 1 "$out/game/$docs/man/man6/$program.6" | grep -q "\"ShipCard $version\"" ||
        fail "$program.6 does not show version $version"
done
for module in "${modules[@]}"; do
    sections=$(readelf -S -W "$out/game/$module")
    grep -q '\.text' <<<"$sections" || fail "$module: not a module"
    ! grep -qE '\.symtab|\.debug_' <<<"$sections" || fail "$module is not stripped"
done
command -v licensecheck >/dev/null || fail "licensecheck is not installed (scripts/install-packages --for-tests)"
licence=$(licensecheck --copyright "$out/game/$docs/LICENSE")
grep -q "$docs/LICENSE: MIT License$" <<<"$licence" || fail "LICENSE is not found to be the MIT licence: $licence"
grep -q "Copyright: [0-9]* the ship card team\]" <<<"$licence" ||
    fail "LICENSE does not name the ship card team: $licence"
cmp -s "$out/game/$docs/README.md" "$(dirname "$0")/../../desktop/release-README.md" ||
    fail "README.md differs from the archive's README in the source (desktop/release-README.md)"
# It sends the reader to nothing the archive lacks: no script of the source tree.
! grep -n 'scripts/\|build/' "$out/game/$docs/README.md" || fail "the archive's README.md names files the archive lacks"
for program in "${programs[@]}"; do
    grep -q "man/man6/$program.6\|\b$program.6\b" "$out/game/$docs/README.md" ||
        fail "the archive's README.md does not say where $program's manual page is"
done
echo "archive: $(basename "$archive"), $(stat -c %s "$archive") bytes"
