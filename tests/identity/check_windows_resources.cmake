# Compiles the Windows resource script as a MinGW build of the program does
# and reads the compiled resources back: the version record must match the
# expected one line for line, the icon group must hold the seven images and
# the manifest must be there.
# Expects RESOURCE_SCRIPT, EXPECTED_VERSION_RECORD and WORK_DIR.

find_program(WINDRES x86_64-w64-mingw32-windres)
if(NOT WINDRES)
    message(FATAL_ERROR "x86_64-w64-mingw32-windres not found: scripts/install-deps.sh installs it")
endif()
# Without the MinGW compiler the resource compiler still needs a C
# preprocessor; the script includes no Windows header, so the host's does.
find_program(PREPROCESSOR cpp)
if(NOT PREPROCESSOR)
    message(FATAL_ERROR "no C preprocessor (cpp) found")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

function(windres)
    execute_process(
        COMMAND "${WINDRES}" "--preprocessor=${PREPROCESSOR}" --preprocessor-arg=-DRC_INVOKED ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "windres ${ARGN} failed (${result}):\n${errors}")
    endif()
    set(windres_output "${output}" PARENT_SCOPE)
endfunction()

# The object file a MinGW link takes, and the .res form to read back.
windres(-i "${RESOURCE_SCRIPT}" -O coff -o "${WORK_DIR}/resources.o")
windres(-i "${RESOURCE_SCRIPT}" -O res -o "${WORK_DIR}/resources.res")
windres(-i "${WORK_DIR}/resources.res" -O rc)
set(compiled "${windres_output}")
file(WRITE "${WORK_DIR}/resources.rc" "${compiled}")

set(failures "")

string(FIND "${compiled}" "1 VERSIONINFO" record_start)
if(record_start EQUAL -1)
    string(APPEND failures "no version record\n")
else()
    string(SUBSTRING "${compiled}" ${record_start} -1 record)
    # The record ends at the END that closes its outer block, the first
    # one at the start of a line.
    string(FIND "${record}" "\nEND" record_end)
    math(EXPR record_length "${record_end} + 4")
    string(SUBSTRING "${record}" 0 ${record_length} record)
    file(READ "${EXPECTED_VERSION_RECORD}" expected)
    string(REPLACE "\r\n" "\n" expected "${expected}")
    string(STRIP "${expected}" expected)
    if(NOT record STREQUAL expected)
        string(APPEND failures
            "version record differs\n--- compiled\n${record}\n--- expected\n${expected}\n")
    endif()
endif()

# The icon group lists width, height, colours and reserved byte as octal
# escapes (0 for 256), then planes and bits per pixel.
string(REGEX MATCHALL "\"(\\\\[0-7]+)\\\\[0-7]+\\\\000\\\\000\", 1, ([0-9]+)," icon_elements "${compiled}")
set(icon_images "")
foreach(element IN LISTS icon_elements)
    string(REGEX REPLACE "\"\\\\([0-7]+)\\\\.*\", 1, ([0-9]+)," "\\1/\\2" image "${element}")
    list(APPEND icon_images "${image}")
endforeach()
set(expected_images "020/8;040/8;060/8;020/32;040/32;060/32;000/32")
if(NOT icon_images STREQUAL expected_images)
    string(APPEND failures
        "icon group holds [${icon_images}] (width in octal/bits), expected [${expected_images}]\n")
endif()

# Every resource in US English: the decompiler names the language only where
# it changes.
string(REGEX MATCHALL "\nLANGUAGE [^\n]*" languages "${compiled}")
list(REMOVE_DUPLICATES languages)
if(NOT languages STREQUAL "\nLANGUAGE 9, 1")
    string(APPEND failures "resource languages: ${languages}\n")
endif()

if(NOT compiled MATCHES "\n1 24 /\\* RT_MANIFEST \\*/[^\n]*\nBEGIN\n  \"<\\?xml ")
    string(APPEND failures "no manifest resource with id 1\n")
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
