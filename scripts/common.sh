# Shared by ./play and ./test. Set JOBS to limit how many things are compiled or tested at once.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

# install_packages USE...: installs what scripts/packages.txt lists for those uses and this system lacks.
install_packages() {
    local package use arch missing=() as_root=()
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
    # Another architecture's packages install beside this one's once dpkg knows the architecture.
    for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/.*:\([a-z0-9]*\)$/\1/p' | sort -u); do
        dpkg --print-foreign-architectures | grep -qx "$arch" || "${as_root[@]}" dpkg --add-architecture "$arch"
    done
    # A repository that cannot be refreshed need not be one that we install from.
    "${as_root[@]}" apt-get update -qq >&2 || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null; then
        echo "Could not install: ${missing[*]}" >&2
        return 1
    fi
}

# build PRESET TARGET...
build() (
    cd "$root"
    # Chained, so that a failed configure fails the build where the caller tests its status too.
    cmake --preset "$1" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$1" --parallel "$jobs" --target "${@:2}" >&2
)

# The secret that a development build signs its social requests with, unless the environment has one.
export ALL_ABOARD_GAME_SECRET=${ALL_ABOARD_GAME_SECRET:-all-aboard-development-secret}

# start_social_server DATA_DIR: starts build/social-server on a free loopback port, its log beside its data, and sets
# social_url and social_pid. stop_social_server ends it.
start_social_server() {
    local port_file
    mkdir -p "$1"
    port_file="$1/port"
    rm -f "$port_file"
    "$root/build/social-server" --data "$1" --port 0 --port-file "$port_file" 2>>"$1/server.log" </dev/null &
    social_pid=$!
    trap stop_social_server EXIT
    for _ in $(seq 100); do
        [[ -s $port_file ]] && break
        kill -0 "$social_pid" 2>/dev/null || { echo "The social server did not start: see $1/server.log" >&2; return 1; }
        sleep 0.1
    done
    [[ -s $port_file ]] || { echo "The social server did not start in time" >&2; return 1; }
    social_url="http://127.0.0.1:$(cat "$port_file")"
}

stop_social_server() {
    [[ -n ${social_pid:-} ]] || return 0
    kill "$social_pid" 2>/dev/null || true
    wait "$social_pid" 2>/dev/null || true
    social_pid=
}
