# Shared by ./play and ./test. Set JOBS to limit how many things are compiled or tested at once.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# install_packages USE...: installs what scripts/packages.txt lists for those uses and this system lacks.
install_packages() {
    local package use missing=() as_root=()
    while read -r package use; do
        [[ $package != "#" && -n $use && " $* " == *" $use "* ]] || continue
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs this system's equivalents of: ${missing[*]}" >&2
        return 0
    fi
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    # A repository that cannot be refreshed need not be one that we install from.
    "${as_root[@]}" apt-get update -qq >&2 || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null; then
        echo "Could not install: ${missing[*]}" >&2
        return 1
    fi
}

# build PRESET TARGET
build() (
    cd "$root"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel "$jobs" --target "$2" >&2
)
