# Runs the build's link check on the two probe layers of upward_call/ and
# expects it to fail, naming exactly the one upward call; the downward call of
# the upper layer must not be listed.
#   cmake -DFE_CHECK=<check_layer_links.cmake> -DFE_NM=<nm> -DFE_CXXFILT=<c++filt>
#         -DFE_LOWER=<lower.a> -DFE_UPPER=<upper.a> -P check_upward_call.cmake
set(expected "lower uses fe::probe::answer_from_above(), defined in upper\n")

include(${CMAKE_CURRENT_LIST_DIR}/expect_refusals.cmake)
expect_refusals("a layer that calls the one above it" ", defined in " "${expected}"
    ${CMAKE_COMMAND} -DFE_NM=${FE_NM} -DFE_CXXFILT=${FE_CXXFILT} -DFE_LAYERS=lower|upper
    -DFE_ARCHIVES=${FE_LOWER}|${FE_UPPER} -P ${FE_CHECK})
