# What ./run, ./test, bench/run and CI share. It is sourced, and leaves the shell in the project's
# root with the packages installed.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The web engine's own sandbox refuses to start as root.
if [ "$(id -u)" = 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt by hand." >&2
        return
    fi
    local missing sudo=
    missing=$(grep '^[a-z]' packages.txt | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') || true)
    [ -n "$missing" ] || return 0

    echo "Installing:" $missing
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...] builds those targets, or everything.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

install_missing_packages
