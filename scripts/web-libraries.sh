#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libraries the browser game links, from Debian's source packages, with Emscripten:
#   scripts/web-libraries.sh BUILD_FOLDER
# Each library is unpacked into BUILD_FOLDER/sources by `apt-get source`, built in
# BUILD_FOLDER/libraries/NAME and installed into BUILD_FOLDER/prefix; a library whose Debian
# version and build flags are those of its last build is not built again. Only what the game
# uses is built: no tools, samples, tests or codecs it never calls. Everything is compiled for
# threads, so that one set of libraries serves both the threaded page and the one without.
set -e
build=$(realpath -m "$1")
[ -n "$1" ] || { echo "usage: $0 BUILD_FOLDER" >&2; exit 2; }
jobs=${PLOMET_JOBS:-$(nproc)}
sources=$build/sources
prefix=$build/prefix
mkdir -p "$sources" "$build/libraries" "$prefix/include" "$prefix/lib"

# The flags every library is compiled with; a change here rebuilds them all.
flags="-O2 -pthread"
export CFLAGS="$flags" CXXFLAGS="$flags"

# `apt-get source` needs Debian's source packages. Where the machine's apt has none, each of its
# own entries for this Debian release gets a deb-src twin in plomet-deb-src.sources (or .list):
# the sources come from the mirror the machine already uses, whatever that is.
enable_source_packages() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' && return 0
  [ "$(id -u)" -eq 0 ] && sudo="" || sudo=sudo
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  lists=/etc/apt/sources.list.d
  if ls "$lists"/*.sources >/dev/null 2>&1; then
    awk -v codename="$codename" '
      function flush() {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled && suites) printf "Types: deb-src\n%s\n\n", body
        types = ""; body = ""; suites = 0; enabled = 1
      }
      BEGIN { enabled = 1 }
      /^[ \t]*$/ { flush(); next }
      /^#/ { next }
      /^Types:/ { types = $0; next }
      /^Enabled:[ \t]*no/ { enabled = 0 }
      /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == codename || index($i, codename "-") == 1) suites = 1 }
      { body = body (body == "" ? "" : "\n") $0 }
      END { flush() }
    ' "$lists"/*.sources | $sudo tee "$lists/plomet-deb-src.sources" >/dev/null
  fi
  one_line=$(for list in /etc/apt/sources.list "$lists"/*.list; do
    [ -f "$list" ] && [ "$list" != "$lists/plomet-deb-src.list" ] && cat "$list"
  done | awk -v codename="$codename" '
    $1 == "deb" {
      suite = $3; if ($2 ~ /^\[/) for (i = 2; i <= NF; i++) if ($i ~ /\]$/) { suite = $(i + 2); break }
      if (suite == codename || index(suite, codename "-") == 1) { $1 = "deb-src"; print }
    }')
  [ -z "$one_line" ] || echo "$one_line" | $sudo tee "$lists/plomet-deb-src.list" >/dev/null
  $sudo apt-get update -q >/dev/null
}

# The unpacked source folder of a Debian source package, fetched on first use.
source_folder() {
  found=$(find "$sources" -mindepth 2 -maxdepth 2 -path "$sources/$1-[0-9]*/debian" -type d | head -n 1)
  if [ -z "$found" ]; then
    enable_source_packages
    (cd "$sources" && apt-get source -q "$1" >/dev/null)
    found=$(find "$sources" -mindepth 2 -maxdepth 2 -path "$sources/$1-[0-9]*/debian" -type d | head -n 1)
  fi
  [ -n "$found" ] || { echo "apt-get source $1 left no source folder" >&2; exit 1; }
  dirname "$found"
}

# Whether NAME was last built from the source in FOLDER with the same flags and options; the
# stamp is written once the library is installed.
up_to_date() {
  stamp="$prefix/.$1.stamp"
  want="$(dpkg-parsechangelog -l "$2/debian/changelog" -S Version) $flags $3"
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]
}
mark_built() { echo "$(dpkg-parsechangelog -l "$2/debian/changelog" -S Version) $flags $3" >"$prefix/.$1.stamp"; }

