# with_display CMD...: runs CMD on the desktop's display, or on a virtual one
# (Xvfb) where there is none, as on a headless machine. Sourced by the scripts.
with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    fi
}
