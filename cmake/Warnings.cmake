# furrow_warnings(target): the project's warning set for one target.
function(furrow_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  if(FURROW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
