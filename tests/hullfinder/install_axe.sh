#!/usr/bin/env bash
# Installs axe-core from the npm registry into FOLDER (the build's), once, for
# the web page's accessibility test: install_axe.sh FOLDER VERSION.
# Status 77 (a skip) when npm is missing.
set -euo pipefail
folder=$1
version=$2
if [ -f "$folder/node_modules/axe-core/axe.min.js" ] &&
    grep -q "\"version\": \"$version\"" "$folder/node_modules/axe-core/package.json"; then
    exit 0
fi
if ! command -v npm >/dev/null; then
    echo "SKIP: npm is missing (Debian: npm); the accessibility test needs axe-core"
    exit 77
fi
mkdir -p "$folder"
if ! output=$(npm install --prefix "$folder" --no-audit --no-fund --no-save --loglevel=error \
    "axe-core@$version" 2>&1); then
    printf '%s\n' "$output"
    # The registry out of reach (no network, or a certificate this machine
    # does not trust) is a skip; any other failure of npm is a failure.
    if grep -q -E 'code (E(NOTFOUND|AI_AGAIN|CONNREFUSED|CONNRESET|TIMEDOUT|NETUNREACH|HOSTUNREACH)|SELF_SIGNED_CERT_IN_CHAIN|DEPTH_ZERO_SELF_SIGNED_CERT|UNABLE_TO_(GET_ISSUER_CERT_LOCALLY|VERIFY_LEAF_SIGNATURE)|CERT_[A-Z_]+)' \
        <<<"$output"; then
        echo "SKIP: the npm registry cannot be reached from here; the accessibility test needs axe-core"
        exit 77
    fi
    exit 1
fi
