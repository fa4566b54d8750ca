#!/usr/bin/env bash
# Builds every library the browser build links, from Debian's source packages,
# with emscripten, into a prefix under the web cache. The prefix is named after
# a hash of the source versions, the compiler and this file, so a second run
# finds it ready and a new version of anything builds a fresh one.
#   web/build-libraries.sh CACHE_DIR     prints the ready prefix on its last line
# KLONDIKE_JOBS caps the parallel compile jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${1:?usage: build-libraries.sh CACHE_DIR}
jobs=${KLONDIKE_JOBS:-$(nproc)}

# Source packages in build order (each builds on the ones before it).
sources=(libogg libvorbis freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer bullet sqlite3 icu)
# Header-only libraries, copied from the machine's own Debian packages.
headers=(nlohmann-json3-dev libglm-dev)

mkdir -p "$cache"
# One build at a time per cache (several work trees may share it).
exec 9>"$cache/lock"
flock 9

# --- Debian source lines of our own: the machine's mirrors, never its apt sources ---
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$apt_dir/preferences.d"
{
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done
} >"$apt_dir/sources.list.d/mirror.sources"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    grep -E '^[[:space:]]*deb[[:space:]]' "$f" | sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' || true
  done
} >"$apt_dir/sources.list.d/mirror.list"
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::Etc::Preferences "/dev/null";
Dir::Etc::PreferencesParts "$apt_dir/preferences.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "$(id -un)";
EOF
export APT_CONFIG=$apt_dir/apt.conf
# The source lists are read again once a day.
if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -print -quit)" ]; then
  echo "web: reading the source package lists" >&2
  apt-get update -q >"$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; exit 1; }
fi

source_version() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}

# --- The prefix's key: every version that goes into it ---
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
declare -A version
key_text="emscripten $(emcc -dumpversion) $(sha256sum "$0" | cut -c1-16)"
for p in "${sources[@]}"; do
  version[$p]=$(source_version "$p")
  [ -n "${version[$p]}" ] || { echo "web: no source package $p on the configured mirrors" >&2; exit 1; }
  key_text+=" $p=${version[$p]}"
done
for p in "${headers[@]}"; do
  key_text+=" $p=$(dpkg-query -W -f='${Version}' "$p")"
done
key=$(echo "$key_text" | sha256sum | cut -c1-12)
prefix=$cache/libs-$key
if [ -e "$prefix/ready" ]; then
  touch "$prefix/ready"
  echo "$prefix"
  exit 0
fi
echo "web: building the libraries into $prefix" >&2
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/stamps"
echo "$key_text" | tr ' ' '\n' >"$prefix/versions.txt"
src_root=$cache/src
work=$cache/work-$key
mkdir -p "$src_root" "$work"

