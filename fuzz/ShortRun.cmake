# One driver's short run for CTest: its seeds, then RUNS inputs made from them
# with a fixed seed, new inputs kept in FOUND (emptied first), the driver's
# dictionary when it has one. Fails when the driver finds a fault.
#   cmake -DDRIVER=... -DFOUND=... -DSEEDS=... -DDICTIONARY=... -DRUNS=... -P ShortRun.cmake
file(REMOVE_RECURSE ${FOUND})
file(MAKE_DIRECTORY ${FOUND})
set(options -seed=1 -runs=${RUNS} -max_len=8192 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix=${FOUND}/)
if(EXISTS ${DICTIONARY})
  list(APPEND options -dict=${DICTIONARY})
endif()
execute_process(COMMAND ${DRIVER} ${options} ${FOUND} ${SEEDS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${DRIVER} found a fault (status ${status}); the input is in ${FOUND}")
endif()
