// The offline-reward popup: what it offers for what was earned and which layout shows it, and its two
// buttons, which close it, bring the main panel back and let the popup queue go on.

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "life/OfflineReward.h"
#include "life/test_day.h"

namespace {

using test_day::DayTest;

// Builds the popup by hand from the names and references that Init relies on, so the tests need no
// template.
class Offline : public DayTest {
  protected:
    // The popup as its template lays it out: three layouts with their labels, and the time line.
    OfflineReward& make_popup() {
        engine::SceneObject& root = make_object("OfflineReward");
        // The popup and its layouts start hidden, so whatever is active after Init was switched on
        // by Init.
        root.set_active(false);
        OfflineReward& popup = root.add_component<OfflineReward>();
        auto layout = [&](const char* name, std::initializer_list<const char*> labels) {
            engine::SceneObject& o = make_object(name, &root);
            o.set_active(false);
            for (const char* l : labels) make_object(l, &o).add_component<engine::UILabel>();
            return o.ref();
        };
        popup.daiobj = layout("daiobj", {"dia"});
        popup.feelobj = layout("feelobj", {"feel"});
        popup.allobj = layout("allobj", {"dia", "feel"});
        popup.dainumber = label(root, "daiobj/dia");
        popup.feelnumber = label(root, "feelobj/feel");
        popup.alldainumber = label(root, "allobj/dia");
        popup.allfeelnumber = label(root, "allobj/feel");
        popup.time =
            engine::Ref<engine::UILabel>(&make_object("time", &root).add_component<engine::UILabel>());
        return popup;
    }
    static engine::Ref<engine::UILabel> label(engine::SceneObject& root, const char* path) {
        // Nothing is checked here: the path must name an object already made below the root that
        // carries a label, so the layouts are built before the labels are bound.
        return engine::Ref<engine::UILabel>(root.find(path)->get_component<engine::UILabel>());
    }
    static std::string text(const engine::Ref<engine::UILabel>& l) { return l->text(); }
};

// Runs Init on earnings of one kind, of both and of none, and checks the flags of all three
// layouts each time, so a layout left on beside the right one fails too.
TEST_F(Offline, EachEarningIsOfferedAsHalfPlusOneInTheLayoutOfWhatWasEarned) {
    struct Case {
        int dia, feel;
        const char* layout;  // the one shown, or "" when the popup stays as it was
        int offer_dia, offer_feel;
    };
    // Halves are cut before the 1 is added: 9 gives 4 + 1 = 5, 7 gives 3 + 1 = 4, 12 gives 7 and 1
    // gives 1. In the fourth case the loss of 2 affection counts as nothing, so only diamonds
    // show. In the last one neither is above 0, and the popup stays hidden with offers of 0.
    for (const Case c :
         {Case{0, 9, "feelobj", 0, 5}, Case{12, 12, "allobj", 7, 7}, Case{7, 0, "daiobj", 4, 0},
          Case{8, -2, "daiobj", 5, 0}, Case{1, 1, "allobj", 1, 1}, Case{-3, 0, "", 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} diamonds, {} affection", c.dia, c.feel));
        OfflineReward& popup = make_popup();
        popup.Init(c.dia, c.feel);
        engine::SceneObject& root = popup.object();
        EXPECT_EQ(root.active_self(), *c.layout != '\0');
        for (const char* layout : {"daiobj", "feelobj", "allobj"}) {
            EXPECT_EQ(root.find(layout)->active_self(), std::string(layout) == c.layout) << layout;
        }
        EXPECT_EQ(popup.dia, c.offer_dia);
        EXPECT_EQ(popup.feel, c.offer_feel);
        if (std::string(c.layout) == "allobj") {
            EXPECT_EQ(text(popup.alldainumber), std::to_string(c.offer_dia));
            EXPECT_EQ(text(popup.allfeelnumber), std::to_string(c.offer_feel));
        } else if (std::string(c.layout) == "daiobj") {
            EXPECT_EQ(text(popup.dainumber), std::to_string(c.offer_dia));
        } else if (std::string(c.layout) == "feelobj") {
            EXPECT_EQ(text(popup.feelnumber), std::to_string(c.offer_feel));
        }
        if (*c.layout)
            EXPECT_EQ(text(popup.time), game_data::_instance().get_t_language("facebook_21").value());
        // Each case makes objects of the same names, so the old popup is destroyed and a frame run
        // before the next is built.
        engine::destroy(&root);
        step();
    }
}

// Presses each button on an offer of 20 diamonds and 6 affection, which Init turns into 10 + 1 =
// 11 and 3 + 1 = 4, the two numbers expected in the request to the room screen.
TEST_F(Offline, EitherButtonClosesThePopupAndLetsTheQueueGoOn) {
    returning_player(4);
    ManagerCtrl& manager = make_day(false);
    auto& screen = pieces().room_screen;
    for (const std::string button : {"ok", "no"}) {
        SCOPED_TRACE(button);
        OfflineReward& popup = make_popup();
        popup.Init(20, 6);
        engine::SceneObject& root = popup.object();
        screen.panel_active = false;  // the popup covers it
        // The queue holds a single popup, so once it has gone on there must be nothing left in it.
        manager.func = {ManagerCtrl::popup::ShowOfflineReward};
        // Calls and messages recorded so far are dropped, so that the first button's results are
        // not counted for the second.
        calls.clear();
        (void)delivered();

        // A button of another name comes first. The frame after it would carry out a destruction,
        // so a popup still active then was really left alone.
        engine::SceneObject& other = make_object("close", &root);
        popup.OnClick(&other);
        step();
        EXPECT_TRUE(root.active_self()) << "another name does nothing";

        popup.OnClick(&make_object(button, &root));
        bool rearmed = false;
        // Other messages may be delivered along with this one, so the list is searched instead of
        // compared whole.
        for (const auto& m : delivered()) rearmed |= m->m_type == "InstantiateAds";
        EXPECT_EQ(engine::find_object("OfflineReward"), nullptr) << "the popup is gone";
        EXPECT_EQ(count("show_main_panel"), 1);
        if (button == "ok") {
            EXPECT_EQ(count("RequestOfflineRewardAds 11 4"), 1) << "the video pays what the popup offered";
        } else {
            EXPECT_EQ(count("RequestOfflineRewardAds 11 4"), 0);
        }
        EXPECT_TRUE(rearmed) << "the queue went on: its ad offer was re-armed";
        EXPECT_TRUE(manager.func.empty());
    }
}

}  // namespace
