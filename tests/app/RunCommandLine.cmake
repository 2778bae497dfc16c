# Runs PROGRAM with OPTION (the arguments, split at spaces) and checks its exit
# status (STATUS) and that its standard output (status 0) or standard error
# (otherwise) matches PATTERN.
separate_arguments(arguments UNIX_COMMAND "${OPTION}")
execute_process(COMMAND ${PROGRAM} ${arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT result STREQUAL STATUS)
    message(FATAL_ERROR "${PROGRAM} ${OPTION}: exit status '${result}', expected ${STATUS}\n"
                        "stdout: ${out}\nstderr: ${err}")
endif()
if(STATUS STREQUAL "0")
    set(text "${out}")
    set(other "${err}")
else()
    set(text "${err}")
    set(other "${out}")
endif()
if(NOT text MATCHES "${PATTERN}")
    message(FATAL_ERROR "${PROGRAM} ${OPTION}: output does not match '${PATTERN}':\n${text}")
endif()
if(NOT other STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} ${OPTION}: unexpected output on the other stream:\n${other}")
endif()
message(STATUS "${PROGRAM} ${OPTION}: exit ${result}, output as expected")
