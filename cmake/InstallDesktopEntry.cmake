# Install step: writes the desktop entry with the executable's full path
# under the prefix chosen at install time and installs it.
# Expects BRISKO_DESKTOP_ENTRY_TEMPLATE, BRISKO_DESKTOP_ENTRY_STAGING,
# BRISKO_PROGRAM_INSTALL_DIR, BRISKO_EXECUTABLE_NAME and
# BRISKO_APPLICATIONS_DIR; CMAKE_INSTALL_PREFIX is the install's prefix.

if(IS_ABSOLUTE "${BRISKO_PROGRAM_INSTALL_DIR}")
    set(program "${BRISKO_PROGRAM_INSTALL_DIR}/${BRISKO_EXECUTABLE_NAME}")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${BRISKO_PROGRAM_INSTALL_DIR}/${BRISKO_EXECUTABLE_NAME}")
endif()

if(program MATCHES "[\n\r]")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break: ${program}")
endif()

# The executable's name holds a space, so the path is one quoted argument.
# Inside the quotes ", `, $ and \ take a backslash; then the value's own
# escaping doubles every backslash, and % is doubled so the launcher does
# not read it as a field code.
set(quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(BRISKO_EXEC "\"${quoted}\"")

configure_file("${BRISKO_DESKTOP_ENTRY_TEMPLATE}"
    "${BRISKO_DESKTOP_ENTRY_STAGING}/brisko-dodizo.desktop" @ONLY)

if(IS_ABSOLUTE "${BRISKO_APPLICATIONS_DIR}")
    set(destination "${BRISKO_APPLICATIONS_DIR}")
else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${BRISKO_APPLICATIONS_DIR}")
endif()
file(INSTALL DESTINATION "${destination}" TYPE FILE
    FILES "${BRISKO_DESKTOP_ENTRY_STAGING}/brisko-dodizo.desktop")
