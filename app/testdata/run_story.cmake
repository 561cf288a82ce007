# Runs roomlife headless in the room on a script that plays a chapter as a player does (reading each
# line, choosing the first answer) and checks the dialogue box showed her lines, the choice and the
# ending it leads to, that the answer's bonus was paid, that her lines were heard in her voice, and that
# no script or box fault was logged.
# -DROOMLIFE=<binary> -DSCRIPT=<script> -DWORK=<scratch folder>
set(SCENE roomyj)
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)

expect_status(0)
expect_no_story_faults()
expect("name [UILabel] text=\"Mirel\" visible" "${out}" "stdout")
expect("line [UILabel TypewriterEffect] text=\"So this... is going to be my home?\" visible" "${out}" "stdout")
expect("text [UILabel] text=\"Of course. I'll always be with you.\" visible" "${out}" "stdout")
expect("text [UILabel] text=\"Get some rest first. We'll talk tomorrow.\" visible" "${out}" "stdout")
expect("text=\"Hehe... Hearing you say that puts my mind at ease.\"" "${out}" "stdout")
expect("memory_1,stay (int) = 1" "${out}" "stdout")
# Her lines are heard: the voice of each plays on her head while the line shows.
expect("Bip01 Head/voice clip=memory_1_01 at" "${out}" "stdout")
expect("Bip01 Head/voice clip=memory_4_01 at" "${out}" "stdout")
