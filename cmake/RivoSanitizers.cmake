# Builds with sanitizers, and the fuzzing harnesses.
#
# RIVO_SANITIZE: every target with AddressSanitizer and UndefinedBehaviorSanitizer; any finding
#   ends the program, so a test that triggers one fails.
# RIVO_FUZZ (clang only): the libFuzzer harnesses of tests/fuzz; implies RIVO_SANITIZE, and every
#   target carries libFuzzer's coverage instrumentation.

option(RIVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RIVO_FUZZ "Build the libFuzzer harnesses (needs clang)" OFF)

if(RIVO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RIVO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(RIVO_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(RIVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
