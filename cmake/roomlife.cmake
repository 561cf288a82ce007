# Build rules shared by every folder.
#
# roomlife_module(<name> [DEPS libs...] [TEST_DEPS libs...] [EXCLUDE subdirs...])
#   Builds library <name> from every *.cpp below the calling folder (recursively, minus the
#   EXCLUDE subfolders), and, when there are any, the test program <name>_tests from every
#   *_test.cpp, registered with CTest (not in fuzz builds). Files ending in _fuzz.cpp are left out: fuzz
#   targets live in fuzz/.

function(roomlife_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
endfunction()

function(roomlife_module name)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE all_cpp CONFIGURE_DEPENDS ${here}/*.cpp)
  foreach(ex ${M_EXCLUDE})
    list(FILTER all_cpp EXCLUDE REGEX "^${here}/${ex}/")
  endforeach()
  set(srcs ${all_cpp})
  list(FILTER srcs EXCLUDE REGEX "_(test|fuzz)\\.cpp$")
  set(tests ${all_cpp})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  target_compile_definitions(${name} PUBLIC ROOMLIFE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  roomlife_warnings(${name})

  if(tests AND NOT ROOMLIFE_FUZZ)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    roomlife_warnings(${name}_tests)
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
