set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)
# Designated initialisers leave members out on purpose.
add_compile_options(-Wno-missing-field-initializers)
# A seed and a list of taps give the same run in every build, so no fused multiply-adds.
add_compile_options(-ffp-contract=off)
# The log names source files from the repository's root, wherever it was built. A compiler cache
# hands the compiler paths relative to the build folder instead, and does not tell objects apart by
# this option, so the log trims those itself.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports overlapping copies inside std::string where there are none.
  add_compile_options(-Wno-restrict)
  if(SWEETSPOT_SANITIZERS STREQUAL "thread")
    # Asio has fences, which ThreadSanitizer does not follow. That hides no race.
    add_compile_options(-Wno-tsan)
  endif()
endif()

if(SWEETSPOT_SANITIZERS)
  add_compile_options(-fsanitize=${SWEETSPOT_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${SWEETSPOT_SANITIZERS})
endif()

find_program(CMAKE_CXX_COMPILER_LAUNCHER ccache)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  unset(CMAKE_CXX_COMPILER_LAUNCHER CACHE)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
