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

# Gives the target a header folder of its own that holds a forwarding
# header for each of HEADERS, at the same path relative to the project, and
# nothing else. A layer's users see it through the link, so each layer sees
# its own headers and those of the layers it links, never a sideways or
# upper one: an include of anything else fails to compile.
function(brisko_expose_headers target scope)
    set(root "${CMAKE_BINARY_DIR}/layer_headers/${target}")
    set(wanted "")
    foreach(header IN LISTS ARGN)
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
        list(APPEND wanted "${root}/${relative}")
        # Rewritten only when its text changes, so a new configure run does
        # not rebuild what includes it.
        file(CONFIGURE OUTPUT "${root}/${relative}"
            CONTENT "#include \"${header}\"\n" @ONLY)
    endforeach()
    file(GLOB_RECURSE present "${root}/*")
    foreach(stale IN LISTS present)
        if(NOT stale IN_LIST wanted)
            file(REMOVE "${stale}")
        endif()
    endforeach()
    file(MAKE_DIRECTORY "${root}")
    target_include_directories(${target} ${scope} "${root}")
endfunction()

# One static library per layer, made of every source matching GLOBS less
# those matching EXCLUDE. New files are picked up on the next build without
# touching CMake; a layer that has no sources yet is an interface library so
# its users still link.
function(brisko_add_layer target)
    cmake_parse_arguments(ARG "" "" "GLOBS;EXCLUDE;DEPS" ${ARGN})
    file(GLOB files CONFIGURE_DEPENDS ${ARG_GLOBS})
    if(ARG_EXCLUDE)
        file(GLOB excluded CONFIGURE_DEPENDS ${ARG_EXCLUDE})
        if(excluded)
            list(REMOVE_ITEM files ${excluded})
        endif()
    endif()
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set(headers ${files})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    if(sources)
        add_library(${target} STATIC ${sources} ${headers})
        brisko_expose_headers(${target} PUBLIC ${headers})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
        brisko_target_defaults(${target})
    else()
        add_library(${target} INTERFACE)
        brisko_expose_headers(${target} INTERFACE ${headers})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()
