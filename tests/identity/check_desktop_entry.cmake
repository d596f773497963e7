# Installs the build into scratch prefixes as `cmake --install --prefix`
# does and checks what a Linux desktop finds there: a desktop entry that
# desktop-file-validate accepts and whose Exec line starts the installed
# executable, and the icon in the hicolor theme at every size.
# Expects BUILD_DIR, WORK_DIR, PROGRAM_INSTALL_DIR, APPLICATIONS_DIR and
# ICONS_DIR (the last three relative to the prefix).

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(NOT DESKTOP_FILE_VALIDATE)
    message(FATAL_ERROR "desktop-file-validate not found: scripts/install-deps.sh installs it")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")

# The width and height a PNG's header gives, as "WxH".
function(png_size file out)
    file(READ "${file}" header OFFSET 0 LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        set(${out} "not a PNG" PARENT_SCOPE)
        return()
    endif()
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

# prefix_name: the last folder of the prefix; exec_path: the same folder
# as the Exec line must write it.
function(check_install prefix_name exec_path)
    set(prefix "${WORK_DIR}/${prefix_name}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake --install --prefix ${prefix} failed:\n${output}")
    endif()

    set(entry "${prefix}/${APPLICATIONS_DIR}/brisko-dodizo.desktop")
    if(NOT EXISTS "${entry}")
        string(APPEND failures "${prefix_name}: no desktop entry at ${entry}\n")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()
    execute_process(
        COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    # Warnings and hints count too: a launcher may skip what the
    # validator only warns about.
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
        string(APPEND failures "${prefix_name}: desktop-file-validate (${result}):\n${output}\n")
    endif()

    file(STRINGS "${entry}" lines)
    set(expected_exec "Exec=\"${exec_path}/${PROGRAM_INSTALL_DIR}/Brisko Dodizo\"")
    foreach(expected_line IN ITEMS
            "[Desktop Entry]" "Type=Application" "Name=Brisko Dodizo" "Icon=brisko-dodizo"
            "X-Brisko-Dodizo-Version=2.2.1" "${expected_exec}")
        list(FIND lines "${expected_line}" index)
        if(index EQUAL -1)
            string(APPEND failures "${prefix_name}: no line ${expected_line}\n")
        endif()
    endforeach()

    set(program_dir "${prefix}/${PROGRAM_INSTALL_DIR}")
    foreach(file IN ITEMS "Brisko Dodizo" "User_Documentation.html")
        if(NOT EXISTS "${program_dir}/${file}")
            string(APPEND failures "${prefix_name}: ${file} is not installed in ${program_dir}\n")
        endif()
    endforeach()

    foreach(size IN ITEMS 16 32 48 256)
        set(icon "${prefix}/${ICONS_DIR}/${size}x${size}/apps/brisko-dodizo.png")
        if(NOT EXISTS "${icon}")
            string(APPEND failures "${prefix_name}: no icon at ${icon}\n")
            continue()
        endif()
        png_size("${icon}" actual)
        if(NOT actual STREQUAL "${size}x${size}")
            string(APPEND failures "${prefix_name}: ${icon} is ${actual}\n")
        endif()
    endforeach()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

check_install("plain" "${WORK_DIR}/plain")

# A prefix with the characters a desktop entry must escape in Exec: the
# line has to name the same folder. No backslash: `cmake --install` itself
# cannot install under such a prefix. Only tried where the scratch folder's
# own path needs no escaping, so the expected line is known.
if(NOT WORK_DIR MATCHES "[\\\\\"`$%]")
    check_install("odd $HOME \"quoted\" `cmd` 100%"
        "${WORK_DIR}/odd \\\\$HOME \\\\\"quoted\\\\\" \\\\`cmd\\\\` 100%%")
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
