#!/usr/bin/env bash
# scripts/install-packages on a user account without sudo: it names the
# missing packages and the one command that installs them, and exits 1;
# with nothing missing it says nothing. The base list brings zlib1g-dev,
# which the workbook library links with. dpkg-query and id are stand-ins
# here, on a PATH that holds no sudo.
# Usage: install_packages_test.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/install-packages
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failures=0

mkdir "$work/bin"
for tool in bash cat grep; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
# A user's account: not root.
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
# Reports a package installed unless MISSING names it ("every" names all).
cat >"$work/bin/dpkg-query" <<'TOOL'
#!/bin/sh
for package; do :; done
case " $MISSING " in
    *" every "* | *" $package "*) exit 1 ;;
esac
echo "install ok installed"
TOOL
chmod +x "$work/bin/id" "$work/bin/dpkg-query"

# run MISSING ARGUMENTS...: status, standard output and error in $work.
run() {
    local missing=$1
    shift
    status=0
    /usr/bin/env -i PATH="$work/bin" MISSING="$missing" bash "$script" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
}
# names PACKAGE: the list of missing packages names it.
names() {
    local line
    line=$(grep "these packages are missing: " "$work/err") || return 1
    [[ " ${line##*: } " == *" $1 "* ]]
}
expect() { # NAME: the check NAME failed
    echo "FAIL $1"; echo "  status $status; output:"; cat "$work/out"; echo "  errors:"; cat "$work/err"
    failures=$((failures + 1))
}

run "zlib1g-dev"
if [ "$status" != 1 ] || [ -s "$work/out" ] ||
    ! grep -qxF "scripts/install-packages: these packages are missing: zlib1g-dev" "$work/err" ||
    ! grep -qxF "    su -c 'apt-get update && apt-get install --no-install-recommends zlib1g-dev'" "$work/err" ||
    grep -q "not found" "$work/err"; then
    expect "one package missing: named, with the command that installs it"
fi

run "every"
for package in cmake g++ pkg-config qt6-base-dev libxlsxwriter-dev zlib1g-dev; do
    names "$package" || expect "every package missing: $package named"
done
[ "$status" = 1 ] || expect "every package missing: status 1"
! names xvfb || expect "every package missing: a test package named without --for-tests"

run "every" --for-tests
if ! names xvfb || ! grep -q "apt-get install --no-install-recommends .* xvfb " "$work/err"; then
    expect "--for-tests: the test packages named too"
fi

run ""
{ [ "$status" = 0 ] && [ ! -s "$work/out" ] && [ ! -s "$work/err" ]; } || expect "nothing missing: silent, status 0"

[ "$failures" = 0 ] && echo "all passed"
[ "$failures" = 0 ]
