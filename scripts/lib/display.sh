# with_display CMD...: runs CMD on the desktop's display, or on a virtual one
# (Xvfb) where there is none, as on a headless machine. Sourced by the scripts.
with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    fi
}

# with_virtual_screen GEOMETRY CMD...: runs CMD on a virtual display of its own
# with a screen of GEOMETRY (such as 2560x1600x24), desktop or not: for figures
# that must not depend on the desktop's screen.
with_virtual_screen() {
    local geometry=$1
    shift
    xvfb-run -a -s "-screen 0 $geometry" "$@"
}
