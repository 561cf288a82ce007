// The itinerary on the repository's tables, with a page made as its template lays it out: the rows'
// marks, the choice list's checks, a choice the schedule then honours at the slot's hour, a choice
// that stops qualifying, the cards' layout, and the day's food wish made and shown.

#include <gtest/gtest.h>

#include "core/text_format.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "life/SchedulePrompt.h"
#include "life/strokeItem.h"
#include "life/strokePage.h"
#include "life/test_day.h"

namespace {

// Slot ids double as the names of the row objects and as the suffix of the stored keys, so slot
// 7's choice is kept under "dtypei7".
constexpr int kFreeSlot = 7;     // 12:30 to 15:00, free time
constexpr int kStudySlot = 5;    // 08:30 to 11:30, fixed
// An activity fits by the slot's start: 12:30 (45000 s) lies within these hours, while slot 1
// starts at 00:00 and is refused.
constexpr int kDance = 1000113;  // free, 09:00 to 22:00
constexpr int kRelax = 1000111;  // free, all day
constexpr int kYoga = 1000114;   // free, needs the yoga mat
constexpr int kYogaMat = 300001;

// Each case gets a real day manager and a real itinerary page on a hand-made object tree. The
// constructor leaves the page started and its lists built but not shown. Cases then act through
// the page's own entry points, as clicks would, and read the result from the object tree, the
// player's record or the store.
class ItineraryTest : public test_day::DayTest {
  protected:
    ItineraryTest() {
        // Ten o'clock falls in the study slot, 08:30 to 11:30, so that slot runs and the free slot
        // at 12:30 is still open to change. The clock is set before the day manager is made, so
        // the day starts from this hour.
        clock().set_local(engine::DateTime::make(2026, 3, 14, 10, 0, 0));
        returning_player(4);
        day = &make_day(false);
        page = &make_page();
        // The page runs its setup after short delays, so many small frames are needed here, not
        // one long one. These two seconds are taken off again where a case computes how long to
        // run to a given hour.
        run_for(2, 0.1f);  // the page has taken its tables and built its rows and cards
    }

    static engine::SceneObject& child(engine::SceneObject& parent, const char* name, bool active = true) {
        engine::SceneObject& o = engine::create_object(name, &parent);
        o.set_active(active);
        return o;
    }
    static engine::UILabel& label(engine::SceneObject& parent, const char* name) {
        return child(parent, name).add_component<engine::UILabel>();
    }

    // The component sits on the root, which stays active, while "page" and "select_page" below it
    // start switched off. All references are set before the first frame runs, because the page's
    // start already uses them. The child names matter: the page and these tests look them up by
    // name.
    strokePage& make_page() {
        engine::SceneObject& root = make_object("stroke_page");
        strokePage& p = root.add_component<strokePage>();
        engine::SceneObject& page_root = child(root, "page", false);
        p.page = page_root.ref();
        p.strokeRoot = child(page_root, "rows").ref();
        p.strokeRoot->add_component<engine::UIGrid>();
        // Row and card templates stay switched off and outside the grids, so neither is counted
        // among the built entries.
        engine::SceneObject& row = child(page_root, "row", false);
        label(row, "time");
        label(row, "name");
        for (const char* mark : {"static", "random", "Optional", "runtime"}) child(row, mark, false);
        p.strokeitem = row.ref();
        engine::SceneObject& wish = child(page_root, "wish");
        engine::SceneObject& one = child(wish, "one", false);
        label(one, "des");
        child(one, "icon").add_component<engine::UITexture>();
        engine::SceneObject& two = child(wish, "two", false);
        for (const char* des : {"des1", "des2"}) label(two, des);
        for (const char* icon : {"icon1", "icon2"}) child(two, icon).add_component<engine::UITexture>();
        label(wish, "Over_text");
        p.m_WishFoodPage = wish.ref();

        engine::SceneObject& select = child(root, "select_page", false);
        p.select_page = select.ref();
        engine::SceneObject& cards = child(select, "cards");
        // The panel is 1080 wide and a card 240, so a row has room for several cards; the
        // narrow-panel case replaces this region.
        cards.add_component<engine::UIPanel>().set_clip_region({0, 0, 1080, 440});
        p.itemRoot = child(cards, "grid").ref();
        engine::SceneObject& card = child(select, "card", false);
        card.add_component<engine::UISprite>().set_size(240, 180);
        strokeItem& item = card.add_component<strokeItem>();
        // The card's three faces: available, picked and locked. Only the available one starts
        // switched on, and "random" under the locked face is what a press on a locked card hits.
        item.m_optional = child(card, "Optional").ref();
        item.m_select = child(card, "static", false).ref();
        item.m_locking = child(card, "locking", false).ref();
        child(*item.m_locking, "random");
        item.m_showname = engine::Ref<engine::UILabel>(&label(card, "showname"));
        item.m_value1 = engine::Ref<engine::UILabel>(&label(card, "value1"));
        item.m_value2 = engine::Ref<engine::UILabel>(&label(card, "value2"));
        item.m_value3 = engine::Ref<engine::UILabel>(&label(card, "value3"));
        p.itempage = card.ref();

        engine::SceneObject& prompt_root = child(root, "prompt");
        SchedulePrompt& prompt = prompt_root.add_component<SchedulePrompt>();
        // The prompt's visible part is a child, so the component's own object stays active while
        // nothing is shown.
        prompt.m_gui = child(prompt_root, "gui", false).ref();
        prompt.m_prompt = engine::Ref<engine::UILabel>(&label(*prompt.m_gui, "text"));
        engine::SceneObject& entry = child(*prompt.m_gui, "item", false);
        label(entry, "name");
        child(entry, "icon").add_component<engine::UITexture>();
        prompt.m_item = entry.ref();
        prompt.m_item_Root = child(*prompt.m_gui, "grid").ref();
        p.m_schedulePrompt = engine::Ref<SchedulePrompt>(&prompt);
        return p;
    }

