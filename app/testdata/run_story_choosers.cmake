# Runs roomlife headless in the room on a script that plays the summer festival chapter's three
# choosers as a player does, and checks each showed when the story reached it, hid once answered, and
# led to the answer's part of the story: her mother's call, the bike ride, the promised walk home,
# then the fireworks.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
cmake_policy(SET CMP0007 NEW)
set(SCENE roomyj)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_no_story_faults()

# The dumps of the room's interface, one after each step of the script.
string(ASCII 1 mark)
string(REPLACE "== ui ==" "${mark}" marked "${out}")
string(REPLACE ";" "," marked "${marked}")
string(REPLACE "${mark}" ";" dumps "${marked}")
list(POP_FRONT dumps)
list(LENGTH dumps count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "expected seven interface dumps, got ${count}\n--- stdout ---\n${out}")
endif()

# dump <n> shows (or, with NOT, lacks) the text.
function(dump_shows n text)
  list(GET dumps ${n} dump)
  string(FIND "${dump}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "interface dump ${n} lacks \"${text}\"\n--- dump ---\n${dump}")
  endif()
endfunction()
function(dump_lacks n text)
  list(GET dumps ${n} dump)
  string(FIND "${dump}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "interface dump ${n} still shows \"${text}\"\n--- dump ---\n${dump}")
  endif()
endfunction()

# Her mother calls once she says they should hurry.
dump_shows(0 "text=\"Great! Let's hurry, the fireworks are about to start.\" visible")
dump_shows(0 "come_phone [come_phone_gui")
dump_shows(0 "name [UILabel] text=\"Mom\" visible")
dump_shows(0 "image [UISprite UIBoxCollider UIButton] sprite=chooser/phone visible")
dump_lacks(0 "select_vehicle [")
# Answered, the popup goes and the call plays; it ends on the three ways to get there.
dump_lacks(1 "come_phone [")
dump_shows(1 "text=\"She's asking how we're getting there... What do you think?\" visible")
dump_shows(1 "select_vehicle [select_vehicle_gui")
dump_shows(1 "select_0 [UISprite UIBoxCollider UIButton] sprite=chooser/bus visible")
dump_shows(1 "select_1 [UISprite UIBoxCollider UIButton] sprite=chooser/bike visible")
dump_shows(1 "select_2 [UISprite UIBoxCollider UIButton] sprite=chooser/taxi visible")
# The bike card plays the bike's line, not the bus's or the taxi's.
dump_lacks(2 "select_vehicle [")
dump_shows(2 "text=\"By bike? Then I'll hold on to you tight!\" visible")
# Her curfew asks a yes or no.
dump_shows(3 "text=\"She says I have to be home by ten... You'll walk me back, won't you?\" visible")
dump_shows(3 "select_y_n [select_y_n")
dump_shows(3 "yes [UISprite UIBoxCollider UIButton] sprite=chooser/nod visible")
dump_shows(3 "no [UISprite UIBoxCollider UIButton] sprite=chooser/shake visible")
# Yes: her thanks, and the chooser has gone two seconds after the answer.
dump_shows(4 "text=\"Thank you! I told Mom you promised.\" visible")
dump_lacks(4 "select_y_n [")
# On to the festival: she waits by the shrine gate, then the fireworks.
dump_shows(5 "text=\"There she is, waiting for me by the shrine gate!\" visible")
dump_shows(6 "text=\"Wow, the first firework! So big and bright!\" visible")
