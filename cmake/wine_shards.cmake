# A Windows test runner under Wine is one process running its tests in a
# row. fe_add_wine_shards(runner count) adds it to CTest as `count` processes
# that each run their share (GoogleTest's sharding), so that `ctest -j` runs
# them side by side; together they run every test once. Each shard runs in a
# Wine prefix and on a display of its own (scripts/wine-run.sh).
function(fe_add_wine_shards runner count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(name ${runner}.shard${number}of${count})
        add_test(NAME ${name} COMMAND ${runner} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index};FE_WINE_SHARD=${name}")
    endforeach()
endfunction()
