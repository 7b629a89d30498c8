# Shared by the scripts beside it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# JOBS caps the parallel compilers and tests, for a machine that does other work too.
jobs=${JOBS:-$(nproc)}

install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed' ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Installing them needs root, and sudo is not here. As root, run:" >&2
            echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]; it talks on standard error, which leaves standard output to the program.
build() {
    local preset=$1
    shift
    install_packages
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --parallel "$jobs" ${1:+--target "$@"}
} >&2
