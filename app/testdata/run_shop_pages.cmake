# The shop's other pages with the real runner, as a player reaches them from the room screen: the
# mystery shop's refresh paid once and drawn, the showroom and the gift collection from the menu,
# the gift room giving a gift once a game day (refused again that day, given again the next), and
# photo mode's pose shop in the room (a free pose used, another bought before it plays).
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

# Runs <name>.script in a scene at a date and time of its own, like run_room.
function(run_at name scene when)
  execute_process(
    COMMAND ${ROOMLIFE} --headless --scene ${scene} --writable ${WORK}/writable --clock "${when}"
            --language English --script ${SRC}/${name}.script
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${status}\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The diamonds of the `n`-th "dump balances" line (from 0) of the run's output.
function(diamonds_at n out_var)
  string(REGEX MATCHALL "balances: [^\n]* diamonds [0-9]+ " lines "${out}")
  list(GET lines ${n} line)
  string(REGEX REPLACE ".* diamonds ([0-9]+) $" "\\1" value "${line}")
  set(${out_var} ${value} PARENT_SCOPE)
endfunction()

# The run paid exactly `paid` diamonds between its `from`-th and `to`-th balance lines.
function(expect_paid from to paid what)
  diamonds_at(${from} before)
  diamonds_at(${to} after)
  math(EXPR spent "${before} - ${after}")
  if(NOT spent EQUAL ${paid})
    message(FATAL_ERROR "${what}: ${spent} diamonds paid, not ${paid}\n${out}")
  endif()
endfunction()

function(no_faults what)
  expect_not_logged("${what}" "${err}" "warning" "error: " "asset not found")
endfunction()

run_room(shop_first 07:59:58)
run_room(shops 08:10:00 --language English)
no_faults("the mystery shop and the collections")
expect_paid(0 1 100 "the mystery refresh")
string(FIND "${out}" "mystery_page [" page_at)
string(FIND "${out}" "    gift_code" page_end)
math(EXPR page_length "${page_end} - ${page_at}")
string(SUBSTRING "${out}" ${page_at} ${page_length} page)
string(REGEX MATCHALL "pack_res tag" cells "${page}")
list(LENGTH cells drawn)
if(drawn LESS 6)
  message(FATAL_ERROR "the refresh drew ${drawn} cards, not six\n${out}")
endif()
expect("What you make together is shown here." "${out}" "the empty showroom's note")
expect("Label [UILabel] text=\"0%\" visible" "${out}" "the collections' shares")
expect("300001 [UISprite pack_res" "${out}" "the gift collection's locked yoga mat")

run_room(gift_room 08:20:00 --language English)
no_faults("the gift room")
expect("Give her a present" "${out}" "the gift strip")
expect("What a lovely rose" "${out}" "her thanks")
expect_paid(0 1 20 "the rose")
expect("IsThereTodayGift (int) = 1" "${out}" "today's mark")
expect("SuperRewardNum (int) = 1" "${out}" "the super reward")
expect("You have given her a present today" "${out}" "the second try that day")
run_at(gift_room_next_day roomyj "2026-03-15 08:20:00")
no_faults("the next day's gift")
expect_paid(0 1 20 "the next day's rose")

run_at(pose_shop roomyj "2026-03-15 09:00:00")
no_faults("the pose shop")
expect("Lost in thought" "${out}" "the pose shop's cards")
expect("] play_director s:pose s:pose_03" "${out}" "the free pose")
expect("] play_director s:pose s:pose_02" "${out}" "the pose bought")
expect_paid(0 1 30 "the pose bought")
