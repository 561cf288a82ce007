// The errand page over the repository's errand table: its caption and claim face for each state, the
// hand-over button, a claim's receipt, the scene after it, and the mood page beside it.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "life/ErrandSysteManager.h"
#include "life/ErrandSystemPage.h"
#include "life/MoodPage.h"
#include "life/test_day.h"

namespace {

constexpr int kSandwich = 200001;

// Builds the page by hand on top of a running day, so each test starts with the page closed and an
// active "hud" object to act as the caller.
class ErrandPageTest : public test_day::DayTest {
  protected:
    ErrandPageTest() {
        returning_player(4);
        make_day(false);
        page = &make_page();
        caller = &make_object("hud");
        run_for(2, 0.1f);
    }

    // The template is inactive and has the "item/num" path that amounts() reads back from the
    // filled cells.
    engine::SceneObject& cell(engine::SceneObject& parent) {
        engine::SceneObject& c = make_object("cell", &parent);
        c.set_active(false);
        engine::SceneObject& item = make_object("item", &c);
        item.add_component<engine::UITexture>();
        make_object("num", &item).add_component<engine::UILabel>();
        return c;
    }
    ErrandSystemPage& make_page() {
        engine::SceneObject& root = make_object("errand_page");
        ErrandSystemPage& p = root.add_component<ErrandSystemPage>();
        engine::SceneObject& panel = make_object("page", &root);
        // The panel starts hidden, so a visible page in a test is the work of ShowErrandPage.
        panel.set_active(false);
        p.page = panel.ref();
        p.captionLable =
            engine::Ref<engine::UILabel>(&make_object("caption", &panel).add_component<engine::UILabel>());
        engine::SceneObject& claim = make_object("bt_complete", &panel);
        // The claim object carries both components: the page sets its face through the button, and
        // claim_face() reads the result from the sprite.
        claim.add_component<engine::UISprite>();
        claim.add_component<engine::UIButton>();
        p.completeButton = claim.ref();
        p.giveButton = make_object("bt_give", &panel).ref();
        p.receiveRoot = make_object("rewards", &panel).ref();
        // Only the preview root has a grid; the receipt root goes without, so fill_rewards is
        // exercised both ways.
        p.receiveRoot->add_component<engine::UIGrid>();
        p.receiveItem = cell(panel).ref();
        engine::SceneObject& give = make_object("give", &root);
        give.set_active(false);
        p.givePage = give.ref();
        p.giveRoot = make_object("grid", &give).ref();
        p.giveItem = cell(give).ref();
        return p;
    }
    // OnClick looks only at the name, so a fresh object with that name stands for the real button.
    // It is not the page's own button, and the press works even where that button would be hidden.
    // The step afterwards lets the engine run on before the test looks at the result.
    void press(const char* name) {
        engine::SceneObject& button = make_object(name);
        page->OnClick(&button);
        step();
    }
    [[nodiscard]] std::string caption() const { return page->captionLable->text(); }
    [[nodiscard]] std::string claim_face() const {
        return page->completeButton->get_component<engine::UISprite>()->sprite_name();
    }
    [[nodiscard]] std::vector<std::string> amounts(const engine::Ref<engine::SceneObject>& root) const {
        std::vector<std::string> out;
        for (const auto& c : root->children()) {
            // Counts only active children, in child order, so the result also checks that diamonds
            // come before affection.
            if (c->active_self())
                out.push_back(c->find("item/num")->get_component<engine::UILabel>()->text());
        }
        return out;
    }

