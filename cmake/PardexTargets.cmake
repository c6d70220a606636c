# Common settings for every target of the project.

function(pardex_target_defaults target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(PARDEX_SANITIZE)
    pardex_target_sanitize(${target})
  endif()
endfunction()

function(pardex_target_sanitize target)
  target_compile_options(${target} PRIVATE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(${target} PRIVATE -fsanitize=address,undefined)
endfunction()