    // The live child of that name: a rebuilt list's old entries wait, switched off, for the frame's end.
    static engine::SceneObject* live_child(const engine::SceneObject& parent, int id) {
        for (const auto& c : parent.children()) {
            // This tests the entry's own switch, not whether its parents are on, so rows and cards
            // are found even while the page or the choice list is closed.
            if (c->active_self() && c->name() == std::to_string(id)) return c.get();
        }
        return nullptr;
    }
    [[nodiscard]] engine::SceneObject* row(int task) const { return live_child(*page->strokeRoot, task); }
    [[nodiscard]] std::string mark_of(int task) const {
        std::string shown;
        for (const char* mark : {"static", "random", "Optional", "runtime"}) {
            // Marks are joined with "+", so a row wrongly showing two gives "static+runtime" and
            // fails a comparison with "runtime".
            if (row(task)->find(mark)->active_self()) shown += (shown.empty() ? "" : "+") + std::string(mark);
        }
        return shown;
    }
    [[nodiscard]] std::string text(engine::SceneObject& o, const char* path) const {
        return o.find(path)->get_component<engine::UILabel>()->text();
    }
    [[nodiscard]] engine::SceneObject* card(int activity) const {
        return live_child(*page->itemRoot, activity);
    }
    // The page tells buttons apart by the pressed object's name, so a bare object called "ok"
    // stands in for the button.
    void press(engine::SceneObject& o) const { page->click(&o); }
    // Picks the activity's card in the open choice list and confirms it.
    void choose(int task, int activity) {
        page->OpenItemPage(task);
        engine::SceneObject* picked = card(activity);
        // A failed assertion returns from this helper only; the calling case carries on to its own
        // checks.
        ASSERT_NE(picked, nullptr);
        picked->get_component<strokeItem>()->select(picked->find("Optional"));
        engine::SceneObject& ok = make_object("ok");
        press(ok);
    }
    // Lists only the dialogs since the previous call: the refusal case below asks twice and
    // expects just the newer text the second time.
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (const auto& m : delivered()) {
            if (m->m_type == "prompt_dialog_box") out.push_back(m->m_string.at(0));
        }
        return out;
    }

    ManagerCtrl* day = nullptr;
    strokePage* page = nullptr;
};

TEST_F(ItineraryTest, RowsTellFixedFreeChosenAndRunningSlots) {
    // An assertion, since the lines below dereference rows by id and would crash on a missing one.
    ASSERT_EQ(page->strokeRoot->children().size(), 13u);
    EXPECT_EQ(mark_of(kStudySlot), "runtime") << "the running slot shows only that";
    EXPECT_EQ(mark_of(1), "static");
    EXPECT_EQ(mark_of(kFreeSlot), "random");
    EXPECT_EQ(text(*row(1), "time"), "00:00-06:30");
    EXPECT_EQ(text(*row(13), "time"), "22:00-00:00") << "24:00 shows as 00:00";
    EXPECT_EQ(text(*row(kStudySlot), "name"), "学习");

    // Writes the choice straight to the player's record, past the choice list; the row changes
    // only once UpdatePage rebuilds it. The string is a name key, which the row shows translated.
    player().set_dtype_int(kFreeSlot, kDance);
    player().set_dtype_string(kFreeSlot, "schedule_name_13");
    page->UpdatePage();
    EXPECT_EQ(mark_of(kFreeSlot), "Optional");
    EXPECT_EQ(text(*row(kFreeSlot), "name"), "跳舞");
}

