# The browser build's libraries: static archives that web/build-libraries.sh
# built from Debian's source packages into KLONDIKE_WEB_PREFIX. They are linked
# by path, because a bare -lSDL2_mixer would make emscripten pull in its own
# downloaded port instead. The targets carry the desktop build's names, so the
# libraries of the game link the same way on both.
if(NOT KLONDIKE_WEB_PREFIX OR NOT EXISTS ${KLONDIKE_WEB_PREFIX}/ready)
  message(FATAL_ERROR "KLONDIKE_WEB_PREFIX must name a finished library prefix (scripts/web builds one)")
endif()

# An interface target of archives from the prefix (in link order) and include folders under it.
function(klondike_web_library name)
  cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(archive ${ARG_ARCHIVES})
    if(NOT EXISTS ${KLONDIKE_WEB_PREFIX}/lib/lib${archive}.a)
      message(FATAL_ERROR "missing ${KLONDIKE_WEB_PREFIX}/lib/lib${archive}.a")
    endif()
    list(APPEND archives ${KLONDIKE_WEB_PREFIX}/lib/lib${archive}.a)
  endforeach()
  set(includes ${KLONDIKE_WEB_PREFIX}/include)
  foreach(folder ${ARG_INCLUDES})
    list(APPEND includes ${KLONDIKE_WEB_PREFIX}/include/${folder})
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${archives}"
    INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

klondike_web_library(glm::glm)
klondike_web_library(nlohmann_json::nlohmann_json)
klondike_web_library(SQLite::SQLite3 ARCHIVES sqlite3)
klondike_web_library(PkgConfig::HARFBUZZ ARCHIVES harfbuzz freetype INCLUDES harfbuzz freetype2)
klondike_web_library(PkgConfig::SDL2
  ARCHIVES SDL2_ttf SDL2_image SDL2_mixer vorbisfile vorbis ogg harfbuzz freetype SDL2
  INCLUDES SDL2 harfbuzz freetype2
  # SDL's audio calls two helpers of emscripten's by name (listed in a file: their
  # names begin with a dollar sign, which no shell quoting carries through CMake and Ninja).
  OPTIONS -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-audio-helpers.json)
klondike_web_library(PkgConfig::VORBISFILE ARCHIVES vorbisfile vorbis ogg)
klondike_web_library(PkgConfig::BULLET ARCHIVES BulletSoftBody BulletDynamics BulletCollision LinearMath INCLUDES bullet)
# ICU's common library with its stub data: find_package(ICU) finds the headers
# in the prefix and, the target being made here, links both archives.
klondike_web_library(ICU::uc ARCHIVES icuuc icudata)
# OpenGL ES 3.0 is WebGL 2.
klondike_web_library(PkgConfig::GLES
  OPTIONS -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
