# The browser build (emcmake cmake, through scripts/web). Included by the top
# CMakeLists.txt when the compiler is emscripten: sets the flags every target
# shares, and packages the game (klondike_web_package) into a page with its
# assets, manifest and offline worker.
#
#   KLONDIKE_WEB_PREFIX   the libraries built by web/build-libraries.sh
#   KLONDIKE_WEB_STAGE    the assets and fonts staged by web/stage_assets.py

set(KLONDIKE_WEB_PREFIX "" CACHE PATH "Libraries built for the browser (web/build-libraries.sh)")
set(KLONDIKE_WEB_STAGE "" CACHE PATH "Assets staged for the browser (web/stage_assets.py)")

# Packages found with find_package (ICU) come from the library prefix.
if(KLONDIKE_WEB_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${KLONDIKE_WEB_PREFIX})
endif()

# C++ exceptions are off by default in emscripten; the game catches them.
# USE_SDL=0: no legacy SDL 1 headers ahead of our SDL 2 on the include path.
add_compile_options(-fexceptions -sUSE_SDL=0)
add_link_options(-fexceptions -sUSE_SDL=0)
# The standard library here is libc++ 13: the headers it lacks (<coroutine>,
# <source_location>, floating-point <charconv>) come from this folder, ahead of it.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/engine/platform/web/compat)

# Packages an executable as index.html/.js/.wasm/.data with the page around it.
function(klondike_web_package target)
  if(NOT KLONDIKE_WEB_STAGE OR NOT EXISTS ${KLONDIKE_WEB_STAGE}/stamp)
    message(FATAL_ERROR "KLONDIKE_WEB_STAGE must name staged assets (scripts/web stages them)")
  endif()
  set(web ${CMAKE_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
  target_link_options(${target} PRIVATE
    --shell-file ${web}/shell.html
    --pre-js ${web}/pre.js
    # The staged folder holds assets/ and the fonts at the paths the font library looks in.
    --preload-file ${KLONDIKE_WEB_STAGE}/files@/
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=1048576
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['ccall']")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${KLONDIKE_WEB_STAGE}/stamp ${web}/shell.html ${web}/pre.js)
  # The manifest, the icons and the offline worker, whose cache name is the
  # hash of everything it serves, so a new build replaces the old one.
  add_custom_target(${target}_site ALL
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/manifest.webmanifest ${KLONDIKE_WEB_STAGE}/icon-192.png
            ${KLONDIKE_WEB_STAGE}/icon-512.png ${CMAKE_BINARY_DIR}/site/
    COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR}/site -DTEMPLATE=${web}/service-worker.js
            -P ${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake
    DEPENDS ${target}
    COMMENT "Writing the manifest and the offline worker"
    VERBATIM)
endfunction()
