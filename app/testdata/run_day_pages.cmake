# The day's pages from the real runner, clicked as a player would from the room screen. First a lunch
# time: the clock opens the itinerary, the free time after lunch is given to dancing and the schedule
# dances at 12:30; the slot is skipped for diamonds, paid once, and tea begins, where the wished milk
# is served and pays its super reward; half an hour later the next start finds all of it as it was.
# Then a morning to an afternoon of errands over four starts: each request done, claimed once and the
# chain moving on, and after its end a start in which nothing can be claimed again.
# -DROOMLIFE=<binary> -DSRC=<testdata folder> -DWORK=<scratch folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/day_prepare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/room_run.cmake)

# The returning player of the day's runs, with 500 diamonds and today's wish.
function(prepare clock)
  prepare_returning_player("2026-03-14 ${clock}")
  prepare_returning_player("2026-03-14 ${clock}" SCRIPT day_pages_prepare)
endfunction()

function(expect_none text where what)
  string(FIND "${where}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${what} has \"${text}\"\n--- stdout ---\n${out}\n--- stderr ---\n${err}")
  endif()
endfunction()

prepare(12:19:00)
run_room(day_pages 12:20:00 --language ChineseSimplified --step 1)
# The itinerary from the clock: today's two wishes, free time chosen by her until it is planned.
expect("title [UILabel other_language] text=\"今日行程\" visible" "${out}" "the itinerary")
expect("des1 [UILabel] text=\"三明治\" visible" "${out}" "the wish")
expect("des2 [UILabel] text=\"热牛奶\" visible" "${out}" "the wish")
expect("time [UILabel] text=\"12:30-15:00\" visible\n          name [UILabel] text=\"自由时间\" visible\n          random"
       "${out}" "free time before it is planned")
expect("showname [UILabel] text=\"跳舞\" visible" "${out}" "the choice list")
expect("time [UILabel] text=\"12:30-15:00\" visible\n          name [UILabel] text=\"跳舞\" visible\n          Optional"
       "${out}" "free time planned")
expect("dtypei7 (int) = 1000113" "${out}" "the stored choice")
# At its hour the schedule dances.
expect("slot 7 自由时间 12:30:00-15:00:00 types 11,0,0\nactivity 1000113 跳舞 type 11 script schedule,dance"
       "${out}" "the planned free time")
# The skip dialog counts down the 2 h 29 min left and asks 317 diamonds (234 + 0.07 x (2980 - 1800)).
expect("num [UILabel] text=\"317\" visible" "${out}" "the skip dialog")
expect("num [UILabel] text=\"29\" visible\n      colon2" "${out}" "the countdown")
# Paid once: tea begins at once, and the wished milk is served.
expect("slot 8 下午茶 15:00:00-16:00:00 types 8,11,0\nactivity 1000115 喝热牛奶" "${out}" "the skipped slot")
expect("\\\"m_dia\\\":183," "${out}" "the balance after the skip")
expect("JumpToNextNodeScript: paid 317 diamonds" "${err}" "the skip")
expect("SuperRewardNum (int) = 1" "${out}" "the wished milk")
expect("JS_mood (int) = 7" "${out}" "her mood after the wished milk")
expect("WishFoodItemID (string) = \"200001\"" "${out}" "the wish left")

run_room(day_pages_again 12:50:00 --language ChineseSimplified --step 1)
expect("slot 8 下午茶" "${out}" "the next start")
expect("\\\"m_dia\\\":183," "${out}" "the balance at the next start")
expect("SuperRewardNum (int) = 1" "${out}" "the super reward at the next start")
expect("des [UILabel] text=\"三明治\" visible" "${out}" "the wish left at the next start")

file(REMOVE_RECURSE ${WORK}/writable)
prepare(07:59:00)
run_room(errands_first 08:00:00 --language ChineseSimplified --step 1)
expect("caption [UILabel] text=\"Mirel想要三明治(0/2)\" visible" "${out}" "the first request")
expect("caption [UILabel] text=\"Mirel想要三明治[000000][00FF00](可以领取)\" visible" "${out}" "the sandwiches handed over")
expect("\\\"m_dia\\\":530," "${out}" "the first claim")
expect("\\\"E_Index\\\":2," "${out}" "the first claim")
expect("] play_director s:errand_scenes s:thanks\n" "${out}" "her thanks")
expect("] Show_MainGUI\n" "${out}" "the room back after her thanks")
run_room(errands_second 11:00:00 --language ChineseSimplified --step 1)
expect("caption [UILabel] text=\"帮她收取100颗钻石[000000][00FF00](可以领取)\" visible" "${out}" "the diamonds gathered")
expect("caption [UILabel] text=\"Mirel想要瑜伽垫[000000][00FF00](可以领取)\" visible" "${out}" "the mat owned")
expect("1000114 [strokeItem]\n            Optional [UISprite UIBoxCollider UIButton] sprite=day/card visible\n            showname [UILabel] text=\"做瑜伽\" visible"
       "${out}" "the yoga card, open now")
expect("caption [UILabel] text=\"帮她收取500点好感(0/500)\" visible" "${out}" "the fourth request")
expect("\\\"E_Index\\\":4," "${out}" "two more claims")
run_room(errands_third 13:00:00 --language ChineseSimplified --step 1)
expect("caption [UILabel] text=\"帮她收取500点好感[000000][00FF00](可以领取)\" visible" "${out}" "the affection gathered")
expect("caption [UILabel] text=\"Mirel想要沐浴露[000000][00FF00](可以领取)\" visible" "${out}" "the gel owned")
expect("caption [UILabel] text=\"Mirel现在没有想拜托你的事。\" visible" "${out}" "the chain's end")
expect("\\\"E_Index\\\":6," "${out}" "the chain's end")
string(REGEX MATCH "\\\\\"m_dia\\\\\":([0-9]+)," ended "${out}")
set(balance ${CMAKE_MATCH_1})
run_room(errands_after 13:10:00 --language ChineseSimplified --step 1)
expect("caption [UILabel] text=\"Mirel现在没有想拜托你的事。\" visible" "${out}" "the next start")
expect("] prompt_dialog_box s:委托还没有完成哦。\n" "${out}" "the claim after the end")
expect("\\\"m_dia\\\":${balance}," "${out}" "no second claim")
expect_none("ErrandSysteManager: errand" "${err}" "the next start")
