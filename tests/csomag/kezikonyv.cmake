# Every manual page formats without a warning, as lintian formats them (man --warnings on
# UTF-8 input, 80 columns).
#   cmake -DMAN=/usr/bin/man "-DOLDALAK=PAGE;PAGE..." -P kezikonyv.cmake
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANROFFSEQ} "")
set(ENV{MANWIDTH} 80)
foreach(oldal IN LISTS OLDALAK)
  execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${oldal}
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba TIMEOUT 60)
  if(NOT allapot EQUAL 0 OR NOT hiba STREQUAL "")
    message(FATAL_ERROR "${oldal}: exit status ${allapot}\n${hiba}")
  endif()
  if(ki STREQUAL "")
    message(FATAL_ERROR "${oldal}: formats to nothing")
  endif()
endforeach()
