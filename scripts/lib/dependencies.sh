# Installs the Debian packages the build needs, when any of them is missing.
# Sourced by the scripts; run as root (or with sudo available) on Debian 12.

tarnovel_packages=(cmake ninja-build g++ pkg-config libgtest-dev libeigen3-dev
    libopenblas-serial-dev libacl1-dev qt6-base-dev qt6-svg-dev libgl-dev libspectra-dev
    libbenchmark-dev poppler-utils desktop-file-utils fonts-dejavu-core fonts-dejavu-extra)

install_dependencies() {
    local missing=()
    local p
    for p in "${tarnovel_packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
