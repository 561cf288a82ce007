# Plays the shooting range headless (shooting_range.script): the soldier walks diagonally at his speed,
# not faster; a zombie hit by the pistol falls; two chips fly and clink and are cleared; and a minute of
# fire from all four guns leaves the scene's object count where it was after the first ten seconds.
# The count may differ by the hit marks alive at either moment: a mark lasts 2 s and a target lies
# 3 s after a hit, so each of the four targets has at most one, hence the bound of 4. Nothing is
# faulted, and the interface's words fit their boxes. Played in both languages. Then a second run
# walks up to an ammunition crate, whose zone reloads the gun in hand.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch> -DLANGUAGE=<language>
set(SCENE shooting_range)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --clock "2026-03-14 07:59:58"
          --language ${LANGUAGE} --step 0.0333 --script ${SCRIPT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
function(fail why)
  message(FATAL_ERROR "${LANGUAGE}: ${why}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
endfunction()
if(NOT status EQUAL 0)
  fail("exit status ${status}")
endif()
foreach(fault "${SCENE}.json: " "warning: " "error: ")
  string(FIND "${err}" "${fault}" at)
  if(NOT at EQUAL -1)
    fail("the run logged \"${fault}\"")
  endif()
endforeach()

if(NOT out MATCHES "== overflow: 0 ==")
  fail("text runs out of its box")
endif()

string(REGEX MATCHALL "== range: [^\n]*" ranges "${out}")
list(LENGTH ranges n)
if(NOT n EQUAL 5)
  fail("expected five range lines, got ${n}")
endif()
list(GET ranges 0 start)
list(GET ranges 1 walked)
list(GET ranges 2 fired)
list(GET ranges 3 thrown)
list(GET ranges 4 cleared)

if(NOT start MATCHES "avatar 0.00,0.00 firing=0 weapon 1 ")
  fail("the soldier does not start at the middle with the pistol: ${start}")
endif()
# One second diagonally at 3 units a second: 2.1 along each axis (3 each, were the input not normalised).
if(NOT walked MATCHES "avatar ([0-9.]+),([0-9.]+) ")
  fail("no place in ${walked}")
endif()
foreach(axis ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  if(axis LESS 1.9 OR axis GREATER 2.4)
    fail("walked ${axis} along an axis in a second's diagonal walk: ${walked}")
  endif()
endforeach()
if(NOT fired MATCHES "zombie[1-4]:[1-9]")
  fail("no zombie fell under the pistol: ${fired}")
endif()
string(FIND "${err}" "falls" at)
if(at EQUAL -1)
  fail("no fall was logged")
endif()
if(NOT thrown MATCHES "chips 2 ==")
  fail("two chips were not thrown: ${thrown}")
endif()
if(NOT cleared MATCHES "chips 0 ==")
  fail("the chips were not cleared: ${cleared}")
endif()
string(FIND "${err}" "clink" at)
if(at EQUAL -1)
  fail("no chip clinked")
endif()

string(REGEX MATCHALL "== objects: [0-9]+ ==" counts "${out}")
list(LENGTH counts n)
if(NOT n EQUAL 2)
  fail("expected two object counts, got ${n}")
endif()
list(GET counts 0 first)
list(GET counts 1 last)
string(REGEX REPLACE "[^0-9]" "" first "${first}")
string(REGEX REPLACE "[^0-9]" "" last "${last}")
math(EXPR grown "${last} - ${first}")
if(grown GREATER 4 OR grown LESS -4)
  fail("a minute of fire took the scene from ${first} to ${last} objects")
endif()
if(NOT err MATCHES "shooting_range: weapon 0")
  fail("the guns were not all taken up")
endif()

get_filename_component(scripts ${SCRIPT} DIRECTORY)
execute_process(
  COMMAND ${ROOMLIFE} --headless --scene ${SCENE} --writable ${WORK}/writable --language ${LANGUAGE}
          --step 0.0333 --script ${scripts}/shooting_range_reload.script
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
  fail("the walk to a crate: exit status ${status}")
endif()
if(NOT err MATCHES "weapon: reload")
  fail("walking into a crate's zone did not reload the gun")
endif()
