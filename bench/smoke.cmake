# Runs each benchmark binary once with a very short minimum time, each
# start-up program once on the demo game, the memory run with three reloads
# and comparisons, the keys run for two rounds, and the shape writer on three small shapes with Ships's and
# Hullcard's start on each; fails when any of them exits with a non-zero
# status.
#
#     cmake -DBENCHMARKS="a;b" -DPROGRAMS="c;d" -DMEMORY=m -DKEYS=k -DSHAPE_WRITER=w \
#           -DSHAPES=folder -P smoke.cmake
# The first two of PROGRAMS are ships_shown and hullcard_shown.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} ended with ${status}")
    endif()
endfunction()

foreach(benchmark IN LISTS BENCHMARKS)
    run(${benchmark} --benchmark_min_time=0.001)
endforeach()
foreach(program IN LISTS PROGRAMS)
    run(${program})
endforeach()
run(${MEMORY} 3 3)
run(${KEYS} --rounds 2)
run(${KEYS} --rounds 2 --rows 300)

file(REMOVE_RECURSE ${SHAPES})
set(shapes exact lower-10 capitals-10 mixed-10)
run(${SHAPE_WRITER} ${SHAPES} ${shapes})
list(GET PROGRAMS 0 ships_shown)
list(GET PROGRAMS 1 hullcard_shown)
foreach(shape IN LISTS shapes)
    run(${ships_shown} ${SHAPES}/${shape})
    run(${hullcard_shown} ${SHAPES}/${shape})
endforeach()
file(REMOVE_RECURSE ${SHAPES})
