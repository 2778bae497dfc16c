#!/usr/bin/env bash
# window-bench-runs.sh BIN RUNS SECONDS: runs every configuration of
# scripts/bench-window RUNS times, on all cores and on two, and prints each
# figure line of the programs in BIN prefixed by "cores=all|2 run=N". Runs on
# the display it is given; scripts/bench-window gives it a virtual one.
set -euo pipefail

bin=$1 runs=$2 seconds=$3
sizes=(800x600 1920x1080)
qualities=(5 10)

# The first two processors this process may run on, as taskset wants them.
first_two_cpus() {
    local list part id ids=()
    list=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
    IFS=, read -ra parts <<<"$list"
    for part in "${parts[@]}"; do
        for ((id = ${part%-*}; id <= ${part#*-}; id++)); do
            ids+=("$id")
        done
    done
    [ "${#ids[@]}" -ge 2 ] && echo "${ids[0]},${ids[1]}"
}

# Qt warns on every start without it.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

core_settings=(all)
two=$(first_two_cpus || true)
if [ -n "$two" ]; then
    core_settings+=(2)
else
    echo "fewer than two processors: the two-core figures are left out" >&2
fi

# on CORES CMD...: CMD on every processor, or pinned to two with Mesa's
# llvmpipe told to draw on two threads (it reads LP_NUM_THREADS at start).
on() {
    local cores=$1
    shift
    if [ "$cores" = all ]; then
        "$@"
    else
        LP_NUM_THREADS=2 taskset -c "$two" "$@"
    fi
}

# The offscreen figures of the existing benchmark (its view is 800 x 600), as
# lines in the form of the others.
offscreen() {
    on "$1" "$bin/orbilite_bench" --benchmark_format=csv \
        --benchmark_filter='BM_DrawBlock/path:0/quality:(5|10)/' 2>/dev/null |
        sed -n 's|^"BM_DrawBlock/path:0/quality:\([0-9]*\)/[^,]*",[^,]*,\([^,]*\),.*|offscreen width=800 height=600 quality=\1 frame_ms=\2|p'
}

for ((run = 1; run <= runs; run++)); do
    echo "run $run of $runs" >&2
    for cores in "${core_settings[@]}"; do
        for size in "${sizes[@]}"; do
            width=${size%x*} height=${size#*x}
            on "$cores" "$bin/orbilite_bare_glx" "$width" "$height" "$seconds" |
                sed "s/^/cores=$cores run=$run /" ||
                echo "failed: the bare GLX window, $size on $cores cores" >&2
            for quality in "${qualities[@]}"; do
                for scene in largest empty; do
                    empty=()
                    [ "$scene" = empty ] && empty=(--empty)
                    on "$cores" "$bin/orbilite_window_bench" --width "$width" --height "$height" \
                        --quality "$quality" --seconds "$seconds" "${empty[@]}" |
                        sed "s/^/cores=$cores run=$run /" ||
                        echo "failed: $size quality $quality $scene on $cores cores" >&2
                done
            done
        done
        offscreen "$cores" | sed "s/^/cores=$cores run=$run /" ||
            echo "failed: the offscreen benchmark on $cores cores" >&2
    done
done
