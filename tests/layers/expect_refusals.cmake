# expect_refusals(WHAT LINE EXPECTED COMMAND...): runs one of the build's
# checks on a probe and fails unless it fails too, listing exactly EXPECTED:
# the lines of its output that match the regular expression LINE, in order.
# WHAT names the probe for the message.
function(expect_refusals what line expected)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
    if(result EQUAL 0)
        message(FATAL_ERROR "the check passed ${what}")
    endif()
    string(REGEX MATCHALL "[^\n]*${line}[^\n]*\n" listed "${output}")
    string(REPLACE ";" "" listed "${listed}")
    if(NOT listed STREQUAL expected)
        message(FATAL_ERROR "the check listed:\n${listed}\nexpected:\n${expected}")
    endif()
endfunction()
