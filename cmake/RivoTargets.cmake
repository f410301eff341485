# Helpers that give every library and program of the project the same shape.

# rivo_library(name DIR folder LINKS ...): a static library of every .cpp in the folder.
function(rivo_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PCH" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no sources yet, not built")
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# rivo_test(name SOURCES ... LINKS ... [GUI] [SERIAL] [LABELS ...] [PREFIX text]): a GoogleTest
# program registered with CTest; PREFIX goes before each test's name (so `ctest -R` finds an area's
# tests). GUI tests get their own main (tests/support/gui_main.cpp) and share one input lock.
# SERIAL tests run while no other test runs (real key presses need the display to themselves).
function(rivo_test name)
  cmake_parse_arguments(ARG "GUI;SERIAL" "PREFIX" "SOURCES;LINKS;LABELS;LOCKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} rivo_test_support GTest::gtest)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE rivo_gui_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    RIVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RIVO_BIN_DIR="${RIVO_BIN_DIR}")
  set(properties TIMEOUT 300)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  # Tests that share a folder of the program folder (such as the plot work folder) never overlap.
  if(ARG_LOCKS)
    list(APPEND properties RESOURCE_LOCK "${ARG_LOCKS}")
  endif()
  if(ARG_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  # Listed when CTest runs (under the virtual display), not at build time. Parameterised cases
  # carry readable names of their own, so the raw bytes of their parameter are left out.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_PREFIX "${ARG_PREFIX}" PROPERTIES ${properties})
endfunction()
