#!/usr/bin/env bash
# Builds Qt for Windows (x86_64-w64-mingw32) from Debian's own qt6-base sources, the version
# the Linux build uses, with Debian's Linux Qt as the host tools. Debian ships no Qt for
# mingw-w64, and the window must be built for Windows from the same sources.
#
# The result is kept outside the checkout, in a folder named by a key of this script's
# content and the versions of the host Qt and the cross compiler; a later run with the same
# key reuses it at once. Prints the folder (a CMake prefix) as its last line.
#   bash scripts/build-qt-windows.sh            # build if needed, print the prefix
#   bash scripts/build-qt-windows.sh --prefix   # print the prefix it would use, build nothing
# The first build takes about 25 minutes of wall time on two cores and 1 GB of memory.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${KUJIMATE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kujimate}"
cross=x86_64-w64-mingw32-g++-posix

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
cross_ver=$("$cross" -dumpfullversion 2>/dev/null || true)
if [ -z "$host_qt" ] || [ -z "$cross_ver" ]; then
  echo "build-qt-windows: qt6-base-dev and $cross must be installed (scripts/install-deps.sh)" >&2
  exit 1
fi
key=$( { sha256sum < "${BASH_SOURCE[0]}"; echo "$host_qt"; echo "$cross_ver"; } | sha256sum | cut -c1-16)
prefix="$cache/qt-windows-$key"

if [ "${1:-}" = "--prefix" ]; then
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/qt-windows.lock"
flock 9
# Another run may have finished it while this one waited.
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
# apt-get source needs source lines; Debian's images carry binary lines only.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1 ||
   [ -z "$(apt-get source --print-uris qt6-base 2>/dev/null | grep -E "^'")" ]; then
  echo "build-qt-windows: adding Debian's source lines to apt" >&2
  . /etc/os-release
  $SUDO tee /etc/apt/sources.list.d/kujimate-deb-src.sources >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq
fi

work="$cache/qt-windows-work-$key"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
# The source of exactly the host Qt's version, so moc, rcc and uic match the libraries.
apt-get source -qq "qt6-base=${host_qt}" >/dev/null
src=$(find . -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$src" ] || { echo "build-qt-windows: apt-get source gave no qt6-base folder" >&2; exit 1; }
# 6.4.2's windows plugin asks for dynamic OpenGL's classes even when OpenGL is off.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  "$src/src/plugins/platforms/windows/qwindowswindow.cpp"

cat > toolchain.cmake <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Only what the program uses: Core, Gui, Widgets, Test (the window's tests) and the windows,
# offscreen and minimal platforms. Debian's source drops the tablet headers, hence
# tabletevent off; Direct2D stays on, since without it 6.4.2 fails to link the windows plugin.
cmake -G Ninja -S "$src" -B build \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix.tmp" \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_GENERATE_SBOM=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_xml=OFF \
  -DFEATURE_testlib=ON -DFEATURE_concurrent=OFF \
  -DFEATURE_tabletevent=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF \
  -DFEATURE_sql_sqlite=OFF -DFEATURE_vulkan=OFF \
  "${launcher[@]}" > configure.log 2>&1 || { tail -n 40 configure.log >&2; exit 1; }
cmake --build build -j "${KUJIMATE_QT_JOBS:-2}" > build.log 2>&1 || { tail -n 60 build.log >&2; exit 1; }
rm -rf "$prefix.tmp"
cmake --install build --strip > install.log 2>&1 || { tail -n 40 install.log >&2; exit 1; }
touch "$prefix.tmp/.complete"
rm -rf "$prefix"
mv "$prefix.tmp" "$prefix"
cd "$cache"
rm -rf "$work"
echo "$prefix"