TEST_F(ItineraryTest, AFixedChoiceIsWhatTheScheduleDoesAtTheSlotsHour) {
    choose(kFreeSlot, kDance);
    EXPECT_EQ(player().get_dtype_int(kFreeSlot), kDance);
    EXPECT_EQ(player().get_dtype_string(kFreeSlot), "schedule_name_13");
    EXPECT_EQ(mark_of(kFreeSlot), "Optional");
    EXPECT_EQ(text(*row(kFreeSlot), "name"), "跳舞");

    (void)scripts_requested();
    // 45030 less 36002 is 9028 s, run in 20 s frames. Ending 30 s past the slot's start leaves
    // room for at least one whole frame after 12:30, in which the schedule can commit the choice.
    run_for(12 * 3600 + 30 * 60 + 30 - (10 * 3600 + 2), 20);  // to 12:30:30
    EXPECT_EQ(store().get_int(day_keys::now_task_id), kFreeSlot);
    EXPECT_EQ(day->m_schedule->m_now_schedule.m_id, kDance);
    const std::vector<std::string> played = scripts_requested();
    ASSERT_FALSE(played.empty());
    // Requests from before the run were taken out above, so the last one here belongs to this
    // stretch of the day.
    EXPECT_EQ(played.back(), "schedule,dance");
}

TEST_F(ItineraryTest, TheChoiceListRefusesTheRunningSlotAndHoursThatDoNotFit) {
    // 10:00 lies inside the study, which is fixed anyway: the free slot is made to run now.
    store().set_int(day_keys::game_time, 12 * 3600 + 31 * 60);
    page->OpenItemPage(kFreeSlot);
    EXPECT_FALSE(page->select_page->active_self());
    EXPECT_EQ(prompts(), (std::vector<std::string>{"正在进行的日程不能更改哦。"}));
    store().set_int(day_keys::game_time, 12 * 3600 + 30 * 60);  // its very start is not inside it
    page->OpenItemPage(kFreeSlot);
    EXPECT_TRUE(page->select_page->active_self());

    // Dancing starts at 09:00, after the night slot's start: refused with her name.
    page->CloseItemPage();
    page->OpenItemPage(1);
    EXPECT_FALSE(page->select_page->active_self()) << "a fixed slot has no choice list";
    // The guide's entry skips the checks, which is the way to reach the confirm step's own test of
    // hours with a fixed slot.
    page->OpenItemPage_New_BieGuide(1);
    card(kDance)->get_component<strokeItem>()->select(card(kDance)->find("Optional"));
    engine::SceneObject& ok = make_object("ok");
    press(ok);
    EXPECT_EQ(prompts(), (std::vector<std::string>{"这个时段Mirel不能做这件事。"}));
    // A slot without a stored choice reads as -1, so the refused confirm wrote nothing.
    EXPECT_EQ(player().get_dtype_int(1), -1);

    // Relaxing has equal hours: any slot's start fits.
    page->OpenItemPage_New_BieGuide(1);
    card(kRelax)->get_component<strokeItem>()->select(card(kRelax)->find("Optional"));
    press(ok);
    EXPECT_EQ(player().get_dtype_int(1), kRelax);
}

TEST_F(ItineraryTest, ConfirmingNothingOrTheSameChoiceChangesNothing) {
    page->OpenItemPage(kFreeSlot);
    engine::SceneObject& ok = make_object("ok");
    press(ok);
    EXPECT_EQ(player().get_dtype_int(kFreeSlot), -1);

    choose(kFreeSlot, kRelax);
    // A marker text: had the second confirm stored the choice again, the activity's name key would
    // have replaced it.
    player().set_dtype_string(kFreeSlot, "changed elsewhere");
    choose(kFreeSlot, kRelax);
    EXPECT_EQ(player().get_dtype_string(kFreeSlot), "changed elsewhere") << "stored only when it differs";
}

TEST_F(ItineraryTest, ALockedActivityTellsWhatItNeedsAndOpensOnceOwned) {
    ASSERT_NE(card(kYoga), nullptr);
    EXPECT_TRUE(card(kYoga)->find("locking")->active_self());
    // Pressing the locked face opens the prompt instead of picking the card.
    card(kYoga)->get_component<strokeItem>()->select(card(kYoga)->find("locking/random"));
    SchedulePrompt& prompt = *page->m_schedulePrompt;
    EXPECT_TRUE(prompt.m_gui->active_self());
    EXPECT_EQ(prompt.m_prompt->text(), "Mirel还需要这些东西：");
    step();
    ASSERT_EQ(prompt.m_item_Root->children().size(), 1u);
    EXPECT_EQ(prompt.m_item_Root->children().front()->name(), std::to_string(kYogaMat));

    player().add_item(kYogaMat, 1);  // bought in the shop
    // Owning the mat changes nothing on screen by itself; the available and locked lists are those
    // of the last rebuild.
    page->UpdateItemPage();
    // Old cards stay among the children until the frame ends and would shift the sibling index
    // read below.
    step();
    EXPECT_TRUE(card(kYoga)->find("Optional")->active_self());
    // Indices count from 0, so 3 is the fourth place, behind three other available activities.
    EXPECT_EQ(card(kYoga)->sibling_index(), 3u) << "the last of the available ones";
}

