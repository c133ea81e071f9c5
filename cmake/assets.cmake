# Turns assets/ into the packaged resources that the programs find at ../share/lumbo.

set(LUMBO_SHARE ${CMAKE_BINARY_DIR}/share/lumbo)
file(MAKE_DIRECTORY ${LUMBO_SHARE})
add_custom_target(lumbo_assets ALL)

# Makes the packaged resources wait for the given generated files.
function(lumbo_package name)
    add_custom_target(lumbo_assets_${name} DEPENDS ${ARGN})
    add_dependencies(lumbo_assets lumbo_assets_${name})
endfunction()

function(lumbo_copy source packaged list)
    add_custom_command(OUTPUT ${LUMBO_SHARE}/${packaged} DEPENDS ${source} COMMENT "Packaging ${packaged}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${LUMBO_SHARE}/${packaged})
    set(${list} ${${list}} ${LUMBO_SHARE}/${packaged} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
    assets/text/* assets/levels/* assets/config/*)
foreach(file IN LISTS data_files)
    lumbo_copy(${CMAKE_SOURCE_DIR}/assets/${file} ${file} copied)
endforeach()
foreach(weight Bold Black)
    find_file(LUMBO_FONT_${weight} Mplus2-${weight}.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
    lumbo_copy(${LUMBO_FONT_${weight}} fonts/${weight}.otf copied)
endforeach()
add_custom_command(OUTPUT ${LUMBO_SHARE}/icon.png DEPENDS assets/icon.svg COMMENT "Drawing the icon"
    COMMAND rsvg-convert --width 256 --output ${LUMBO_SHARE}/icon.png ${CMAKE_SOURCE_DIR}/assets/icon.svg)
lumbo_package(data ${copied} ${LUMBO_SHARE}/icon.png)

include(cmake/art.cmake)
include(cmake/sound.cmake)
