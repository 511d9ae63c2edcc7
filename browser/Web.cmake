# The browser build (emcmake): libraries from browser/build-libs.sh's prefix, the page's
# flags, and the static site folder. Included by CMakeLists.txt when EMSCRIPTEN is set.

find_package(SDL2 CONFIG REQUIRED)
# SDL_image reads PNG with its built-in stb_image, yet its package file still asks for
# libpng when PNG is on; nothing links it, so an empty stand-in satisfies the check.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# The same name the desktop build gets from pkg-config, so the targets read alike.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
                                                SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)

# Debian's libunibreak source cannot be fetched here; the browser build breaks lines with
# a small routine of its own behind the same calls (browser/linebreak/).
add_library(ww_web_linebreak STATIC ${CMAKE_SOURCE_DIR}/browser/linebreak/LineBreakRules.cpp)
target_include_directories(ww_web_linebreak PUBLIC ${CMAKE_SOURCE_DIR}/browser/linebreak)
add_library(PkgConfig::UNIBREAK INTERFACE IMPORTED)
target_link_libraries(PkgConfig::UNIBREAK INTERFACE ww_web_linebreak)

# tweeny is header-only and has no package file; the desktop finds it in /usr/include.
find_path(WW_TWEENY_INCLUDE tweeny/easing.h REQUIRED)
include_directories(SYSTEM ${WW_TWEENY_INCLUDE})

# clang 14 finds coroutines in std::experimental and says so on every file; the game
# code throws and catches (a damaged save, a bad config), so exceptions are caught.
add_compile_options(-Wno-deprecated-experimental-coroutine -fexceptions)
add_link_options(-fexceptions)

set(WW_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# The Noto CJK faces (the labels' regular and bold) cut down to the characters the
# language files use. Only these files go in the data package, so nothing stale rides along.
set(WW_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
file(GLOB WW_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Text/*.json)
set(WW_FONT_FILES "")
foreach(_weight Regular Bold)
  set(_font ${WW_FONT_DIR}/NotoSansCJK-${_weight}.ttc)
  add_custom_command(
    OUTPUT ${_font}
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py
            --font /usr/share/fonts/opentype/noto/NotoSansCJK-${_weight}.ttc --out ${_font} ${WW_TEXT_FILES}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/subset_fonts.py ${WW_TEXT_FILES}
    COMMENT "Cutting the ${_weight} font down to the characters of the language files")
  list(APPEND WW_FONT_FILES ${_font})
endforeach()
add_custom_target(ww_web_fonts DEPENDS ${WW_FONT_FILES})

function(ww_web_site target)
  add_dependencies(${target} ww_web_fonts)
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set(_runtime ${CMAKE_SOURCE_DIR}/browser/runtime.js)
  # The fonts go where Debian keeps them, so the game looks them up the same way in both
  # builds. SHELL: keeps each option with its value (CMake merges repeated options).
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXPORTED_RUNTIME_METHODS=ccall
    # SDL's audio code calls runtime helpers that only emscripten's own SDL port would
    # pull in; their names start with $, so they come from a file, out of the shell's way.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/browser/sdl-runtime.json
    -lidbfs.js
    "SHELL:--pre-js ${_runtime}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${WW_FONT_DIR}/NotoSansCJK-Regular.ttc@/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
    "SHELL:--preload-file ${WW_FONT_DIR}/NotoSansCJK-Bold.ttc@/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${WW_SITE_DIR}
    LINK_DEPENDS "${_runtime};${CMAKE_SOURCE_DIR}/browser/sdl-runtime.json;${_assets};${WW_FONT_FILES}")
  # The page around the game; the fire cat is its icon.
  set(_page "")
  foreach(f index.html page.js page.css)
    list(APPEND _page ${WW_SITE_DIR}/${f})
    add_custom_command(OUTPUT ${WW_SITE_DIR}/${f} DEPENDS ${CMAKE_SOURCE_DIR}/browser/${f}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/browser/${f} ${WW_SITE_DIR}/${f})
  endforeach()
  list(APPEND _page ${WW_SITE_DIR}/icon.svg)
  add_custom_command(OUTPUT ${WW_SITE_DIR}/icon.svg DEPENDS ${CMAKE_SOURCE_DIR}/assets/sprites/cat_0.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/sprites/cat_0.svg ${WW_SITE_DIR}/icon.svg)
  add_custom_target(ww_web_page ALL DEPENDS ${_page})
endfunction()
