# Shared settings for every target of the project.

function(brisko_target_defaults target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
        -Woverloaded-virtual -Wold-style-cast)
    if(BRISKO_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_URL_CAST_FROM_STRING
        QT_NO_CAST_TO_ASCII
        QT_NO_CAST_FROM_BYTEARRAY
        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
        QT_NO_FOREACH)
endfunction()

# One static library per layer, made of every source matching GLOBS.
# New files are picked up on the next build without touching CMake; a layer
# that has no sources yet is an interface library so its users still link.
function(brisko_add_layer target)
    cmake_parse_arguments(ARG "" "" "GLOBS;EXCLUDE;DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_GLOBS})
    if(ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${ARG_EXCLUDE})
    endif()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(sources)
        file(GLOB headers CONFIGURE_DEPENDS ${ARG_GLOBS})
        list(FILTER headers INCLUDE REGEX "\\.h$")
        add_library(${target} STATIC ${sources} ${headers})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        brisko_target_defaults(${target})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()
