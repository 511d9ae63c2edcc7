# The warning set every target of the project builds with. WW_WERROR turns each warning
# into an error, so a warning cannot slip into main unnoticed.
option(WW_WERROR "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(WW_WERROR)
  add_compile_options(-Werror)
endif()
