#!/usr/bin/env bash
# Installs pdf.js (the npm package pdfjs-dist, the reader of Firefox's PDF
# viewer) into BUILD_DIR/pdfjs for pdf_reader_counts.py and the tests, when
# it is not there yet. Needs node and npm (scripts/deps --test).
set -euo pipefail
build="${1:?usage: pdfjs_install.sh BUILD_DIR}"
version=3.11.174  # the last 3.x; its legacy build runs on Node 18 and 20
dir="$build/pdfjs"
if [ -f "$dir/node_modules/pdfjs-dist/package.json" ] &&
   grep -q "\"version\": \"$version\"" "$dir/node_modules/pdfjs-dist/package.json"; then
  exit 0
fi
mkdir -p "$dir"
npm install --prefix "$dir" --no-audit --no-fund --ignore-scripts --omit=optional --no-save "pdfjs-dist@$version" >&2
