# Runs a checker that must pass without a warning: exit status 0, and none of its lines an
# error, a warning or a hint (desktop-file-validate says those and still exits 0).
#   cmake "-DPARANCS=PROGRAM;ARG..." -P csendes.cmake
execute_process(COMMAND ${PARANCS} RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba TIMEOUT 60)
if(NOT allapot EQUAL 0 OR "${ki}${hiba}" MATCHES ": (error|warning|hint): ")
  message(FATAL_ERROR "exit status ${allapot}:\n${ki}${hiba}")
endif()
