#!/usr/bin/env bash
# Runs the real program under Xvfb as a user would and counts the message boxes of a warned
# model (twenty beams on a section whose fillet the section check warns about) at each step:
# the Open, a resize of the main window in many small steps, Solve, the results cancelled,
# Plot Section opened and cancelled, and Refresh. Commands that check (Open, Solve, Refresh)
# show the warning once; a resize or a closed dialog redraws the view without asking again.
# The script fails on any other count.
#
# Usage: tests/desktop/count_boxes_on_redraws.sh [build directory] [screenshot.png]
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
failed=0
# Notes a count against the one expected.
expect() {
    local what="$1" counted="$2" expected="$3"
    echo "boxes $what: $counted"
    [ "$counted" -eq "$expected" ] || { echo "  expected $expected" >&2; failed=1; }
}

click_control "push button" "Open File"
files="$(window "Select File To Load" 10)"
[ -n "$files" ] || { echo "the file dialog never showed" >&2; exit 1; }
xdotool windowfocus "$files"
xdotool type --delay 5 "$desktop_work/warned_twenty_beams.inp"
xdotool key Return
expect "while opening" "$(answer_boxes WARNING 5)" 1

# A corner dragged: the window grows and shrinks in small steps, each a resize of the panes.
for width in $(seq 1024 16 1184) $(seq 1184 -16 1024); do
    xdotool windowsize "$main" "$width" $((width * 650 / 1024))
    sleep 0.05
done
xdotool windowsize "$main" 1024 669
expect "while resizing" "$(answer_boxes WARNING 2)" 0

click_control "push button" "Solve"
boxes=0
deadline=$((SECONDS + 120))
while [ -z "$(window Results 0)" ]; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "no results after $boxes boxes" >&2; exit 1; }
    boxes=$((boxes + $(answer_boxes WARNING)))
    sleep 0.1
done
expect "before Results" "$boxes" 1
press "$(window Results)" Escape
expect "after Results were cancelled" "$(answer_boxes WARNING 2)" 0

click_control "page tab" "Sections"
click_control "push button" "Plot Section"
opened="$(answer_boxes WARNING 2)"
plot="$(window "Plot Section" 10)"
[ -n "$plot" ] || { echo "Plot Section never showed" >&2; exit 1; }
press "$plot" Escape
expect "around Plot Section" $((opened + $(answer_boxes WARNING 2))) 0

# Refresh checks on purpose: its warning comes once, as the command's own.
click_control "push button" "Refresh"
expect "at Refresh" "$(answer_boxes WARNING 5)" 1

[ -n "$shot" ] && import -window root "$shot"
exit "$failed"
