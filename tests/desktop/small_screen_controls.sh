#!/usr/bin/env bash
# Starts the real program on a screen of 1024 x 768, the smallest it serves whole, and checks
# as a user would that every control is on the screen: each control of the main window lies
# inside the screen, its window and the panes around it, on every page of the tables; then it
# types a new "maximum eps_T" and clicks "Refresh" where the screen shows it, and checks that
# the field shows the value taken.
#
# Usage: tests/desktop/small_screen_controls.sh [build directory] [screenshot.png]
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

screen_width=1024
screen_height=768
desktop_start "${screen_width}x${screen_height}"
controls() { /usr/bin/python3 "$root/tests/desktop/controls.py" "$@"; }

refresh="$(control "push button" "Refresh")"
[ -n "$refresh" ] || { echo "Refresh is not shown" >&2; exit 1; }
echo "Refresh at $refresh (x y width height)"
failed=0
for page in Beams Materials Sections Supports "Springs N" "Springs EL" "Loads N" "Loads EL"; do
    click_control "page tab" "$page"
    sleep 0.3
    if ! outside="$(controls outside "$screen_width" "$screen_height")"; then
        echo "not whole on the screen with the page \"$page\" shown:" >&2
        echo "$outside" >&2
        failed=1
    fi
done
[ -n "$shot" ] && import -window root "$shot"

# The field and the button where the screen shows them, used as a user would.
read -r x y w h <<<"$(control text "")"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
xdotool key ctrl+a
xdotool type "0.3"
click_control "push button" "Refresh"
sleep 0.5
shown="$(controls text text "")"
echo "maximum eps_T after Refresh: $shown"
[ "$shown" = "0.300" ] || { echo "Refresh did not take 0.3" >&2; failed=1; }
exit "$failed"
