# Runs the example program on FILE as a system text; its exit status must be STATUS and its
# output (standard output and error together) must match the regular expression EXPECTED.
execute_process(COMMAND ${PROGRAM} system ${FILE} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; output:\n${output}")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "output does not match \"${EXPECTED}\":\n${output}")
endif()
