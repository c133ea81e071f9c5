# SVG sources to atlases: each folder of assets/art becomes art/<folder>.json and its pages.

# Every build waits for the packer, so it stands apart from the engine and is fast in every preset.
# Of the platform it takes only the rule of what may be written where the user chose.
file(GLOB pack_sources CONFIGURE_DEPENDS tools/pack/*.cpp)
add_executable(lumbo-pack ${pack_sources} src/platform/desktop/chosen_files.cpp)
target_include_directories(lumbo-pack PRIVATE src)
target_link_libraries(lumbo-pack PRIVATE system::fmt)
target_compile_options(lumbo-pack PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(lumbo-pack PRIVATE -fno-sanitize=all)

file(GLOB_RECURSE art_files CONFIGURE_DEPENDS assets/art/*/*)
set(art_shared ${art_files})  # includes and tables may come from another folder
list(FILTER art_shared EXCLUDE REGEX "\\.svg$")
set(art_folders ${art_files})
list(TRANSFORM art_folders REPLACE "^.*/assets/art/([^/]+)/.+$" "\\1")
list(REMOVE_DUPLICATES art_folders)

# The atlases that a folder makes: one of its own name, or one for each row of its atlases.tsv.
function(lumbo_atlases_of folder result)
    set(table ${CMAKE_SOURCE_DIR}/assets/art/${folder}/atlases.tsv)
    set(names ${folder})
    if(EXISTS ${table})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
        file(STRINGS ${table} names)
        list(POP_FRONT names)
        list(TRANSFORM names REPLACE "^([^\t]+).*$" "${folder}_\\1")
    endif()
    set(${result} ${names} PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS art_folders)
    set(drawings ${art_files})
    list(FILTER drawings INCLUDE REGEX "/${folder}/[^/]+\\.svg$")
    lumbo_atlases_of(${folder} atlases)
    foreach(atlas IN LISTS atlases)
        # The list itself is an input, so that removing a drawing repacks too.
        set(work ${CMAKE_BINARY_DIR}/art/${atlas})
        file(CONFIGURE OUTPUT ${work}/drawings.txt CONTENT "${drawings}")
        add_custom_command(OUTPUT ${LUMBO_SHARE}/art/${atlas}.json COMMENT "Packing the ${atlas} atlas"
            COMMAND lumbo-pack ${CMAKE_SOURCE_DIR}/assets/art/${folder} ${LUMBO_SHARE}/art/${atlas}.json ${work}
            DEPENDS lumbo-pack ${drawings} ${art_shared} ${work}/drawings.txt VERBATIM)
        list(APPEND atlas_indexes ${LUMBO_SHARE}/art/${atlas}.json)
    endforeach()
endforeach()
lumbo_package(art ${atlas_indexes})
