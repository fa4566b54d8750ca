#!/usr/bin/env bash
# Eight frames across each celebration's run, joined into one strip per
# celebration: <out>/celebration_<name>.png, the same from run to run. Needs a
# built tree (scripts/build build).
#   tools/strip/celebration_strips.sh [BUILD_DIR] [OUT_DIR] [NAME ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$build/strips}
shift $(( $# > 2 ? 2 : $# ))
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(classic burn explosion mill figure)
game=$build/app/klondike
strip=$build/tools/frame_strip
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Seconds of each frame since the game started; the celebration begins at 0.5 s.
times_of() {
  case "$1" in
    classic) echo 0.4 1.2 2.5 3.8 5.2 7.0 9.5 12.5 ;;
    burn) echo 0.4 0.8 1.0 1.2 1.5 1.8 2.2 3.0 ;;
    explosion) echo 0.4 0.9 2.0 3.5 5.0 7.0 9.0 12.0 ;;
    mill) echo 0.4 1.5 2.8 4.1 5.45 6.0 6.55 8.0 ;;
    figure) echo 0.4 1.5 2.5 3.5 4.5 5.5 6.5 8.0 ;;
  esac
}

for name in "${names[@]}"; do
  frames=$(mktemp -d)
  script=$frames/script.txt
  captions=()
  last=0
  for t in $(times_of "$name"); do
    echo "at $t screenshot $frames/$t.png" >> "$script"
    captions+=("$t s=$frames/$t.png")
    last=$t
  done
  echo "at $(awk "BEGIN { print $last + 0.1 }") quit" >> "$script"
  "$game" --headless --size 540x1110 --random-seed 1 --data-dir "$frames/data" --input-script "$script" --celebration "$name" \
    > "$frames/log.txt" 2>&1 || { cat "$frames/log.txt"; exit 1; }
  "$strip" "$out/celebration_$name.png" 0.5 "${captions[@]}"
  echo "$out/celebration_$name.png"
  rm -rf "$frames"
done
