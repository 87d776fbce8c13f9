#!/usr/bin/env bash
# Draws the opening board of two dozen levels, spread over the whole run, into one picture for docs/levels.md.
# Needs the release build (build/drive) and ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/../.."

output=${1:-docs/pictures/levels.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two dozen of the files that exist: the lessons of the bridge, the conveyor and ivy, and the others evenly spread
# over the levels where they first appear.
lessons=(280 370 430)
mapfile -t levels < <({
    build/levels list | awk '{ print $1 }' | awk -v n=$((24 - ${#lessons[@]})) '{ all[NR] = $0 }
        END { for (i = 0; i < n; ++i) print all[1 + int(i * (NR - 1) / (n - 1))] }'
    printf '%s\n' "${lessons[@]}"
} | sort -n | uniq)
shots=()
for number in "${levels[@]}"; do
    progress=(--set "LEVEL=$number")
    if ((number > 800)); then progress=(--set LEVEL=801 --set "ENDGAME_LEVEL=$((number - 801))"); fi
    # A player this far has answered the boosters' introductions, which would otherwise cover the board.
    for booster in 0 1 2 3; do progress+=(--set "TUTORIAL_BOOSTER_$booster=1"); done
    printf 'start\nsettle\nshot %s\n' "$work/$number.png" |
        build/drive --data "$work/data-$number" "${progress[@]}" --size 540x960 >/dev/null 2>&1
    shots+=(-label "level $number" "$work/$number.png")
done
montage "${shots[@]}" -tile 6x4 -geometry 216x384+6+6 -pointsize 18 -background '#f1f3f5' "$output"
