# furrow_warnings(target): the project's warning set for one target, and its precompiled headers
# when FURROW_PCH is on.
function(furrow_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  # GCC 12 reports -Wrestrict inside libstdc++'s std::string when it inlines short string
  # concatenations at -O2 (GCC bug 105329); the warning is false there and fixed in GCC 13.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(FURROW_WEB)
    # EM_ASM's JavaScript names its arguments $0, $1, ...; the coroutines are clang 14's
    # experimental ones under the standard names (web/include/coroutine).
    target_compile_options(${target} PRIVATE -Wno-dollar-in-identifier-extension
                                             -Wno-deprecated-experimental-coroutine)
  endif()
  # In a batch only the first file is the main file, so GCC reports a class of a later file's
  # anonymous namespace used in a test's base class as if it could leak out; it cannot.
  if(FURROW_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(FURROW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # The outside headers nearly every file parses; JSON's alone is a third of a typical file's
  # compile time. Off by default: ccache, which most builds use, does not cache with them. Each
  # target makes its own (over 100 MB in the asan tree), so batched builds, which parse those
  # headers once per batch anyway, go without.
  if(FURROW_PCH AND NOT FURROW_UNITY)
    target_precompile_headers(${target} PRIVATE <nlohmann/json.hpp> <glm/glm.hpp>
                              <glm/gtc/quaternion.hpp> <functional> <memory> <string> <vector>)
  endif()
endfunction()
