# View mode from the room screen, headless: the dress-up scene's View button opens the view-mode page
# over her while her script plays, its Photo button the photo bar over it and back, and its back
# button the makeup page again. Any story-script fault fails the run.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

# A returning player, so the room screen's buttons are there from the start.
prepare_returning_player("2026-03-14 09:59:00" SCRIPT memories_prepare)
run_room(view_mode "10:00:00")
expect_not_logged("the view mode" "${err}" "导演脚本错误" "director: " "warning: " "error: ")

# One dump after each step: the page, the photo bar over it, the page again, the makeup page.
set(rest "${out}")
foreach(dump opened photo back left)
  string(FIND "${rest}" "== ui ==" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no ui dump for \"${dump}\"\n${out}")
  endif()
  math(EXPR at "${at} + 8")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(FIND "${rest}" "== ui ==" next)
  string(SUBSTRING "${rest}" 0 ${next} ${dump})
endforeach()
expect("view [photo_page]\n    gui [UIPanel]" "${opened}" "the view-mode page")
expect("text=\"Poses\" visible" "${opened}" "the view-mode page's pose shop button")
string(FIND "${opened}" "makeup [MakeupPage]\n    gui" makeup_shown)
if(NOT makeup_shown EQUAL -1)
  message(FATAL_ERROR "the makeup page stayed over the view mode\n${opened}")
endif()
expect("bar [UIPanel UIAnchor TweenPosition TweenAlpha] alpha=1" "${photo}" "the photo bar")
expect("view [photo_page]\n    gui [UIPanel]" "${back}" "the view-mode page after the photo bar")
expect("makeup [MakeupPage]\n    gui [UIPanel]" "${left}" "the makeup page after view mode")
