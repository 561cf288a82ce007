// The tutorial overlay: its steps arrive as bus messages, it lifts buttons over its mask and back,
// points at them, and its tap posts the step's key and plays the next part of the tutorial once.

#include "director/NewbieGuideManager.h"

#include "core/game_player.h"
#include "core/table_rows.h"
#include "director/director_neighbours.h"
#include "director/test_director.h"
#include "engine/anim/anim_components.h"
#include "engine/files/resources.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_components.h"

namespace {

using engine::Vec3;

// What the tutorial asked of the shop's pieces.
struct shop_stand_in final : tutorial_shop {
    // The name is recorded as it was at the call, which shows whether the card was renamed before
    // the shop saw it.
    std::vector<std::pair<std::string, int>> cards;
    std::vector<std::pair<std::string, int>> dialogs;
    void InitNewbieGuide(engine::SceneObject& card, int id) override { cards.emplace_back(card.name(), id); }
    void openDialog(engine::SceneObject& dialog, const std::shared_ptr<s_t_item>& row) override {
        dialogs.emplace_back(dialog.name(), row->id);
    }
};
// The plugged lambda captures nothing, so it reaches the current test's shop through this pointer.
shop_stand_in* g_shop = nullptr;

// Builds the overlay the way the story does, by playing a script with "Add_NewBieGuide_GUI", and
// gives the tests its component in guide. What the bus delivered during SetUp() is drained at the
// end, so heard() starts empty.
class Overlay : public director_testing::DirectorTest {
  protected:
    void SetUp() override {
        engine::register_ui_components();
        engine::register_tween_components();
        engine::register_anim_components();
        add_template("guide_button", Vec3(200, 100, 0));
        add_template("card", Vec3(40, -100, 0));
        g_shop = &shop;
        director_neighbours::shop.plug([]() -> tutorial_shop* { return g_shop; });
        d = &make_director();
        make_object("gamePhase2");
        write_script("guide", "<add><director type=\"Add_NewBieGuide_GUI\"/></add>");
        ASSERT_TRUE(d->play_director("guide", "add", true, true)) << errors();
        step(2);
        engine::SceneObject* made = find("NewbieGuide(Clone)");
        ASSERT_NE(made, nullptr);
        guide = made->get_component<NewbieGuideManager>();
        ASSERT_NE(guide, nullptr);
        (void)delivered();
    }
    // The shop is a member of the fixture, so the plug has to go before it does.
    void TearDown() override { director_neighbours::shop.plug(nullptr); }

    // Registers under the same folder and name that guide_template() asks for. The place sits on
    // the prefab's root, which add_shop_item() reads as the column's start.
    void add_template(const std::string& name, Vec3 at) {
        auto root = engine::SceneObject::create_detached(name);
        root->transform().set_local_position(at);
        templates.push_back(std::make_shared<engine::Prefab>(name, std::move(root)));
        engine::Resources::add<engine::Prefab>(std::string(NewbieGuideManager::kTemplateFolder) + name,
                                               templates.back());
    }
    // Two frames deliver the message and run an undelayed step. Steps that wait 0.1 or 0.2 s need
    // further frames, hence the step(10) after them.
    void post(const std::string& key, std::vector<std::string> args = {}) {
        auto m = std::make_shared<s_message>(key);
        m->m_string = std::move(args);
        cmessage_center::post(std::move(m));
        step(2);
    }
    // The keys and scripts the bus delivered since the last call, the overlay's own steps left out.
    std::vector<std::string> heard() {
        // Reading empties the record, so a call reports what came after the one before. A script
        // is cut to its first two parts: "guide,next,extra" is heard as "guide,next".
        std::vector<std::string> out;
        for (const auto& m : delivered()) {
            if (m->m_type == "play_director")
                out.push_back(m->m_string.at(0) + "," + m->m_string.at(1));
            else if (m->m_type.rfind("step_", 0) == 0)
                out.push_back(m->m_type);
        }
        return out;
    }
    engine::SceneObject& highlight() { return *guide->m_Highlight; }
    engine::SceneObject& holding() { return *guide->m_Hide; }
    bool shown(const engine::Ref<engine::SceneObject>& o) { return o && o->active_self(); }

