# Installs the Debian packages that Orbilite builds, tests and runs with, when
# any is missing. Sourced by the scripts in scripts/.

ORBILITE_PACKAGES=(
    g++ cmake ninja-build
    qt6-base-dev libqt6svg6
    libgl-dev libglu1-mesa-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    xvfb xauth libgl1-mesa-dri
    fonts-dejavu-core
)

orbilite_missing_packages() {
    local package
    for package in "${ORBILITE_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

orbilite_install_dependencies() {
    local missing
    mapfile -t missing < <(orbilite_missing_packages)
    [ "${#missing[@]}" -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo -n)
        else
            echo "Missing packages: ${missing[*]}; install them as root (no sudo here)." >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}
