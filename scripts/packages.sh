# The Debian packages that the game needs, and the function that installs the missing ones. Sourced by the other scripts.

PLAY_PACKAGES=(
    g++ cmake ninja-build ccache pkgconf
    # The desktop engine
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libvorbis-dev libgles-dev libcurl4-openssl-dev
    libpng-dev libx11-dev libegl1 libgl1-mesa-dri xdg-utils
    # The asset baker
    librsvg2-dev libcairo2-dev libfreetype-dev libfontconfig-dev libjpeg-dev
    libfluidsynth-dev libsndfile1-dev musescore-general-soundfont-small
    fonts-vollkorn fonts-ebgaramond fonts-sil-gentium-basic fonts-lato fonts-texgyre
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev clang-format clang-tidy default-jdk-headless xvfb xauth xdotool strace
    # Screenshots of the game's window under Xvfb, to compare screens by eye
    imagemagick
)

FUZZ_PACKAGES=(clang libclang-rt-dev)

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Please see to it that your system has what these Debian packages hold:" >&2
        echo "  $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
