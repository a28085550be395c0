# vod -d DIR: a folder not there, or a file given as one, is refused with vodtool's words on
# standard error, exit status 1 and no window (no display is needed for that); a good folder is
# the one the window works in: closed by SIGTERM as a session's end closes it, it leaves its map
# and settings there and nothing in the current folder.
#   cmake -DVOD=PATH -DMUNKA=FOLDER -P mappa_kapcsolo.cmake
file(REMOVE_RECURSE ${MUNKA})
file(MAKE_DIRECTORY ${MUNKA}/itt ${MUNKA}/jo)
file(WRITE ${MUNKA}/fajl "nem mappa\n")

foreach(eset "nincs;nincs ilyen mappa" "fajl;nem mappa")
  list(GET eset 0 nev)
  list(GET eset 1 ok)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${VOD} -d ${MUNKA}/${nev}
    WORKING_DIRECTORY ${MUNKA}/itt
    RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba TIMEOUT 60)
  if(NOT allapot EQUAL 1)
    message(FATAL_ERROR "vod -d ${nev}: exit status ${allapot}, not 1\n${hiba}")
  endif()
  if(NOT hiba STREQUAL "vod: ${MUNKA}/${nev}: ${ok}\n")
    message(FATAL_ERROR "vod -d ${nev} said \"${hiba}\", not \"vod: ${MUNKA}/${nev}: ${ok}\"")
  endif()
endforeach()

# "mod" after -d is the folder's name, not the switch MOD.
file(MAKE_DIRECTORY ${MUNKA}/itt/mod)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          timeout --preserve-status -s TERM 3 ${VOD} -d mod
  WORKING_DIRECTORY ${MUNKA}/itt
  RESULT_VARIABLE allapot OUTPUT_VARIABLE ki ERROR_VARIABLE hiba TIMEOUT 120)
if(NOT allapot EQUAL 0)
  message(FATAL_ERROR "vod -d mod: exit status ${allapot}, not 0\n${hiba}")
endif()
file(SIZE ${MUNKA}/itt/mod/vod.dat meret)
if(NOT meret EQUAL 9461760)
  message(FATAL_ERROR "vod -d mod wrote no full vod.dat into the folder: ${meret} bytes")
endif()
if(NOT EXISTS ${MUNKA}/itt/mod/vod.ini)
  message(FATAL_ERROR "vod -d mod wrote no vod.ini into the folder")
endif()
file(GLOB tobbi RELATIVE ${MUNKA}/itt ${MUNKA}/itt/*)
if(NOT tobbi STREQUAL "mod")
  message(FATAL_ERROR "vod -d mod wrote into the current folder: ${tobbi}")
endif()
file(REMOVE_RECURSE ${MUNKA})
