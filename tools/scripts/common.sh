# Shared by ./play, ./check and the other scripts. Source it; it moves to the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# Prints the packages of packages.txt: those to play, or with "check" all of them.
list_packages() {
    local last='$'
    [ "$1" = check ] || last='/^\[check\]/'
    sed -n "1,${last}p" packages.txt | grep -E '^[a-z]'
}

install_missing_packages() {
    local missing=() package
    for package in $(list_packages "$1"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Debian packages are missing, and there is no sudo to install them. As root, run:" >&2
            echo "apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing Debian packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

list_sources() {
    find src tests tools -name '*.cpp' -o -name '*.hpp' | sort
}
