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
if(FURROW_TESTS)
  find_package(GTest CONFIG REQUIRED)
  include(GoogleTest)
endif()
if(FURROW_BENCH)
  find_package(benchmark CONFIG REQUIRED)
endif()
