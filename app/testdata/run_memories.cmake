# Runs roomlife headless in the room as a player of the chapter browser: a returning player at
# affection level 2 opens it from the room screen's chapter line, unlocks the first extra chapter for
# its 50 diamonds and the second main chapter, and plays it; the next start finds the balance and the
# progress saved, both chapters open, and replays the first; then a dance item is bought, used and
# broken off. No script, box or scene fault is logged.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

prepare_returning_player("2026-03-14 10:00:00" SCRIPT memories_prepare)

function(expect_no_faults what)
  expect_not_logged("${what}" "${err}" "roomyj.json: " "director: " "director script " "speak_gui_ex: " "chapter browser: " "ChapterPanelManager: " "unknown component type" "error: ")
endfunction()

# The part of `out` after the first `marker`.
function(after marker)
  string(FIND "${out}" "${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no \"${marker}\"\n--- stdout ---\n${out}")
  endif()
  string(SUBSTRING "${out}" ${at} -1 rest)
  set(rest "${rest}" PARENT_SCOPE)
endfunction()

run_room(memories 10:00:00)
expect_no_faults("the first run")
# The room screen names the next chapter, green: it is ready.
expect("line [UILabel] text=\"[00FF00]Next: chapter 2, A promise on a rainy day\" visible" "${out}" "the chapter line")
# The page: the first chapter to replay, the second ready, the third out of reach.
expect("chapter_slogen [UILabel] text=\"Our first meeting\" visible" "${out}" "the first card")
after("chapter_slogen [UILabel] text=\"A promise on a rainy day\" visible")
expect("Label [UILabel other_language] text=\"Unlock\" visible" "${rest}" "the second card")
# The first extra chapter's caption, its reward paid and listed once.
expect("slogan [UILabel] text=\"Her first try at cooking\" visible" "${out}" "the extra chapter's caption")
expect("num [UILabel] text=\"x50\" visible" "${out}" "the receipt")
expect("\\\"m_dia\\\":550" "${out}" "the save document")
expect("\\\"m_memory_index\\\":2,\\\"m_memory_append_index\\\":[1]" "${out}" "the save document")
# The chapter played: her first line, and the room screen back after its ending, naming the next one.
expect("text=\"It's raining again... I wanted to go for a walk.\"" "${out}" "the chapter's first line")
expect("line [UILabel] text=\"Next: chapter 3, Summer festival\" visible" "${out}" "the chapter line after")

run_room(memories_replay 10:30:00)
expect_no_faults("the next start")
expect("\\\"m_dia\\\":550" "${out}" "the saved balance")
expect("\\\"m_memory_index\\\":2,\\\"m_memory_append_index\\\":[1]" "${out}" "the saved progress")
after("chapter_slogen [UILabel] text=\"Her first try at cooking\" visible")
expect("Label [UILabel other_language] text=\"Replay\" visible" "${rest}" "the extra chapter, open")
after("chapter_slogen [UILabel] text=\"A promise on a rainy day\" visible")
expect("Label [UILabel other_language] text=\"Replay\" visible" "${rest}" "the second chapter, open")
expect("text=\"So this... is going to be my home?\"" "${out}" "the first chapter again")

# A dance item bought from the shop for 150 of those diamonds and used: she dances with the dance
# controls in place of the room screen; broken off, the room screen is back and she stands.
run_room(memories_dance 10:40:00)
expect_no_faults("the dance")
expect("des [UILabel] text=\"Buy Dance for me?\" visible" "${out}" "the purchase dialog")
expect("\\\"m_dia\\\":400" "${out}" "the balance after the dance item")
expect("\\\"700001\\\":1" "${out}" "the dance item in the save document")
after("bt_break [UISprite UIBoxCollider UIButton] sprite=match3/button_pink visible")
expect("/director clip=Dance at" "${rest}" "her dance's music")
expect("== ui ==" "${rest}" "the interface after the break-off")
string(FIND "${rest}" "== ui ==" at)
string(SUBSTRING "${rest}" ${at} -1 broken_off)
expect("gui [UIPanel TrainMainGui] alpha=1 depth=4" "${broken_off}" "the room screen, back")
string(FIND "${broken_off}" "bt_break" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the dance controls stayed after the break-off\n--- stdout ---\n${out}")
endif()
expect("action stand" "${broken_off}" "her standing after the break-off")
