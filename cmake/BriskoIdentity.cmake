# What the program says about itself: its version data, its icon, its
# Linux desktop entry and its Windows version record and manifest. The
# numbers come from the project version alone, so the about box, the
# desktop entry and the Windows record cannot drift apart.

# The version data beyond the project version's three numbers.
# Stage: Development, Alpha, Beta or Final.
set(BRISKO_VERSION_STAGE Final)
set(BRISKO_LONG_VERSION "Brisko Software")
if(PROJECT_VERSION_TWEAK STREQUAL "")
    set(BRISKO_VERSION_NON_RELEASE 0)
else()
    set(BRISKO_VERSION_NON_RELEASE ${PROJECT_VERSION_TWEAK})
endif()
set(BRISKO_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${BRISKO_VERSION_NON_RELEASE}")
set(BRISKO_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${BRISKO_VERSION_NON_RELEASE}")

# Generated identity files: the icon images, the desktop entry, the Windows
# resource script and manifest.
set(BRISKO_IDENTITY_DIR "${CMAKE_BINARY_DIR}/identity")
set(BRISKO_ICON_SIZES 16 32 48 256)
set(BRISKO_ICON_FILE "${BRISKO_IDENTITY_DIR}/brisko-dodizo.ico")
# Where `cmake --install` puts the executable and the files that ship
# beside it (the help documents are opened from the executable's folder).
set(BRISKO_PROGRAM_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/brisko-dodizo")

# Gives the program its identity: the icon drawn at build time and embedded
# for every window, the version data header for the application object,
# the Windows resources (only when building for Windows), and the install
# rules for the executable, its companions, the icon and the desktop entry.
#   shell:      the library that starts the application (gets the icon
#               resources and the version header)
#   executable: the program's executable target
#   SHIPPED:    files installed beside the executable
function(brisko_add_identity shell executable)
    cmake_parse_arguments(ARG "" "" "SHIPPED" ${ARGN})

    set(generated_include "${CMAKE_CURRENT_BINARY_DIR}/generated")
    configure_file("${PROJECT_SOURCE_DIR}/app/Version.h.in"
        "${generated_include}/app/Version.h" @ONLY)
    target_include_directories(${shell} PUBLIC "${generated_include}")

    set(pngs)
    foreach(size IN LISTS BRISKO_ICON_SIZES)
        list(APPEND pngs "${BRISKO_IDENTITY_DIR}/brisko-dodizo-${size}.png")
    endforeach()
    # The sanitizer build builds the drawing program with the sanitizers
    # too; what Qt keeps until exit must not fail the build as a leak.
    add_custom_command(
        OUTPUT ${pngs} "${BRISKO_ICON_FILE}"
        COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
            "$<TARGET_FILE:brisko_make_icon>" "${BRISKO_IDENTITY_DIR}"
        DEPENDS brisko_make_icon
        COMMENT "Drawing the program's icon"
        VERBATIM)
    add_custom_target(brisko_icons ALL DEPENDS ${pngs} "${BRISKO_ICON_FILE}")
    qt_add_resources(${shell} brisko_icons
        PREFIX "/icons"
        BASE "${BRISKO_IDENTITY_DIR}"
        FILES ${pngs})

    configure_file("${PROJECT_SOURCE_DIR}/resources/identity/brisko-dodizo.manifest.in"
        "${BRISKO_IDENTITY_DIR}/brisko-dodizo.manifest" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/resources/identity/brisko-dodizo.rc.in"
        "${BRISKO_IDENTITY_DIR}/brisko-dodizo.rc" @ONLY)
    if(WIN32)
        set(rc "${BRISKO_IDENTITY_DIR}/brisko-dodizo.rc")
        set_source_files_properties("${rc}" PROPERTIES
            OBJECT_DEPENDS "${BRISKO_ICON_FILE};${BRISKO_IDENTITY_DIR}/brisko-dodizo.manifest")
        target_sources(${executable} PRIVATE "${rc}")
        add_dependencies(${executable} brisko_icons)
        # A GUI program: no console window beside it.
        set_target_properties(${executable} PROPERTIES WIN32_EXECUTABLE TRUE)
        if(MSVC)
            # The manifest comes from the resource script; the linker's own
            # would be a second manifest resource with the same id.
            target_link_options(${executable} PRIVATE /MANIFEST:NO)
        endif()
    endif()

    # The Exec line is filled in at install time; keep its placeholder.
    set(BRISKO_EXEC "@BRISKO_EXEC@")
    configure_file("${PROJECT_SOURCE_DIR}/resources/identity/brisko-dodizo.desktop.in"
        "${BRISKO_IDENTITY_DIR}/brisko-dodizo.desktop.in" @ONLY)

    install(TARGETS ${executable} RUNTIME DESTINATION "${BRISKO_PROGRAM_INSTALL_DIR}")
    if(ARG_SHIPPED)
        install(FILES ${ARG_SHIPPED} DESTINATION "${BRISKO_PROGRAM_INSTALL_DIR}")
    endif()
    foreach(size IN LISTS BRISKO_ICON_SIZES)
        install(FILES "${BRISKO_IDENTITY_DIR}/brisko-dodizo-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps"
            RENAME brisko-dodizo.png)
    endforeach()
    # The desktop entry names the executable by its full path, which is
    # known only once `cmake --install --prefix` has chosen the prefix.
    get_target_property(executable_name ${executable} OUTPUT_NAME)
    install(CODE "
        set(BRISKO_DESKTOP_ENTRY_TEMPLATE \"${BRISKO_IDENTITY_DIR}/brisko-dodizo.desktop.in\")
        set(BRISKO_DESKTOP_ENTRY_STAGING \"${BRISKO_IDENTITY_DIR}/install\")
        set(BRISKO_PROGRAM_INSTALL_DIR \"${BRISKO_PROGRAM_INSTALL_DIR}\")
        set(BRISKO_EXECUTABLE_NAME \"${executable_name}\")
        set(BRISKO_APPLICATIONS_DIR \"${CMAKE_INSTALL_DATAROOTDIR}/applications\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
    ")
endfunction()
