#!/usr/bin/env bash
# The browser test as CTest runs it: skipped (exit 77) where no web site was
# built (scripts/web --build makes it; scripts/test does so before its tests).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=${KLONDIKE_WEB_SITE:-$here/../../build-web/site}
if [ ! -e "$site/index.wasm" ] || [ ! -d "$here/../node_modules/puppeteer-core" ]; then
  echo "no web site at $site (scripts/web --build makes it): skipped"
  exit 77
fi
exec node --test "$here/"
