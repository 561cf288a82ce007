# Every header of the game compiles on its own: one generated source per header, each including only
# that header, built as an object library with the include paths and definitions of every module.
# Fuzz builds leave it out with the test programs, and sanitizer builds too: it only compiles, which the
# plain build checks.
if(ROOMLIFE_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Sanitize")
  return()
endif()

set(checked_dirs engine core heroine director life room_ui shop editors springs services extras tools devserver app bench)
set(headers)
foreach(dir ${checked_dirs})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${dir}/*.h)
  list(APPEND headers ${found})
endforeach()
if(NOT ROOMLIFE_DESKTOP)
  list(FILTER headers EXCLUDE REGEX "^engine/backends/sdl/")
endif()
if(NOT ROOMLIFE_BENCH)
  list(FILTER headers EXCLUDE REGEX "^bench/")
endif()

set(sources)
foreach(header ${headers})
  set(source ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  list(APPEND sources ${source})
endforeach()

add_library(header_check OBJECT ${sources})
foreach(lib engine engine_sdl engine_testing core heroine director life room_ui shop editors springs services extras
            devserver roomlife_httplib GTest::gtest GTest::gmock benchmark::benchmark)
  if(TARGET ${lib})
    target_link_libraries(header_check PRIVATE ${lib})
  endif()
endforeach()
# Only whether it compiles matters: no optimiser, no debug information.
target_compile_options(header_check PRIVATE -O0 -g0)
roomlife_warnings(header_check)
