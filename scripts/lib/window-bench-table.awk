# The table of scripts/bench-window, from the lines of window-bench-runs.sh:
#   cores=all|2 run=N KIND name=value ...
# with KIND window (scene=largest|empty), bare_glx or offscreen. Ranges are
# min-max over the runs; ratios and differences are of the medians; a goal is
# judged on the worst run. Set -v runs=N -v seconds=S -v cpus=N -v load=TEXT.

function add(name, value) {
    count[name]++
    values[name, count[name]] = value + 0
}

# The sorted values of name into sorted[1..n]; returns n.
function sorted_values(name,    n, i, j, t) {
    n = count[name] + 0
    for (i = 1; i <= n; i++)
        sorted[i] = values[name, i]
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
            t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
        }
    return n
}

function lowest(name) { return sorted_values(name) ? sorted[1] : "" }
function highest(name,    n) { n = sorted_values(name); return n ? sorted[n] : "" }
function median(name,    n) {
    n = sorted_values(name)
    if (!n) return ""
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
}

function range(name, format,    lo, hi) {
    if (!count[name]) return "-"
    lo = sprintf(format, lowest(name)); hi = sprintf(format, highest(name))
    return lo == hi ? lo : lo "-" hi
}

function ratio(a, b) {
    return (count[a] && count[b] && median(b) > 0) ? sprintf("%.2fx", median(a) / median(b)) : "-"
}

# The frame-time goal of a configuration on two cores, in ms, or "".
function frame_goal(size, quality) {
    if (size == "800x600" && quality == 5) return 6
    if (size == "800x600" && quality == 10) return 8.3
    if (size == "1920x1080" && quality == 5) return 16.7
    return ""
}

function verdict(ok) { return ok ? "met" : "MISSED" }

{
    cores = ""; run = ""
    delete field
    for (i = 1; i <= NF; i++)
        if (split($i, kv, "=") == 2) field[kv[1]] = kv[2]
    cores = field["cores"]
    kind = $3
    if (kind == "renderer") {
        renderer = $0; sub(/^.* renderer /, "", renderer)
        next
    }
    size = field["width"] "x" field["height"]
    if (kind == "window") {
        key = cores SUBSEP size SUBSEP field["quality"] SUBSEP field["scene"]
        add("ms" SUBSEP key, field["frame_ms"])
        add("fps" SUBSEP key, field["paced_fps"])
        add("cores" SUBSEP key, field["paced_cores"])
        add("mib" SUBSEP key, field["peak_kib"] / 1024)
        add("frames", field["frames"])
        add("drawables", field["drawables"])
        add("pixels" SUBSEP field["scene"], field["scene_pixels"])
        add("refresh", field["refresh_hz"])
        core_seen[cores] = 1
    } else if (kind == "bare_glx") {
        add("ms" SUBSEP cores SUBSEP size SUBSEP "glx", field["frame_ms"])
        add("mib" SUBSEP cores SUBSEP size SUBSEP "glx", field["peak_kib"] / 1024)
    } else if (kind == "offscreen") {
        add("ms" SUBSEP cores SUBSEP size SUBSEP field["quality"] SUBSEP "offscreen", field["frame_ms"])
    }
}

