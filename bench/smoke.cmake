# Runs each benchmark binary once with a very short minimum time, and each
# start-up program once; fails when any of them exits with a non-zero status.
#
#     cmake -DBENCHMARKS="a;b" -DPROGRAMS="c;d" -P smoke.cmake
foreach(benchmark IN LISTS BENCHMARKS)
    execute_process(COMMAND ${benchmark} --benchmark_min_time=0.001 RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${benchmark} ended with ${status}")
    endif()
endforeach()
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND ${program} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${program} ended with ${status}")
    endif()
endforeach()
