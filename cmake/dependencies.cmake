# Every library comes from the system; packages.txt names the packages.

find_package(PkgConfig REQUIRED)

# Links a system library without taking over its preprocessor flags, which would not match the precompiled headers.
function(lumbo_system_library name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(system::${name} INTERFACE IMPORTED)
    target_include_directories(system::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(system::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

lumbo_system_library(fmt fmt)
lumbo_system_library(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
lumbo_system_library(curl libcurl)
lumbo_system_library(sqlite sqlite3)
lumbo_system_library(zip libzip)
lumbo_system_library(benchmark benchmark)
if(LUMBO_TESTS)
    lumbo_system_library(gtest gtest gmock)
    lumbo_system_library(httplib cpp-httplib)
    lumbo_system_library(openssl openssl)
endif()

# What all our code shares: the include root, fmt, and one set of precompiled system headers.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/common.cpp CONTENT "")
add_library(lumbo_common STATIC ${CMAKE_BINARY_DIR}/common.cpp)
target_include_directories(lumbo_common PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(lumbo_common PUBLIC system::fmt)
set(LUMBO_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <source_location> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>
    <glm/vec3.hpp>)
target_precompile_headers(lumbo_common PRIVATE ${LUMBO_PRECOMPILED})
