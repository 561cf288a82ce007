// The heroine's own outfit choice: the first start, the outfit of an activity from the stored slot
// keys with their defaults, and the random picks.

#include <functional>

#include <gtest/gtest.h>

#include "core/game_player.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"
#include "heroine/DressUpBehavior.h"

namespace {

using test_hub::HubTest;

class DressUp : public HubTest {
  protected:
    // With no shoes recorded at the outset, a later slot(6) shows what the outfit change itself
    // wrote.
    DressUp() { game_player::_instance().remove_value("sz_6"); }
    DressUpBehavior& make() {
        // start runs within the step, so a test that needs absent outfit keys deletes them before
        // this call, and one that needs certain values sets them after it. Reading the delivered
        // messages here keeps them out of the first parts().
        DressUpBehavior& d = make_object("dress_up").add_component<DressUpBehavior>();
        step();
        delivered();
        return d;
    }
    // The parts she was asked to put on since the last call, in order.
    std::vector<std::string> parts() {
        std::vector<std::string> out;
        for (const auto& m : delivered())
            if (m->m_type == "Autonomy_item_part") out.push_back(m->string_at(0));
        return out;
    }
    static int slot(int n) { return game_player::_instance().get_value_int("sz_" + std::to_string(n)); }
    static engine::PrefStore& prefs() { return engine::prefs(); }
};

TEST_F(DressUp, TheFirstStartGivesTheStarterPiecesWithoutLoweringACount) {
    game_player& player = game_player::_instance();
    // All three keys have to go, since start skips a slot whose key exists and gives pieces only
    // for a missing one.
    for (const char* key : {"AutonomyItemPart1", "AutonomyItemPart40", "AutonomyItemPart50"})
        prefs().delete_key(key);
    // One count above 1 and one at 0 cover both sides of the ownership check: 3 must stay 3, and 0
    // must become 1.
    player.set_item_num(600005, 3);
    player.set_item_num(60010, 0);
    make();
    EXPECT_EQ(prefs().get_int("AutonomyItemPart50"), 1000010);
    EXPECT_EQ(prefs().get_int("AutonomyItemPart40"), 10007);
    EXPECT_EQ(prefs().get_int("AutonomyItemPart1"), 1000009);
    EXPECT_EQ(player.get_item_num_json("600005"), 3);
    EXPECT_EQ(player.get_item_num_json("60010"), 1);
    EXPECT_EQ(player.get_item_num_json("1000009"), 1);
}

TEST_F(DressUp, EachActivityWearsItsSlotsOutfit) {
    DressUpBehavior& d = make();
    prefs().set_int("AutonomyItemPart1", 1000011);
    prefs().set_int("AutonomyItemPart6", 600005);
    prefs().set_int("AutonomyItemPart50", 1000010);
    prefs().set_int("AutonomyItemPart40", 10007);
    struct Case {
        int type;
        std::vector<std::string> parts;
    };
    // One case for each branch of Change. Type 7 leads to slot 40, which adds no hair; type 9
    // falls to the everyday outfit, whose stored items 1000011 and 600005 give "body34" and
    // "shoes27", with the hair last.
    for (const Case& c : {Case{4, {}}, Case{12, {"body32", "hair13"}}, Case{7, {"body13"}},
                          Case{9, {"body34", "shoes27", "hair13"}}}) {
        SCOPED_TRACE(c.type);
        d.Change(c.type);
        EXPECT_EQ(parts(), c.parts);
    }
    // These are the records left by the last case, type 9; the hair is the default because no
    // chosen one was stored.
    EXPECT_EQ(slot(1), 1000011);
    EXPECT_EQ(slot(6), 600005);
    EXPECT_EQ(slot(3), 30013);
}

TEST_F(DressUp, ABadOrMissingKeyGivesTheDefaultAndTheLogLine) {
    DressUpBehavior& d = make();
    prefs().set_int("AutonomyItemPart1", 424242);  // no such item
    prefs().delete_key("AutonomyItemPart6");
    log().clear();
    d.ChangeDress(1);
    EXPECT_EQ(parts(), (std::vector<std::string>{"body33", "hair13"}));  // no shoe key: shoes stay
    // The key named no item, so it was rewritten with the default that went on.
    EXPECT_EQ(prefs().get_int("AutonomyItemPart1"), 1000009);
    EXPECT_TRUE(log().contains("Autonomy_ERROR"));

    // An absent key also leads to the default part, but must not be created by wearing it.
    prefs().delete_key("AutonomyItemPart40");
    d.ChangeDress(40);
    EXPECT_EQ(parts(), std::vector<std::string>{"body13"});
    EXPECT_FALSE(prefs().has_key("AutonomyItemPart40"));

    d.ChangeDress(6);  // no key, not an outfit slot: nothing
    EXPECT_TRUE(parts().empty());

    d.ChangeDress();  // the everyday outfit has a shoe default
    EXPECT_EQ(parts(), (std::vector<std::string>{"body33", "shoes28", "hair13"}));
}

TEST_F(DressUp, HerOwnOutfitsKeepTheHairstyleThePlayerChose) {
    DressUpBehavior& d = make();
    game_player& player = game_player::_instance();
    prefs().set_int("AutonomyItemPart6", 600005);
    struct Case {
        const char* stored;  // what "sz_3" holds before: nothing, the chestnut bob, no hair item
        int id;
        const char* part;
    };
    // Only 30021 is kept. 1000009 is an item but no hair, and 424242 is no item, so both end at
    // the default just as an absent value does.
    for (const Case& c : {Case{nullptr, 30013, "hair13"}, Case{"30021", 30021, "hair21"},
                          Case{"1000009", 30013, "hair13"}, Case{"424242", 30013, "hair13"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        for (const std::function<void()>& outfit : std::vector<std::function<void()>>{
                 [&] { d.ChangeDress(1); }, [&] { d.ChangeDress(50); }, [&] { d.ChangeDress(); }}) {
            // Restored before each outfit, because putting on the hair overwrites "sz_3" and the
            // next outfit would otherwise start from that result.
            if (c.stored) {
                player.set_value_int("sz_3", std::stoi(c.stored), true);
            } else {
                player.remove_value("sz_3");
            }
            outfit();
            // The hair is the last part of all three outfits, so the check holds whatever clothes
            // and shoes come before it.
            EXPECT_EQ(parts().back(), c.part);
            EXPECT_EQ(slot(3), c.id);
        }
    }
}

TEST_F(DressUp, RandomPicksChooseAmongOwnedPiecesWithAPart) {
    DressUpBehavior& d = make();
    game_player& player = game_player::_instance();
    // Leaves 600000 as the single owned shoe, so the draw has one possible outcome and the test
    // does not depend on the random numbers.
    for (int id : {600005, 600006, 60010, 600000}) player.set_item_num(id, 0);
    player.set_item_num(600000, 1);
    d.ShoeRange();
    EXPECT_EQ(prefs().get_int("AutonomyItemPart6"), 600000);
    player.set_item_num(60010, 1);
    d.ShoeRange();  // the list is kept: shoes bought later are no candidates
    EXPECT_EQ(d.shoeList.size(), 1u);

    // Removed first, so that the key's absence afterwards proves that an empty candidate list
    // writes nothing.
    prefs().delete_key("AutonomyItemPart10");
    d.GlassesRange();  // none owned
    EXPECT_FALSE(prefs().has_key("AutonomyItemPart10"));
    // A chance of 1 becomes 100, which no draw exceeds, so the result is certain.
    EXPECT_TRUE(DressUpBehavior::RangeDressUp(1.0f));
}

}  // namespace
