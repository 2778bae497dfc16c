# The Debian packages that Orbilite builds, runs and tests with, in three sets,
# and the installer of those that are missing. Sourced by the scripts in scripts/.

# What the program needs at run time beyond the libraries it links: the SVG
# icons, software OpenGL, a Wayland session, the launcher of the help
# document and the mail link, and Qt's own translations (the standard buttons
# and the file dialog in the interface's language). The package's Depends and
# Recommends name these.
ORBILITE_RUNTIME_PACKAGES=(
    libqt6svg6 libgl1-mesa-dri qt6-wayland xdg-utils qt6-translations-l10n
)

# To build the program and run it from the build tree (scripts/run). The
# pictures of the Properties sheet are drawn at build time in DejaVu Sans, whose
# bold and oblique faces are in fonts-dejavu-extra. lrelease compiles the
# translations at build time: qt6-l10n-tools has it, and qt6-tools-dev the CMake
# package (Qt6LinguistTools) that finds it.
ORBILITE_BUILD_PACKAGES=(
    g++ cmake ninja-build
    qt6-base-dev libqt6opengl6-dev qt6-tools-dev qt6-l10n-tools
    libgl-dev libglu1-mesa-dev
    fonts-dejavu-core fonts-dejavu-extra
    "${ORBILITE_RUNTIME_PACKAGES[@]}"
)

# Added by scripts/test: the test and benchmark libraries, clang for the
# sanitizer-instrumented fuzzer, the virtual display with xdotool to type on it
# as a keyboard does, a window manager (openbox) with xprop to read its stacking,
# the validators of the installed desktop entry and AppStream data, and the
# crystal-structure readers that read the exported files back.
ORBILITE_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    xvfb xauth xdotool openbox x11-utils
    desktop-file-utils appstream
    python3-gemmi python3-spglib python3-ase
)

# Added by scripts/package: the Debian tools that build and check the .deb.
ORBILITE_PACKAGE_PACKAGES=(
    build-essential debhelper dpkg-dev lintian
)

orbilite_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$package"
        fi
    done
}

# orbilite_install_dependencies PACKAGE...: installs those of PACKAGE that are
# missing, as root or through sudo. sudo asks for a password when standard
# input is a terminal; elsewhere it must not need one. Where nothing can
# install them, says which packages to install and returns non-zero.
orbilite_install_dependencies() {
    local missing
    mapfile -t missing < <(orbilite_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0

    local how_to="install them with: sudo apt-get install ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Orbilite needs these Debian packages: ${missing[*]}" >&2
            echo "There is no sudo here; as root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        if [ -t 0 ]; then
            sudo=(sudo)
        elif sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            echo "Orbilite needs these Debian packages: ${missing[*]}" >&2
            echo "sudo needs a password and there is no terminal to ask it on; $how_to" >&2
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! "${sudo[@]}" apt-get update -q ||
        ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        echo "Could not install the packages Orbilite needs; $how_to" >&2
        return 1
    fi
}
