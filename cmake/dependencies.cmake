# Debian 12 packages; scripts/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
# Linked statically: readers walk a parsed tree with a library call per node and attribute, and a
# direct call costs a third less than one through the shared library's table.
set_property(TARGET pugixml::pugixml PROPERTY INTERFACE_LINK_LIBRARIES pugixml::static)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET soundtouch)
# Model import (glTF 2.0).
pkg_check_modules(ASSIMP REQUIRED IMPORTED_TARGET assimp)
# Mesh reduction in the content tool.
find_package(meshoptimizer REQUIRED)
# Physics.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
if(ROOMLIFE_BENCH)
  find_package(benchmark REQUIRED)
endif()
if(ROOMLIFE_DESKTOP)
  find_package(SDL2 REQUIRED)
  find_package(OpenGL REQUIRED)
endif()

# cpp-httplib (/usr/include/httplib.h) for local test servers. Debian ships it compiled, so its
# library and the defines it was built with come from pkg-config.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(roomlife_httplib INTERFACE)
target_link_libraries(roomlife_httplib INTERFACE PkgConfig::HTTPLIB Threads::Threads OpenSSL::Crypto)