    shop_stand_in shop;
    std::vector<std::shared_ptr<engine::Prefab>> templates;
    director* d = nullptr;
    NewbieGuideManager* guide = nullptr;
};

// Two taps per case: the first must bring what was armed, the second nothing. A script, even one
// that cannot be played, switches off event button, speech box and mask; a key alone leaves them
// on.
TEST_F(Overlay, TheTapPostsItsKeyOnceAndOnlyAScriptEndsTheStep) {
    const struct {
        const char* name;
        std::vector<std::string> action;
        std::vector<std::string> first_tap, second_tap;
        bool step_ends;
    } cases[] = {
        {"a key alone", {"guide_button", "step_shop"}, {"step_shop"}, {}, false},
        {"no key, a script", {"guide_button", "0", "guide,next"}, {"guide,next"}, {}, true},
        {"a key and a script",
         {"guide_button", "step_shop", "guide,next,extra"},
         {"step_shop", "guide,next"},
         {},
         true},
        {"a script without a label", {"guide_button", "0", "guide"}, {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        post("Show_NewbieGuide_Mask");
        // The overlay's own steps hide the speech box but do not show it, so the test has to.
        guide->m_SpeakBox->set_active(true);
        post("Click_UI_Action", c.action);
        EXPECT_TRUE(shown(guide->m_EventButton));
        guide->click(guide->m_EventButton.get());
        EXPECT_EQ(heard(), c.first_tap);
        guide->click(guide->m_EventButton.get());
        EXPECT_EQ(heard(), c.second_tap);
        EXPECT_EQ(shown(guide->m_EventButton), !c.step_ends);
        EXPECT_EQ(shown(guide->m_SpeakBox), !c.step_ends);
        step(12, 0.1f);  // past the mask's 1 s fade
        EXPECT_EQ(shown(guide->m_Mask), !c.step_ends);
        // The cases share one overlay, and the tap leaves a "0" in place, so the key is emptied
        // here before the next case.
        guide->NextFunctionName.clear();
    }
    // Only the event button taps.
    post("Click_UI_Action", {"guide_button", "step_again", "guide,again"});
    guide->click(guide->m_Mask.get());
    EXPECT_TRUE(heard().empty());
}

TEST_F(Overlay, TheNextStepsMaskOutlivesTheLastTapsFade) {
    post("Show_NewbieGuide_Mask");
    post("Click_UI_Action", {"guide_button", "0", "guide,next"});
    guide->click(guide->m_EventButton.get());
    // Half a second into the one-second hide the mask is shown again. The 12 steps after that run
    // past the first deadline, at which the mask would go off if show_mask() had not stopped the
    // task.
    step(5, 0.1f);
    post("Show_NewbieGuide_Mask");
    step(12, 0.1f);
    EXPECT_TRUE(shown(guide->m_Mask));
}

TEST_F(Overlay, TheEventButtonLiesOverTheTargetOrAtTheGivenPointAndScale) {
    // The second argument keeps the entrance away, so no tween overwrites the place set below.
    post("Load_Highlight_UI_Button", {"guide_button", "still"});
    step(10);
    engine::SceneObject* lifted = highlight().find_child("guide_button(Clone)");
    ASSERT_NE(lifted, nullptr);
    lifted->transform().set_local_position(Vec3(-300, 40, 0));
    engine::Transform& tap = guide->m_EventButton->transform();
    post("Click_UI_Action", {"guide_button", "0", "guide,a", "2,3,1"});
    EXPECT_EQ(tap.local_position(), Vec3(-300, 40, 0));
    EXPECT_EQ(tap.local_scale(), Vec3(2, 3, 1));
    // The position now comes from the text, and the missing scale puts (2, 3, 1) back to 1.
    post("Click_UI_Action", {"12,-34,0", "0"});
    EXPECT_EQ(tap.local_position(), Vec3(12, -34, 0));
    EXPECT_EQ(tap.local_scale(), Vec3(1));
    EXPECT_EQ(guide->NextScriptName, "guide,a");  // kept when not given
    // "nowhere" is neither a button nor three numbers, so the event button stays at (12, -34, 0).
    post("Click_UI_Action", {"nowhere", "0"});
    EXPECT_EQ(tap.local_position(), Vec3(12, -34, 0));
}

TEST_F(Overlay, AHighlightedButtonKeepsItsPlaceOnScreenAndGoesBackWithItsLocalNumbers) {
    // With the layers apart, keeping the world place and keeping the local one give different
    // results. For layers side by side at scale 1, (200, 100) under (0, -50) becomes (170, 30)
    // under (30, 20).
    holding().transform().set_local_position(Vec3(0, -50, 0));
    highlight().transform().set_local_position(Vec3(30, 20, 0));
    post("Load_UI_button", {"guide_button", "no entrance"});
    engine::SceneObject* button = holding().find_child("guide_button(Clone)");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform().local_position(), Vec3(200, 100, 0));
    const Vec3 on_screen = button->transform().position();

    post("Highlight_UI_Button", {"0", "guide_button"});
    ASSERT_EQ(button->parent(), &highlight());
    EXPECT_TRUE(button->active_self());
    EXPECT_NEAR(glm::length(button->transform().position() - on_screen), 0.0f, 1e-3f);
    const Vec3 local_over_the_mask = button->transform().local_position();

    // The way back keeps the local numbers from the highlight layer, so the button does not return
    // to the template's (200, 100).
    post("Hide_UI_Button", {"guide_button"});
    ASSERT_EQ(button->parent(), &holding());
    EXPECT_EQ(button->transform().local_position(), local_over_the_mask);
    post("Hide_UI_Button", {"guide_button"});  // not highlighted: nothing
    EXPECT_EQ(button->parent(), &holding());

    // A scene object's button by its path.
    engine::SceneObject& room = make_object("room_screen");
    engine::SceneObject& shop_button = make_object("bt_shop", &room);
    shop_button.transform().set_local_position(Vec3(400, 0, 0));
    post("Highlight_UI_Button", {"room_screen", "bt_shop"});
    EXPECT_EQ(shop_button.parent(), &highlight());
    EXPECT_NEAR(glm::length(shop_button.transform().position() - Vec3(400, 0, 0)), 0.0f, 1e-3f);
}

TEST_F(Overlay, ALoadedButtonSlidesInUnlessASecondArgumentSaysOtherwise) {
    post("Load_UI_button", {"guide_button"});
    engine::SceneObject* sliding = holding().find_child("guide_button(Clone)");
    ASSERT_NE(sliding, nullptr);
    const auto* slide = sliding->get_component<engine::TweenPosition>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->from, Vec3(100, 100, 0));
    EXPECT_EQ(slide->to, Vec3(200, 100, 0));
    // Removed at once, or the look-up by name below could return this first copy with its tween.
    engine::destroy_now(sliding);
    post("Load_UI_button", {"guide_button", "1"});
    EXPECT_EQ(holding().find_child("guide_button(Clone)")->get_component<engine::TweenPosition>(), nullptr);
}

TEST_F(Overlay, OpenUiLoadsATemplateWithoutBlockingOntoTheHighlightLayer) {
    (void)guide->start_task(guide->OpenUI("guide_button"));
    EXPECT_EQ(highlight().find_child("guide_button(Clone)"), nullptr);  // the load completes next frame
    step(2);
    engine::SceneObject* opened = highlight().find_child("guide_button(Clone)");
    ASSERT_NE(opened, nullptr);
    // OpenUI() keeps the template's place, where Load_Highlight_UI_Button would put the copy at
    // the origin.
    EXPECT_EQ(opened->transform().local_position(), Vec3(200, 100, 0));
    EXPECT_EQ(guide->FindUIButton("guide_button"), opened);
    EXPECT_EQ(guide->FindUIButton("elsewhere"), nullptr);
}

TEST_F(Overlay, TheHandPointsAtALiftedButtonAndAMissingTargetOnlyWarns) {
    post("Load_Highlight_UI_Button", {"guide_button", "1"});
    // Lets the 0.1 s delay pass, so the button is on the layer before it is moved and pointed at.
    step(10);
    highlight().find_child("guide_button(Clone)")->transform().set_local_position(Vec3(50, 60, 0));
    post("Load_hend_UI_Button", {"guide_button", "10,-20,0", "0,0,45"});
    step(10);
    engine::SceneObject* hand = highlight().find_child("hend(Clone)");
    ASSERT_NE(hand, nullptr);
    // This is (50, 60) plus the offset (10, -20); the third argument turns the hand by 45 degrees
    // about z.
    EXPECT_EQ(hand->transform().local_position(), Vec3(60, 40, 0));
    EXPECT_NEAR(hand->transform().local_euler_angles().z, 45, 1e-3);
    post("Remove_hend_UI");
    step();
    EXPECT_EQ(highlight().find_child("hend(Clone)"), nullptr);

    // Cleared so the counts below cover this one message: a missing target logs one warning and no
    // error.
    log().clear();
    post("Load_hend_UI_Button", {"bt_gone"});
    step(10);
    EXPECT_EQ(highlight().find_child("hend(Clone)"), nullptr);
    EXPECT_EQ(log().count(engine::LogKind::Warning), 1u) << errors();
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u) << errors();
    // The step goes on: its tap still plays the next part.
    post("Click_UI_Action", {"bt_gone", "0", "guide,after"});
    // The unknown target left the event button where it was, but the script was armed all the
    // same.
    guide->click(guide->m_EventButton.get());
    EXPECT_EQ(heard(), std::vector<std::string>{"guide,after"});
}

