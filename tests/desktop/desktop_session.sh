# Shared by the desktop scripts: runs the real program under Xvfb as a user would, with the
# desktop's accessibility service on, so that a script can find the program's controls on the
# screen as a screen reader does (controls.py). Sourced; the script sets `root` and `build`
# first and calls desktop_start.
#
# A script calls desktop_session "$@" before anything else: it runs itself again inside a
# session bus of its own, which the accessibility service needs.

desktop_session() {
    if [ -z "${TARNOVEL_DESKTOP_SESSION:-}" ]; then
        # shellcheck source=../../scripts/lib/dependencies.sh
        source "$root/scripts/lib/dependencies.sh"
        install_dependencies xvfb xdotool imagemagick dbus-daemon at-spi2-core python3-pyatspi >&2
        TARNOVEL_DESKTOP_SESSION=1 exec dbus-run-session -- "$0" "$@"
    fi
}

desktop_work=""
desktop_pids=()
desktop_finish() {
    local i
    # The program first, the display last.
    for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
        kill "${desktop_pids[i]}" 2>/dev/null || true
        # Gone before the next run looks for a free display.
        wait "${desktop_pids[i]}" 2>/dev/null || true
    done
    [ -n "$desktop_work" ] && rm -rf "$desktop_work"
}

# Starts a display of the given size (WIDTHxHEIGHT), the accessibility service and the
# program in a copy of its start directory, accepts the terms of use and sets `main` to the
# main window. Files named after the size are copied into the start directory.
desktop_start() {
    local size="$1"
    shift
    local program="$build/src/app/tarnovel"
    [ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 2; }
    trap desktop_finish EXIT
    desktop_work="$(mktemp -d)"
    local n display=""
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
    done
    [ -n "$display" ] || { echo "no free X display" >&2; exit 2; }
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    desktop_pids+=("$xvfb")
    export DISPLAY="$display"
    for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start on $display" >&2; exit 2; }
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    desktop_pids+=("$!")
    cp -r "$build/stage/." "$desktop_work/"
    local file
    for file in "$@"; do cp "$file" "$desktop_work/"; done
    (cd "$desktop_work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$program") \
        >"$desktop_work/program.log" 2>&1 &
    desktop_pids+=("$!")
    local terms
    terms="$(window "Tarnovel Terms of Use" 20)"
    [ -n "$terms" ] || { echo "the terms of use never showed" >&2; exit 1; }
    press "$terms" Return
    # The title ends with the version, which the build sets.
    main="$(window "Program Tarnovel [0-9.]+" 10)"
    [ -n "$main" ] || { echo "the main window never showed" >&2; exit 1; }
}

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

# Answers every box with the caption $1 that shows within $2 seconds (1 when not given) of
# the last; prints how many there were.
answer_boxes() {
    local count=0 id
    while id="$(window "$1" "${2:-1}")" && [ -n "$id" ]; do
        count=$((count + 1))
        press "$id" Return
        while xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$id"; do
            sleep 0.05
        done
    done
    echo "$count"
}

# "x y width height" of a control shown (role and name as controls.py takes them), waiting
# up to 10 seconds for it; empty when it never shows.
control() {
    local deadline=$((SECONDS + 10)) box
    while :; do
        box="$(/usr/bin/python3 "$root/tests/desktop/controls.py" extents "$1" "$2" 2>/dev/null || true)"
        if [ -n "$box" ] || [ "$SECONDS" -ge "$deadline" ]; then
            echo "$box"
            return
        fi
        sleep 0.2
    done
}

# Clicks the middle of a control shown; fails when it is not shown.
click_control() {
    local box x y w h
    box="$(control "$1" "$2")"
    [ -n "$box" ] || { echo "no $1 \"$2\" is shown" >&2; exit 1; }
    read -r x y w h <<<"$box"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
