#!/usr/bin/env bash
# Runs the real program under Xvfb as a user would: accepts the terms of use, opens a model of
# twenty beams whose section has an unusual fillet (the section check warns at every
# computation of the element count), presses Solve and counts the message boxes that come
# before the "Results" dialog. A user must answer exactly one; the script fails otherwise.
#
# Usage: tests/desktop/count_boxes_before_results.sh [build directory] [screenshot.png]
# Needs the program built (build/src/app/tarnovel with its files in build/stage); installs
# Xvfb, xdotool and the accessibility service through the project's dependency script.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shot="${2:-}"
# shellcheck source=desktop_session.sh
source "$here/desktop_session.sh"
desktop_session "$@"

desktop_start 1280x1024 "$root/tests/data/warned_twenty_beams.inp"

click_control "push button" "Open File"
files="$(window "Select File To Load" 10)"
[ -n "$files" ] || { echo "the file dialog never showed" >&2; exit 1; }
xdotool windowfocus "$files"
xdotool type --delay 5 "$desktop_work/warned_twenty_beams.inp"
xdotool key Return
opened="$(answer_boxes WARNING 5)"

# Solve: count the boxes until "Results" appears.
click_control "push button" "Solve"
boxes=0
deadline=$((SECONDS + 120))
while [ -z "$(window Results 0)" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "no results after $boxes boxes" >&2; exit 1; }
    boxes=$((boxes + $(answer_boxes WARNING)))
    sleep 0.1
done
sleep 1
[ -n "$shot" ] && import -window root "$shot"
echo "boxes while opening: $opened"
echo "boxes before Results: $boxes"
[ "$boxes" -eq 1 ]