TEST_F(Overlay, ShopCardsStandInAColumnFromTheTemplatesPlaceAndEnterOneAfterAnother) {
    for (int i = 0; i < 3; ++i)
        post("Add_Shop_Item", {"card", std::to_string(i), std::to_string(1000011 + i)});
    step(10);
    // From the card template's y: -100 * (i + 1) + 20.
    const float ys[] = {-80, -180, -280};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::SceneObject* card = highlight().find_child(std::to_string(1000011 + i));
        ASSERT_NE(card, nullptr);
        const auto* slide = card->get_component<engine::TweenPosition>();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->to, Vec3(40, ys[i], 0));
        EXPECT_FLOAT_EQ(slide->delay(), 0.1f * float(i));
    }
    // The shop got the cards already named by their ids, in the order posted.
    EXPECT_EQ(shop.cards, (std::vector<std::pair<std::string, int>>{
                              {"1000011", 1000011}, {"1000012", 1000012}, {"1000013", 1000013}}));
    // atoi turns this into 0, which is then both id and name.
    post("Add_Shop_Item", {"card", "0", "not a number"});
    step(10);
    EXPECT_NE(highlight().find_child("0"), nullptr);

    post("Remove_All_UI");
    step();
    EXPECT_TRUE(highlight().children().empty());
}

