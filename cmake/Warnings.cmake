# furrow_warnings(target): the project's warning set for one target.
function(furrow_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  if(FURROW_WEB)
    # EM_ASM's JavaScript names its arguments $0, $1, ...; the coroutines are clang 14's
    # experimental ones under the standard names (web/include/coroutine).
    target_compile_options(${target} PRIVATE -Wno-dollar-in-identifier-extension
                                             -Wno-deprecated-experimental-coroutine)
  endif()
  if(FURROW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