TEST_F(ItineraryTest, AChoiceThatStopsQualifyingIsClearedWhenTheRowsAreBuilt) {
    player().add_item(kYogaMat, 1);
    // Rebuilt first, so that the yoga card offers the face that choose() presses.
    page->UpdateItemPage();
    choose(kFreeSlot, kYoga);
    ASSERT_EQ(player().get_dtype_int(kFreeSlot), kYoga);
    player().set_item_num(kYogaMat, 0);  // sold
    page->UpdatePage();
    EXPECT_EQ(mark_of(kFreeSlot), "random");
    // Read from the store under the full key, to see the saved number itself.
    EXPECT_EQ(store().get_int("dtypei7"), 0) << "cleared, so she chooses again";
}

TEST_F(ItineraryTest, APanelNarrowerThanACardStillPlacesEveryCard) {
    page->itemRoot->parent()->get_component<engine::UIPanel>()->set_clip_region({0, 0, 100, 100});
    // Card places are computed once and kept, so they are emptied for init to lay them out again
    // with the new width.
    page->m_pos.clear();
    page->init();
    // No whole card of 240 fits in 100, yet the count must stay at least 1 or no card would get a
    // place.
    EXPECT_EQ(page->m_HmaxCount, 1);
    page->UpdateItemPage();
    EXPECT_GE(page->m_pos.size(), page->m_schedules.size());
    // The y axis points up, so the second card lies one pitch below the first; the same pitch
    // serves for columns and rows.
    EXPECT_EQ(page->m_pos[1].y, page->m_pos[0].y - page->m_offsetX) << "one card a row";
}

TEST_F(ItineraryTest, TheDaysWishNamesTwoMealsAndShowsWhatIsLeft) {
    // Both the meal left out and the item picked are random, so twenty seeds cover many
    // combinations.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::set_random_seed(static_cast<std::uint64_t>(seed));
        page->CurrentTime();
        const std::vector<std::string> ids = split_text(store().get_string(day_keys::wish_food), '/');
        ASSERT_EQ(ids.size(), 2u) << store().get_string(day_keys::wish_food);
        for (const std::string& id : ids) {
            // These ids have one zero fewer than the home cooking and water, 2000001 and 2100001,
            // which FoodWater filters out.
            EXPECT_TRUE(id == "200001" || id == "210001") << "a food of the shop, never the home cooking";
        }
    }
    store().set_string(day_keys::wish_food, "200001/210001");
    page->ShowErrandPage(nullptr);
    engine::SceneObject& wish = *page->m_WishFoodPage;
    EXPECT_TRUE(wish.find("two")->active_self());
    EXPECT_EQ(text(wish, "two/des1"), "三明治");
    EXPECT_EQ(text(wish, "two/des2"), "热牛奶");
    store().set_string(day_keys::wish_food, "210001");
    // The overload with a number ignores it and shows the stored wish; the one without would draw
    // a new wish and overwrite the text set above.
    page->CurrentTime(0);
    EXPECT_TRUE(wish.find("one")->active_self());
    EXPECT_FALSE(wish.find("two")->active_self());
    // An empty text splits into no ids, which switches on the message that every wish came true.
    store().set_string(day_keys::wish_food, "");
    page->CurrentTime(0);
    EXPECT_TRUE(wish.find("Over_text")->active_self());
    EXPECT_EQ(text(wish, "Over_text"), "今天的心愿都实现了，Mirel很满足！");
}

// The home-cooking rows are kept on purpose: with an empty list FoodWater would fall back to the
// data store's full table and find something to wish for.
TEST_F(ItineraryTest, AMealWithNothingToWishForIsLeftOutOfTheWish) {
    // Only the home cooking is served: nothing of it can be wished for, and nothing is picked from none.
    std::erase_if(day->m_schedule->m_schedules,
                  [](const s_t_schedule& r) { return r.m_cast_id_0 != 2000001; });
    // Made before the wish, so that it catches the warning FoodWater logs for a meal without
    // candidates.
    engine::LogCapture log;
    page->CurrentTime();
    // Both remaining meals return early and add nothing, not even a "/", and the empty text
    // replaces the wish stored before.
    EXPECT_EQ(store().get_string(day_keys::wish_food), "");
    EXPECT_TRUE(log.contains("can be wished for"));
}

}  // namespace