fetch() {  # PACKAGE -> unpacked source folder on stdout
  local p=$1 v=${version[$1]} dir=$src_root/$1-${version[$1]}
  if [ ! -d "$dir" ]; then
    local dl=$src_root/download-$p
    rm -rf "$dl" && mkdir -p "$dl"
    (cd "$dl" && apt-get source -q --download-only "$p=$v" >"$dl/log" 2>&1) || { cat "$dl/log" >&2; exit 1; }
    # dpkg-source applies Debian's patches (security fixes included) on unpacking.
    (cd "$dl" && dpkg-source -x ./*.dsc "$dir" >"$dl/log" 2>&1) || { cat "$dl/log" >&2; exit 1; }
    rm -rf "$dl"
  fi
  echo "$dir"
}

# Node as emcmake would run it, minus the flag today's node rejects; CMake's
# try-run checks (type sizes) run their programs through it.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emulator="$(command -v node);--no-experimental-fetch"

cmake_library() {  # PACKAGE [cmake options...]
  local p=$1
  shift
  [ -e "$prefix/stamps/$p" ] && return 0
  local src
  src=$(fetch "$p")
  echo "web: $p ${version[$p]}" >&2
  rm -rf "$work/$p"
  emcmake cmake -S "$src" -B "$work/$p" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DBUILD_TESTING=OFF \
    "$@" >"$work/$p.configure.log" 2>&1 || { tail -40 "$work/$p.configure.log" >&2; exit 1; }
  cmake --build "$work/$p" -j "$jobs" >"$work/$p.build.log" 2>&1 || { tail -40 "$work/$p.build.log" >&2; exit 1; }
  cmake --install "$work/$p" >"$work/$p.install.log" 2>&1 || { tail -40 "$work/$p.install.log" >&2; exit 1; }
  touch "$prefix/stamps/$p"
}

cmake_library libogg -DINSTALL_DOCS=OFF
cmake_library libvorbis
cmake_library freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_library harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_library libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
cmake_library libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# Ogg Vorbis through vorbisfile, linked in (a browser cannot load it at run time).
cmake_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_CMD=OFF
cmake_library bullet -DBUILD_BULLET3=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF \
  -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF

# SQLite: the amalgamation is generated on this machine (its generators are C
# tools and Tcl scripts), then compiled with emscripten as one file.
if [ ! -e "$prefix/stamps/sqlite3" ]; then
  src=$(fetch sqlite3)
  echo "web: sqlite3 ${version[sqlite3]}" >&2
  rm -rf "$work/sqlite3" && mkdir -p "$work/sqlite3"
  (cd "$work/sqlite3" && "$src/configure" --disable-tcl >configure.log 2>&1 && make -j "$jobs" sqlite3.c >make.log 2>&1) ||
    { tail -40 "$work/sqlite3"/*.log >&2; exit 1; }
  # One thread, no extension loading (no dlopen in a browser), and the rollback
  # journal: the page's file system has no shared memory for a write-ahead log,
  # and each commit then leaves the whole database in its one file.
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_WAL \
    -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
  cp "$work/sqlite3/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
    cp "$work/sqlite3/sqlite3.h" "$prefix/include/"
  touch "$prefix/stamps/sqlite3"
fi

# ICU: its common library only (the game upper-cases letters by language), on
# stub data: the case rules it needs are compiled into the library itself. Its
# own build would first build every tool and the 30 MB data for this machine.
if [ ! -e "$prefix/stamps/icu" ]; then
  src=$(fetch icu)
  echo "web: icu ${version[icu]}" >&2
  rm -rf "$work/icu" && mkdir -p "$work/icu"
  common=$src/source/common
  (cd "$common" && xargs -P "$jobs" -I{} sh -c 'em++ -O2 -std=c++17 -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION \
      -DU_ENABLE_DYLOAD=0 -I. -c "$1" -o "$2/$(basename "$1" .cpp).o"' _ {} "$work/icu" <sources.txt) ||
    { echo "web: icu did not compile" >&2; exit 1; }
  emar rcs "$prefix/lib/libicuuc.a" "$work/icu"/*.o
  em++ -O2 -std=c++17 -DSTUBDATA_BUILD -DU_STATIC_IMPLEMENTATION -I"$common" \
    -c "$src/source/stubdata/stubdata.cpp" -o "$work/icu/stubdata.obj"
  emar rcs "$prefix/lib/libicudata.a" "$work/icu/stubdata.obj"
  mkdir -p "$prefix/include/unicode"
  cp "$common"/unicode/*.h "$prefix/include/unicode/"
  touch "$prefix/stamps/icu"
fi

cp -r /usr/include/nlohmann /usr/include/glm "$prefix/include/"

touch "$prefix/ready"
rm -rf "$work"
# Prefixes of other versions go once no build has used them for a week (another
# work tree may still be on them), and so do half-built ones.
for old in "$cache"/libs-*; do
  [ "$old" = "$prefix" ] && continue
  if [ ! -e "$old/ready" ] || [ -n "$(find "$old/ready" -mtime +7)" ]; then rm -rf "$old"; fi
done
rm -rf "$cache"/work-*
echo "$prefix"