TEST_F(Overlay, TheTutorialsPurchaseOpensADialogThatCannotBeTappedAndGivesTheItem) {
    post("Open_Buy_Dialog", {"guide_button", "1000011"});
    // On the holding layer the dialog lies under the mask, which is what keeps taps off it.
    EXPECT_NE(holding().find_child("guide_button(Clone)"), nullptr);
    EXPECT_EQ(shop.dialogs, (std::vector<std::pair<std::string, int>>{{"guide_button(Clone)", 1000011}}));

    const int before = game_player::_instance().get_item_num_json("1000011");
    post("New_BieGuide_PayItem", {"1000011"});
    // A negative count from before stands for none, so the item still ends at 1.
    EXPECT_EQ(game_player::_instance().get_item_num_json("1000011"), std::max(before, 0) + 1);
    bool prompted = false;
    for (const auto& m : delivered()) prompted = prompted || m->m_type == "prompt_dialog_box";
    EXPECT_TRUE(prompted);
}

TEST_F(Overlay, ShowMainGuiTakesTheOverlayAwayAndATapCanWaitForItsDelay) {
    post("Click_UI_Action", {"guide_button", "step_later", "guide,later"});
    post("Click_NewbieGuide_Button", {"1.5"});
    // 1.3 s is short of the 1.5 s delay; the three further steps of 0.1 s pass it.
    step(13, 0.1f);
    EXPECT_TRUE(heard().empty());
    step(3, 0.1f);
    EXPECT_EQ(heard(), (std::vector<std::string>{"step_later", "guide,later"}));

    // The raw guide pointer dangles once the overlay is destroyed; the Ref turns null instead.
    const engine::Ref<NewbieGuideManager> overlay(guide);
    post("Show_MainGUI");
    step(16, 0.1f);  // 0.8 s, then 1 s more
    EXPECT_NE(overlay, nullptr);
    // The 1.6 s so far are still inside 0.8 + 1; with these steps 2 s are past it.
    step(4, 0.1f);
    EXPECT_EQ(overlay, nullptr);
}

}  // namespace
