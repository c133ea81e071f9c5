# Sound recipes to audio files. Each recipe file is one step of the build.

find_program(SOX sox REQUIRED)
find_program(AWK awk REQUIRED)

# The WAV files that a recipe file makes.
function(lumbo_sound_files recipes result)
    file(STRINGS ${recipes} headings REGEX "^sound ")
    foreach(heading IN LISTS headings)
        string(REGEX REPLACE "^sound +([^ ]+).*" "${LUMBO_SHARE}/sound/\\1" stem "${heading}")
        if(heading MATCHES "variants=([0-9]+)")
            foreach(variant RANGE 1 ${CMAKE_MATCH_1})
                list(APPEND files ${stem}${variant}.wav)
            endforeach()
        else()
            list(APPEND files ${stem}.wav)
        endif()
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

set(sound_tool ${CMAKE_SOURCE_DIR}/tools/sound/make_sounds.awk)
set(instruments ${CMAKE_SOURCE_DIR}/assets/sound/instruments.txt)
file(GLOB recipe_files CONFIGURE_DEPENDS assets/sound/*.sounds)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe_files})
foreach(recipes IN LISTS recipe_files)
    cmake_path(GET recipes STEM area)
    lumbo_sound_files(${recipes} sounds)
    add_custom_command(OUTPUT ${sounds} DEPENDS ${sound_tool} ${instruments} ${recipes}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMBO_SHARE}/sound
        COMMAND ${CMAKE_COMMAND} -E chdir ${LUMBO_SHARE} ${AWK} -v out=sound -f ${sound_tool} ${instruments} ${recipes}
        COMMENT "Making the ${area} sounds" VERBATIM)
    list(APPEND all_sounds ${sounds})
endforeach()
lumbo_package(sound ${all_sounds})
