# The browser build's libraries, under the same target names the desktop build finds in Debian's
# packages, so that the folders' CMake files link the same names on both targets.
#
# FURROW_WEB_DEPS is the folder tools/web/build-deps.sh fills (default ~/.cache/furrow-web/prefix):
# Bullet, SDL2, SQLite, zlib, libpng and libjpeg-turbo compiled with emscripten from Debian's source packages, and Debian's
# header-only libraries. What the browser has itself replaces the rest: WebGL 2 for libepoxy,
# emscripten's OpenAL for OpenAL Soft, its fetch API for libcurl and our WAV reader for libsndfile.
set(FURROW_WEB_DEPS "$ENV{HOME}/.cache/furrow-web/prefix" CACHE PATH
    "Libraries compiled for the browser (tools/web/build-deps.sh)")
if(NOT EXISTS "${FURROW_WEB_DEPS}/lib/libBulletDynamics.a")
  message(FATAL_ERROR "${FURROW_WEB_DEPS} has no browser libraries: run tools/web/build-deps.sh")
endif()
set(web_include "${FURROW_WEB_DEPS}/include")
set(web_lib "${FURROW_WEB_DEPS}/lib")

function(furrow_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}")
  if(L_LIBS)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES "${L_LIBS}")
  endif()
  if(L_OPTIONS)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_OPTIONS "${L_OPTIONS}")
  endif()
endfunction()

furrow_web_library(glm::glm INCLUDES ${web_include})
furrow_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_include})
furrow_web_library(PkgConfig::BULLET INCLUDES ${web_include}/bullet
  LIBS ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
furrow_web_library(SDL2::SDL2 INCLUDES ${web_include}/SDL2 LIBS ${web_lib}/libSDL2.a)
furrow_web_library(SQLite::SQLite3 INCLUDES ${web_include} LIBS ${web_lib}/libsqlite3.a)
furrow_web_library(PkgConfig::PNG INCLUDES ${web_include} LIBS ${web_lib}/libpng.a ${web_lib}/libz.a)
furrow_web_library(PkgConfig::JPEG INCLUDES ${web_include} LIBS ${web_lib}/libjpeg.a)
# WebGL 2 (GLES 3.0) behind the GL header the renderer includes.
furrow_web_library(PkgConfig::EPOXY INCLUDES ${CMAKE_SOURCE_DIR}/web/include
  OPTIONS -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
furrow_web_library(OpenAL::OpenAL INCLUDES "" LIBS openal)
find_package(Threads REQUIRED)

# stb and tinygltf are compiled libraries on Debian; here their implementations are compiled once.
add_library(web_stb STATIC web/StbImplementation.cpp)
target_include_directories(web_stb SYSTEM PUBLIC ${web_include}/stb)
add_library(PkgConfig::STB ALIAS web_stb)
add_library(web_tinygltf STATIC web/TinyGltfImplementation.cpp)
target_include_directories(web_tinygltf SYSTEM PUBLIC ${web_include})
target_link_libraries(web_tinygltf PUBLIC web_stb)
add_library(TinyGLTF::TinyGLTF ALIAS web_tinygltf)

# The game's own code throws and catches (scene files, server replies): keep C++ exceptions,
# which emscripten turns off by default.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)

# What emscripten 3.1.6's libc++ lacks of C++20 (<coroutine>, from_chars for floating point),
# filled in by web/include and web/CharconvFloat.cpp for every target.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
add_library(web_charconv STATIC web/CharconvFloat.cpp)
link_libraries(web_charconv)
