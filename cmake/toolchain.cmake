# Compiler, linker and cache settings, and the helpers that every target is declared with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers that leave fields to their defaults are the house style for options.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
# A replay must give the same picture whatever the optimiser would like to fuse.
add_compile_options(-ffp-contract=off)
if(LUMBO_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_BUILD_TYPE STREQUAL Debug)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(LUMBO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# Gives a target the sources of the named folders, the include root and the precompiled headers.
function(lumbo_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
        target_sources(${target} PRIVATE ${sources})
    endif()
    target_link_libraries(${target} PUBLIC lumbo_common)
    get_target_property(own_headers ${target} PRECOMPILE_HEADERS)
    if(NOT own_headers)
        target_precompile_headers(${target} REUSE_FROM lumbo_common)
    endif()
endfunction()

# A static library of everything in the given folders. An OPTIMISED one is fast even in a debug build.
function(lumbo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "OPTIMISED" "" "FOLDERS;USES;PRIVATELY")
    add_library(${name} STATIC ${CMAKE_BINARY_DIR}/common.cpp)
    if(ARG_OPTIMISED AND CMAKE_BUILD_TYPE STREQUAL Debug)
        target_compile_options(${name} PRIVATE -O1)
        target_precompile_headers(${name} PRIVATE ${LUMBO_PRECOMPILED})
    endif()
    lumbo_sources(${name} ${ARG_FOLDERS})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATELY})
endfunction()

# A program of the given files and folders, built together with the assets it reads; under the sanitizers, with the
# options that they take here.
function(lumbo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FILES;FOLDERS;USES")
    add_executable(${name} ${ARG_FILES})
    lumbo_sources(${name} ${ARG_FOLDERS})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    add_dependencies(${name} lumbo_assets)
    if(LUMBO_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    endif()
endfunction()