END {
    nsizes = split("800x600 1920x1080", sizes, " ")
    nqualities = split("5 10", qualities, " ")
    ncores = split("all 2", core_names, " ")
    label["all"] = "all " cpus
    label["2"] = "2"

    printf "Largest scene (sodium chloride, block of eight cells) spinning in the main window;\n"
    printf "frames counted at glXSwapBuffers. %d processors here; %d runs of %g s each; %s.\n",
           cpus, runs, seconds, renderer
    printf "Two cores: taskset to two processors and LP_NUM_THREADS=2. Ranges are min-max over\n"
    printf "the runs, ratios of the medians; goals (two cores only) are judged on the worst run.\n"
    printf "The paced goal asks for the spin at the refresh (95%% of it) on less than a core.\n"
    printf "Load average (1 minute): before the runs %s.\n\n", load

    printf "Frame time, unpaced (ms a frame)\n"
    fmt = "%-7s %-9s %-3s %-13s %-13s %-13s %-13s %-9s %-9s %s\n"
    printf fmt, "cores", "view", "q", "window", "offscreen", "empty window", "bare GLX",
           "win/off", "win/empty", "goal"
    for (c = 1; c <= ncores; c++) {
        cores = core_names[c]
        if (!core_seen[cores]) continue
        for (s = 1; s <= nsizes; s++) for (q = 1; q <= nqualities; q++) {
            size = sizes[s]; quality = qualities[q]
            key = cores SUBSEP size SUBSEP quality
            window = "ms" SUBSEP key SUBSEP "largest"
            empty = "ms" SUBSEP key SUBSEP "empty"
            off = "ms" SUBSEP key SUBSEP "offscreen"
            glx = "ms" SUBSEP cores SUBSEP size SUBSEP "glx"
            goal = frame_goal(size, quality)
            judged = "-"
            if (cores == "2" && goal != "" && count[window])
                judged = "<= " goal ": " verdict(highest(window) <= goal)
            printf fmt, label[cores], size, quality, range(window, "%.1f"), range(off, "%.1f"),
                   range(empty, "%.1f"), range(glx, "%.1f"), ratio(window, off),
                   ratio(window, empty), judged
        }
    }

    printf "\nPaced spin (the program's normal mode, at most one frame a refresh) and peak memory\n"
    fmt = "%-7s %-9s %-3s %-11s %-11s %-18s %-13s %-13s %-13s %-11s %-10s %s\n"
    printf fmt, "cores", "view", "q", "fps", "cores used", "goal", "empty: cores",
           "peak MiB", "empty MiB", "GLX MiB", "over empty", "goal"
    for (c = 1; c <= ncores; c++) {
        cores = core_names[c]
        if (!core_seen[cores]) continue
        for (s = 1; s <= nsizes; s++) for (q = 1; q <= nqualities; q++) {
            size = sizes[s]; quality = qualities[q]
            key = cores SUBSEP size SUBSEP quality
            used = "cores" SUBSEP key SUBSEP "largest"
            peak = "mib" SUBSEP key SUBSEP "largest"
            floor_peak = "mib" SUBSEP key SUBSEP "empty"
            over = count[peak] && count[floor_peak] ? sprintf("%+.1f", median(peak) - median(floor_peak)) : "-"
            cores_goal = mem_goal = "-"
            # Less than a core while spinning at the refresh: a spin that falls
            # behind the refresh misses it, whatever it uses.
            if (cores == "2" && count[used]) {
                cores_goal = "< 1: " verdict(highest(used) < 1)
                if (lowest("fps" SUBSEP key SUBSEP "largest") < 0.95 * median("refresh"))
                    cores_goal = "< 1: MISSED (fps)"
            }
            if (cores == "2" && count[peak] && count[floor_peak])
                mem_goal = "<= +16: " verdict(highest(peak) - median(floor_peak) <= 16)
            printf fmt, label[cores], size, quality, range("fps" SUBSEP key SUBSEP "largest", "%.1f"),
                   range(used, "%.2f"), cores_goal, range("cores" SUBSEP key SUBSEP "empty", "%.2f"),
                   range(peak, "%.0f"), range(floor_peak, "%.0f"),
                   range("mib" SUBSEP cores SUBSEP size SUBSEP "glx", "%.0f"), over, mem_goal
        }
    }

    printf "\nChecks: %s to %s frames a window run counted at the swap, on %s drawable(s);\n",
           lowest("frames"), highest("frames"), range("drawables", "%d")
    printf "view pixels off the background: largest scene %s, empty window %s (0: it draws only\n",
           range("pixels" SUBSEP "largest", "%d"), range("pixels" SUBSEP "empty", "%d")
    printf "its clear); the screen refreshes at %s Hz.\n", range("refresh", "%g")
}
