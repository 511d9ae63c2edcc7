# WW_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer.
# Undefined behaviour stops the program (no recovery), so a test that triggers it fails
# instead of printing a line nobody reads. Use its own build folder: the sanitized objects
# do not mix with plain ones.
option(WW_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(WW_SANITIZE)
  set(_ww_sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${_ww_sanitize})
  add_link_options(${_ww_sanitize})
endif()
