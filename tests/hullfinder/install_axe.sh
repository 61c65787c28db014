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
npm install --prefix "$folder" --no-audit --no-fund --no-save --loglevel=error \
    "axe-core@$version"
