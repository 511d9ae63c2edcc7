# Precompiled headers: the standard library, fmt and nlohmann/json make up nine tenths of
# what every source file parses, so each target parses them once instead of once per file.
# Project headers stay out: a file must still name what it uses.
option(WW_PCH "Parse the standard and library headers once per target" ON)

set(WW_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdlib> <cstring> <filesystem>
  <fstream> <functional> <map> <memory> <optional> <random> <set> <sstream> <string>
  <string_view> <vector> <fmt/format.h> <nlohmann/json.hpp>)

# ww_precompile(TARGET [EXTRA_HEADER ...])
function(ww_precompile target)
  if(WW_PCH AND NOT EMSCRIPTEN)
    target_precompile_headers(${target} PRIVATE ${WW_PCH_HEADERS} ${ARGN})
    _ww_quiet_gcc12_pch_alarms(${target})
  endif()
endfunction()

# GCC 12 reads back a precompiled header without the system-header mark on the library's
# inlined code, and then raises its std::string false alarms (the kind -Wno-restrict
# silences in WwWarnings) against our lines: -Wstringop-overflow, -Wstringop-overread and
# -Warray-bounds.
function(_ww_quiet_gcc12_pch_alarms target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-stringop-overread
                                             -Wno-array-bounds)
  endif()
endfunction()

# ww_precompile_like(TARGET OWNER): TARGET is built with OWNER's flags and reuses its
# precompiled header instead of making another.
function(ww_precompile_like target owner)
  if(WW_PCH AND NOT EMSCRIPTEN)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    _ww_quiet_gcc12_pch_alarms(${target})
  endif()
endfunction()
