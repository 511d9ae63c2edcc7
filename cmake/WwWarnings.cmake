# The warning set every target of the project builds with. WW_WERROR turns each warning
# into an error, so a warning cannot slip into main unnoticed.
option(WW_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# GCC 12 raises -Wrestrict inside its own std::string operator+ when optimizing, on code
# that only adds strings (a known false alarm, gone in GCC 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(WW_WERROR)
  add_compile_options(-Werror)
endif()
