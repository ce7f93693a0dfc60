# Every outside library the game builds on comes from Debian's packages (see README).
# The browser build gets the same targets from libraries compiled with emscripten
# (cmake/WebDependencies.cmake).
if(FURROW_WEB)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)

# Start-up: every shared object costs each start its loading and the lookups of its symbols.
# SQLite, libpng with zlib, libjpeg and stb are linked from the static archives their Debian -dev
# packages ship (built position-independent, as the executables are); the pkg-config and CMake
# look-ups in the folders find these targets already made. A headless run then maps Bullet, the
# C and C++ libraries alone (app/TinyGltfLibrary.cpp opens tinygltf, the one shared library left
# of these, with the first model).
function(furrow_static_archives name)
  cmake_parse_arguments(A "" "" "INCLUDES;ARCHIVES;LIBS" ${ARGN})
  set(paths)
  foreach(archive IN LISTS A_ARCHIVES)
    find_library(FURROW_ARCHIVE_${archive} NAMES lib${archive}.a REQUIRED)
    list(APPEND paths ${FURROW_ARCHIVE_${archive}})
  endforeach()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${A_INCLUDES}"
                                           INTERFACE_LINK_LIBRARIES "${paths};${A_LIBS}")
endfunction()
pkg_check_modules(STATIC_PNG REQUIRED libpng)
pkg_check_modules(STATIC_STB REQUIRED stb)
furrow_static_archives(SQLite::SQLite3 ARCHIVES sqlite3 z LIBS m)
furrow_static_archives(PkgConfig::PNG INCLUDES ${STATIC_PNG_INCLUDE_DIRS} ARCHIVES png16 z LIBS m)
furrow_static_archives(PkgConfig::JPEG ARCHIVES jpeg)
furrow_static_archives(PkgConfig::STB INCLUDES ${STATIC_STB_INCLUDE_DIRS} ARCHIVES stb LIBS m)
if(FURROW_TESTS)
  find_package(GTest CONFIG REQUIRED)
  include(GoogleTest)
endif()
if(FURROW_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
