# Shared by ./run and ./test; sourced from the repository root.

# Prints the packages of packages.txt: those for `play`, or for `test` all of them.
list_packages() {
    local last='$'
    [ "$1" = test ] || last='/^# \[test\]/'
    sed -n "1,${last}p" packages.txt | sed 's/#.*//' | xargs -n1
}

install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system, so nothing is installed for you." >&2
        echo "The build names each library it misses. It needs the equivalents of:" >&2
        list_packages "$1" | xargs | fold -s >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(list_packages "$1"); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 strict=()
    shift
    [ "${CI:-}" != true ] || strict=(-DBRAKKO_WERROR=ON)
    if [ ! -f "build/$preset/build.ninja" ] || [ ${#strict[@]} -gt 0 ]; then
        cmake --preset "$preset" "${strict[@]}"
    fi
    cmake --build --preset "$preset" --target "${@:-all}"
}
