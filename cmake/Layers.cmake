# Layers are object libraries, because a behaviour that only a layout file names must still be linked in.

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# A target that only holds a precompiled header for others to reuse.
function(keepsake_precompiled name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstring> <deque> <filesystem> <functional> <map>
        <memory> <numbers> <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set>
        <variant> <vector> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
        <nlohmann/json_fwd.hpp> ${ARGN})
endfunction()

keepsake_precompiled(precompiled)

# With CMAKE_UNITY_BUILD on, the sources of each folder are compiled as one, which is several times quicker. So the
# names that are private to a file must differ within its folder.
function(keepsake_group_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# keepsake_layer(name [FOLDER folder] [WITHOUT folder] [USES layer...] [LIBRARIES library...] [PRECOMPILED target])
# Every source under the folder but its main.cpp, what needs a JDK, and what is under the folder to go without.
function(keepsake_layer name)
    cmake_parse_arguments(arg "" "FOLDER;WITHOUT;PRECOMPILED" "USES;LIBRARIES" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${arg_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/jni/[^/]*$")
    if(arg_WITHOUT)
        list(FILTER sources EXCLUDE REGEX "/${arg_WITHOUT}/")
    endif()

    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    keepsake_group_by_folder(${name} ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
    if(NOT name STREQUAL "bake")
        target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
    endif()

    set(stack ${name})
    foreach(layer ${arg_USES})
        get_target_property(below ${layer} KEEPSAKE_STACK)
        list(APPEND stack ${below})
    endforeach()
    set_target_properties(${name} PROPERTIES KEEPSAKE_STACK "${stack}")
endfunction()

# Links these layers, and all that they use, into a program.
function(keepsake_link program)
    foreach(layer ${ARGN})
        get_target_property(stack ${layer} KEEPSAKE_STACK)
        list(APPEND layers ${stack})
    endforeach()
    list(REMOVE_DUPLICATES layers)
    target_link_libraries(${program} PRIVATE ${layers} Threads::Threads)
endfunction()

# keepsake_program(name main.cpp USES layer...)
function(keepsake_program name main)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    file(GLOB source CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${main})
    if(source)
        add_executable(${name} ${source})
        set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
        keepsake_link(${name} ${arg_USES})
    endif()
endfunction()
