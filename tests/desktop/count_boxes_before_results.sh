#!/usr/bin/env bash
# Runs the real program under Xvfb as a user would: accepts the terms of use, opens a model of
# twenty beams whose section has an unusual fillet (the section check warns at every
# computation of the element count), presses Solve and counts the message boxes that come
# before the "Results" dialog. A user must answer exactly one; the script fails otherwise.
#
# Usage: tests/desktop/count_boxes_before_results.sh [build directory] [screenshot.png]
# Needs the program built (build/src/app/tarnovel with its files in build/stage) and Xvfb
# and xdotool, which it installs through the project's dependency script when missing.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shot="${2:-}"
program="$build/src/app/tarnovel"
model="$root/tests/data/warned_twenty_beams.inp"

# shellcheck source=../../scripts/lib/dependencies.sh
source "$root/scripts/lib/dependencies.sh"
extra=(xvfb xdotool)
[ -n "$shot" ] && extra+=(imagemagick)
install_dependencies "${extra[@]}" >&2

[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 2; }

work="$(mktemp -d)"
display=""
xvfb_pid=""
program_pid=""
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

cp -r "$build/stage/." "$work/"
cp "$model" "$work/warned.inp"
(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!

# The visible window whose title is exactly $1, waiting up to $2 seconds; empty when none.
window() {
    local deadline=$((SECONDS + ${2:-0}))
    while :; do
        local id
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
        if [ -n "$id" ] || [ "$SECONDS" -ge "$deadline" ]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
}
# Gives a window the keyboard and presses keys in it.
press() {
    local id="$1"
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key --clearmodifiers "$@"
}
# Answers every box with the caption $1 until none is left; prints how many there were.
answer_boxes() {
    local count=0 id
    while id="$(window "$1" 1)" && [ -n "$id" ]; do
        count=$((count + 1))
        press "$id" Return
        while xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$id"; do
            sleep 0.05
        done
    done
    echo "$count"
}

terms="$(window "Tarnovel Terms of Use" 20)"
[ -n "$terms" ] || { echo "the terms of use never showed" >&2; exit 1; }
press "$terms" Return
# The title ends with the version, which the build sets.
main="$(window "Program Tarnovel [0-9.]+" 10)"
[ -n "$main" ] || { echo "the main window never showed" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$main")"  # X, Y of the window's inside

# Open (the second toolbar button), the model's path typed into the file dialog.
xdotool mousemove $((X + 40)) $((Y + 34)) click 1
files="$(window "Select File To Load" 10)"
[ -n "$files" ] || { echo "the file dialog never showed" >&2; exit 1; }
xdotool windowfocus "$files"
xdotool type --delay 5 "$work/warned.inp"
xdotool key Return
opened="$(answer_boxes WARNING)"

# Solve (the calculator of the toolbar): count the boxes until "Results" appears.
xdotool mousemove $((X + 123)) $((Y + 34)) click 1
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
