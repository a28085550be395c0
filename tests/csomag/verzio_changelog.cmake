# The version of debian/changelog's newest entry and of the metainfo's newest release must be
# project(VERSION): the package and the software centres say what --version says.
#   cmake -DVERZIO=1.0.0 -DFORRAS=SOURCE_DIR -P verzio_changelog.cmake
file(STRINGS ${FORRAS}/debian/changelog elso LIMIT_COUNT 1)
if(NOT elso MATCHES "^vod \\(([^)]+)\\) ")
  message(FATAL_ERROR "debian/changelog: the first line is not an entry of vod: ${elso}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERZIO)
  message(FATAL_ERROR "debian/changelog's newest entry is ${CMAKE_MATCH_1}, project(VERSION) is ${VERZIO}")
endif()
file(READ ${FORRAS}/assets/telepites/vod.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "vod.metainfo.xml: no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERZIO)
  message(FATAL_ERROR "vod.metainfo.xml's newest release is ${CMAKE_MATCH_1}, project(VERSION) is ${VERZIO}")
endif()
