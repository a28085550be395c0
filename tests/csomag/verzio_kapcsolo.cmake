# Each program's --version: "NAME VERSION" on one line, exit status 0, and no display needed
# (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset: a window program that made its
# application first would abort).
#   cmake -DVERZIO=1.0.0 "-DPROGRAMOK=PATH;PATH..." -P verzio_kapcsolo.cmake
foreach(program IN LISTS PROGRAMOK)
  get_filename_component(nev ${program} NAME_WE)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${program} --version
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba TIMEOUT 60)
  if(NOT allapot EQUAL 0)
    message(FATAL_ERROR "${nev} --version: exit status ${allapot}\n${hiba}")
  endif()
  if(NOT ki STREQUAL "${nev} ${VERZIO}\n")
    message(FATAL_ERROR "${nev} --version printed \"${ki}\", not \"${nev} ${VERZIO}\"")
  endif()
  if(NOT hiba STREQUAL "")
    message(FATAL_ERROR "${nev} --version wrote on standard error: ${hiba}")
  endif()
endforeach()
