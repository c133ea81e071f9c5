# SVG sources to atlases: each folder of assets/art becomes art/<folder>.json and its pages.

# Every build waits for the packer, so it stands apart from the engine and is fast in every preset.
file(GLOB pack_sources CONFIGURE_DEPENDS tools/pack/*.cpp)
add_executable(lumbo-pack ${pack_sources})
target_link_libraries(lumbo-pack PRIVATE system::fmt)
target_compile_options(lumbo-pack PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(lumbo-pack PRIVATE -fno-sanitize=all)

file(GLOB art_files CONFIGURE_DEPENDS assets/art/*/*)
set(art_shared ${art_files})  # includes and tables may come from another folder
list(FILTER art_shared EXCLUDE REGEX "\\.svg$")
set(atlases ${art_files})
list(TRANSFORM atlases REPLACE "^.*/([^/]+)/[^/]+$" "\\1")
list(REMOVE_DUPLICATES atlases)

foreach(atlas IN LISTS atlases)
    set(drawings ${art_files})
    list(FILTER drawings INCLUDE REGEX "/${atlas}/[^/]+\\.svg$")
    # The list itself is an input, so that removing a drawing repacks too.
    set(work ${CMAKE_BINARY_DIR}/art/${atlas})
    file(CONFIGURE OUTPUT ${work}/drawings.txt CONTENT "${drawings}")
    add_custom_command(OUTPUT ${LUMBO_SHARE}/art/${atlas}.json COMMENT "Packing the ${atlas} atlas"
        COMMAND lumbo-pack ${CMAKE_SOURCE_DIR}/assets/art/${atlas} ${LUMBO_SHARE}/art/${atlas}.json ${work}
        DEPENDS lumbo-pack ${drawings} ${art_shared} ${work}/drawings.txt VERBATIM)
    list(APPEND atlas_indexes ${LUMBO_SHARE}/art/${atlas}.json)
endforeach()
lumbo_package(art ${atlas_indexes})
