# Compiler, linker and warning settings shared by every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ below 13 miscompiles lambdas inside co_await expressions: use clang-19 or a newer g++.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# Several rules depend on exact single-precision results, so no contraction.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    add_link_options(-fuse-ld=lld)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
            # Relative paths let checkouts in other folders share the cache.
            CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} "${CCACHE}")
endif()

option(ALL_ABOARD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(ALL_ABOARD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    add_library(keep-libraries-loaded OBJECT cmake/KeepLibrariesLoaded.cpp)
    link_libraries(keep-libraries-loaded)
endif()

# Coverage for libFuzzer in everything that a fuzz target links; the targets themselves add its main.
option(ALL_ABOARD_FUZZ "Build the fuzz targets for libFuzzer" OFF)
if(ALL_ABOARD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Collects the C++ sources below the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