# Configures, builds and installs one CMake project: NAME SOURCE OPTIONS...
cmake_library() {
  name=$1 src=$2
  shift 2
  options="$*"
  if up_to_date "$name" "$src" "$options"; then return 0; fi
  echo "--- building $name from $(basename "$src")"
  work="$build/libraries/$name"
  rm -rf "$work"
  # shellcheck disable=SC2086
  emcmake cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF $options >"$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }
  cmake --build "$work" -j"$jobs" >>"$work.log" 2>&1 || { tail -n 40 "$work.log" >&2; exit 1; }
  cmake --install "$work" >>"$work.log" 2>&1 || { tail -n 40 "$work.log" >&2; exit 1; }
  mark_built "$name" "$src" "$options"
}

# SDL with its browser back ends (canvas video, Web Audio, touch), and the offscreen video and
# dummy audio drivers that headless runs use; no joystick, haptic, sensor or shared-object code.
cmake_library sdl2 "$(source_folder libsdl2)" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_ATOMIC=ON -DSDL_THREADS=ON -DSDL_PTHREADS=ON \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOADSO=OFF \
  -DSDL_OFFSCREEN=ON -DSDL_DUMMYVIDEO=ON -DSDL_DUMMYAUDIO=ON -DSDL_DISKAUDIO=OFF

# JPEG and PNG through SDL_image's own stb_image, SVG through its nanosvg; nothing else.
cmake_library sdl2_image "$(source_folder libsdl2-image)" \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# The game's fonts are plain TrueType: no compressed, bitmap-in-PNG or WOFF2 fonts to read. The
# shaper that SDL_ttf lays text out with is built on it.
freetype_src=$(source_folder freetype)
cmake_library freetype "$freetype_src" \
  -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE \
  -DFT_DISABLE_BROTLI=TRUE
cmake_library harfbuzz "$(source_folder harfbuzz)" \
  -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF

cmake_library sdl2_ttf "$(source_folder libsdl2-ttf)" \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

# The game plays only the clips its synthesiser makes: plain samples, no music codecs.
cmake_library sdl2_mixer "$(source_folder libsdl2-mixer)" \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

cmake_library box2d "$(source_folder box2d)" \
  -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# The photographs' JPEG codec, without the processor-specific code WebAssembly cannot run; only
# the library itself, not the command-line tools or the TurboJPEG API.
jpeg_src=$(source_folder libjpeg-turbo)
# Its configure step measures type sizes by running test programs, which the compiler's own
# test runner cannot start; WebAssembly's sizes are known.
jpeg_options="-DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4 \
  -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4"
if ! up_to_date libjpeg "$jpeg_src" "$jpeg_options"; then
  echo "--- building libjpeg from $(basename "$jpeg_src")"
  work="$build/libraries/libjpeg"
  rm -rf "$work"
  # shellcheck disable=SC2086
  emcmake cmake -S "$jpeg_src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release $jpeg_options \
    >"$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }
  cmake --build "$work" -j"$jobs" --target jpeg-static >>"$work.log" 2>&1 || { tail -n 40 "$work.log" >&2; exit 1; }
  cp "$work/libjpeg.a" "$prefix/lib/"
  cp "$work/jconfig.h" "$jpeg_src/jpeglib.h" "$jpeg_src/jmorecfg.h" "$jpeg_src/jerror.h" "$prefix/include/"
  mark_built libjpeg "$jpeg_src" "$jpeg_options"
fi

# JSON is header-only: Debian's own headers serve the browser build as they are.
if [ ! -d "$prefix/include/nlohmann" ] || [ /usr/include/nlohmann/json.hpp -nt "$prefix/include/nlohmann/json.hpp" ]; then
  rm -rf "$prefix/include/nlohmann"
  cp -r /usr/include/nlohmann "$prefix/include/"
fi
