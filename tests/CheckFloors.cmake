# Fails when a source includes a header from a folder on a higher floor than its own.
# The folders of src/ stand on floors; a file may include from its own folder (and its ui/) or
# from a folder on a strictly lower floor, never from the same floor's neighbour or from above.
# docs/ARCHITECTURE.md, "Floors", explains the order.
set(floors
  "platform=0" "qr=0"
  "base=1"
  "catalogue=2"
  "services=3" "customerdata=3"
  "search=4"
  "detail=5"
  "partslist=6" "handover=6"
  "export=7"
  "app=8"
  "cli=9")
foreach(entry IN LISTS floors)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 level)
  set(floor_${name} ${level})
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
set(offenders)
foreach(src IN LISTS sources)
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${src})
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  if(NOT DEFINED floor_${folder})
    list(APPEND offenders "${rel}: folder '${folder}' has no floor in tests/CheckFloors.cmake")
    continue()
  endif()
  set(own ${floor_${folder}})
  file(STRINGS ${src} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "\"([a-z]+)/" _ "${line}")
    set(target ${CMAKE_MATCH_1})
    if(target STREQUAL folder OR NOT DEFINED floor_${target})
      continue()
    endif()
    if(NOT floor_${target} LESS own)
      string(STRIP "${line}" line)
      list(APPEND offenders "${rel} (${folder}, floor ${own}) includes ${target} (floor ${floor_${target}}): ${line}")
    endif()
  endforeach()
endforeach()
if(offenders)
  string(REPLACE ";" "\n  " text "${offenders}")
  message(FATAL_ERROR "includes from a folder on the same or a higher floor:\n  ${text}")
endif()
message(STATUS "layering ok: every include goes to the own folder or a lower floor")
