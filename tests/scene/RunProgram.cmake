# Runs PROGRAM once and checks what it did.
#   ARG, ARG2    up to two arguments for the program, optional
#   STDIN        file fed to standard input, optional (else empty input)
#   STDOUT_FILE  file that takes standard output, optional (else it is captured)
#   STATUS       the exit status expected
#   STDOUT       regular expression that standard output must match; without it,
#                standard output must be empty (unless STDOUT_FILE is given)
#   STDERR       regular expression that standard error must match; without it,
#                standard error must be empty

if(NOT DEFINED STDIN)
    set(STDIN /dev/null)
endif()
set(output_args OUTPUT_VARIABLE out)
if(DEFINED STDOUT_FILE)
    set(output_args OUTPUT_FILE ${STDOUT_FILE})
endif()

execute_process(COMMAND ${PROGRAM} ${ARG} ${ARG2}
    INPUT_FILE ${STDIN}
    ${output_args}
    ERROR_VARIABLE err
    RESULT_VARIABLE status)

set(failed FALSE)
if(NOT status STREQUAL STATUS)
    message(SEND_ERROR "exit status ${status}, expected ${STATUS}")
    set(failed TRUE)
endif()
if(DEFINED STDOUT)
    if(NOT out MATCHES "${STDOUT}")
        message(SEND_ERROR "standard output does not match: ${STDOUT}")
        set(failed TRUE)
    endif()
elseif(NOT DEFINED STDOUT_FILE AND NOT out STREQUAL "")
    message(SEND_ERROR "standard output should be empty")
    set(failed TRUE)
endif()
if(DEFINED STDERR)
    if(NOT err MATCHES "${STDERR}")
        message(SEND_ERROR "standard error does not match: ${STDERR}")
        set(failed TRUE)
    endif()
elseif(NOT err STREQUAL "")
    message(SEND_ERROR "standard error should be empty")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "stdout:\n${out}\nstderr:\n${err}")
endif()