    ErrandSystemPage* page = nullptr;
    engine::SceneObject* caller = nullptr;
};

// Follows one errand for two sandwiches from opening to its scene. The steps depend on each other:
// the hand-overs complete the errand, the claim needs it complete, and the scene needs the receipt
// of that claim.
TEST_F(ErrandPageTest, TheCaptionCountsAHandOverAndTheClaimPaysWithAReceiptAndItsScene) {
    page->ShowErrandPage(caller);
    step();
    EXPECT_FALSE(caller->active_self());
    EXPECT_EQ(caption(), "Mirel想要三明治(0/2)");
    EXPECT_EQ(claim_face(), ErrandSystemPage::kCannotClaim);
    EXPECT_EQ(amounts(page->receiveRoot), (std::vector<std::string>{"x30", "x50"}));
    EXPECT_FALSE(page->giveButton->active_self()) << "no sandwich to give";

    // Claiming at 0 of 2 must be refused with the prompt and leave the errand running, as the
    // hand-overs below rely on it.
    press("bt_complete");
    bool told = false;
    for (const auto& m : delivered())
        told |= m->m_type == "prompt_dialog_box" && m->m_string.at(0) == "委托还没有完成哦。";
    EXPECT_TRUE(told);

    // One sandwich at a time, to show that a partial hand-over is accepted: the first brings the
    // count to 1 of 2, the second completes it. The direct redraw is needed because changing the
    // player's items does not redraw the page by itself here.
    player().set_item_num(kSandwich, 1);
    page->GUIOnEnable();
    EXPECT_TRUE(page->giveButton->active_self());
    press("bt_give");
    EXPECT_EQ(caption(), "Mirel想要三明治(1/2)");
    player().set_item_num(kSandwich, 1);
    press("bt_give");
    EXPECT_EQ(caption(), "Mirel想要三明治[000000][00FF00](可以领取)");
    EXPECT_EQ(claim_face(), ErrandSystemPage::kCanClaim);

    // Read just before the claim, so the checks measure the errand's own 30 diamonds and not a
    // fixed balance.
    const int dia = player().get_dia();
    press("bt_complete");
    EXPECT_EQ(player().get_dia(), dia + 30);
    EXPECT_TRUE(page->givePage->active_self());
    // The receipt still lists the paid errand although the caption below already shows the next
    // one.
    EXPECT_EQ(amounts(page->giveRoot), (std::vector<std::string>{"x30", "x50"}));
    EXPECT_EQ(caption(), "帮她收取100颗钻石(0/100)") << "the next errand";
    EXPECT_EQ(page->GetErrandAims(), "帮Mirel收集钻石(0/100)");
    // The current errand is now the next one at 0 of 100, so this press is refused and the balance
    // stays the same.
    press("bt_complete");
    EXPECT_EQ(player().get_dia(), dia + 30) << "one claim";

    // Earlier calls and script requests are dropped, so the checks below see only what closing the
    // receipt causes.
    calls.clear();
    (void)scripts_requested();
    press("hide_give");
    EXPECT_FALSE(page->givePage->active_self());
    EXPECT_FALSE(page->page->active_self());
    EXPECT_TRUE(caller->active_self()) << "closed back to its caller";
    EXPECT_EQ(count("make_way_for_story"), 1);
    EXPECT_EQ(scripts_requested(), (std::vector<std::string>{"errand_scenes,thanks"}));
}

TEST_F(ErrandPageTest, AnErrandWaitingForAffectionSaysSheHasNothingToAsk) {
    ErrandSysteManager& m = ErrandSysteManager::_instance();
    // The errand's level is not reached, so its status is neither running nor complete and the
    // page takes its last branch, with the dull claim face.
    m.RadeErrand(3);  // needs level 2
    // Opened without a caller, which makes closing fall back to the room screen.
    page->ShowErrandPage(nullptr);
    EXPECT_EQ(caption(), "Mirel现在没有想拜托你的事。");
    EXPECT_EQ(claim_face(), ErrandSystemPage::kCannotClaim);
    press("close");
    EXPECT_FALSE(page->page->active_self());
    EXPECT_EQ(count("show_main_panel"), 1) << "no caller: the room screen comes back";
}

TEST_F(ErrandPageTest, TheMoodPageShowsHerMoodAndWhatItDoesToHerEarnings) {
    engine::SceneObject& root = make_object("mood_page");
    MoodPage& mood = root.add_component<MoodPage>();
    // The panel is a child of the object holding the component and starts hidden, so opening it is
    // visible in its own active flag.
    mood.m_calendarPage = make_object("panel", &root).ref();
    mood.m_calendarPage->set_active(false);
    mood.m_face = engine::Ref<engine::UISprite>(
        &make_object("face", &*mood.m_calendarPage).add_component<engine::UISprite>());
    mood.m_value = engine::Ref<engine::UILabel>(
        &make_object("value", &*mood.m_calendarPage).add_component<engine::UILabel>());
    mood.m_state = engine::Ref<engine::UILabel>(
        &make_object("state", &*mood.m_calendarPage).add_component<engine::UILabel>());
    mood.m_earning = engine::Ref<engine::UILabel>(
        &make_object("earning", &*mood.m_calendarPage).add_component<engine::UILabel>());
    // The mood is raised before the page opens, so the opening itself must fill in the new value,
    // the matching face and the 1.2 earning factor.
    ManagerCtrl::_instance->MoodCalculation(2);  // 5 to 7
    EXPECT_EQ(mood.OpenCalendarPage(caller), mood.m_calendarPage.get());
    EXPECT_TRUE(mood.m_calendarPage->active_self());
    EXPECT_FALSE(caller->active_self());
    EXPECT_EQ(mood.m_face->sprite_name(), "xqzs_ic007");
    EXPECT_EQ(mood.m_value->text(), "心情 7 / 10");
    EXPECT_EQ(mood.m_state->text(), "她很开心！");
    EXPECT_EQ(mood.m_earning->text(), "她攒钻石和好感的速度 ×1.2");
    engine::SceneObject& close = make_object("close");
    // Closing must undo both effects of opening: the panel goes and the caller returns.
    mood.OnClick(&close);
    EXPECT_FALSE(mood.m_calendarPage->active_self());
    EXPECT_TRUE(caller->active_self());
}

}  // namespace
