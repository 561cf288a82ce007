// Item use: what each kind of item does to the dress slots, the heroine's own outfit keys and the bus.

#include <gtest/gtest.h>

#include "core/core_neighbours.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/sys.h"
#include "core/table_rows.h"
#include "core/test_hub.h"
#include "engine/prefs/pref_store.h"

namespace {

using test_hub::HubTest;

// The text arguments run value_0, value_1, res, so a row that needs only res must pass two empty
// texts before it, as the makeup rows do.
std::shared_ptr<s_t_item> row(int id, int type, std::string value_0 = {}, std::string value_1 = {},
                              std::string res = {}) {
    auto item = std::make_shared<s_t_item>();
    item->id = id;
    item->type = type;
    item->value_0 = std::move(value_0);
    item->value_1 = std::move(value_1);
    item->res = std::move(res);
    return item;
}

// Keeps the order of posting, so comparing the result with a list checks the sequence as well as
// the set of messages.
std::vector<std::string> keys_of(const std::vector<std::shared_ptr<s_message>>& messages) {
    std::vector<std::string> keys;
    for (const auto& m : messages) keys.push_back(m->m_type);
    return keys;
}

// The heroine's looks as the hub reaches them, present or not.
struct Looks final : core_heroine_looks {
    // Static, so the tests can read and clear the records without reaching for the object, which
    // lives inside get().
    static inline std::vector<std::pair<look, std::string>> put_on;
    static inline std::string hair;
    // When false, get() returns null, which is how use_item sees that there is no heroine.
    static inline bool there = true;
    void set_hair_colour(const std::string& colour) override { hair = colour; }
    void set_look(look kind, const std::string& value) override { put_on.emplace_back(kind, value); }
    static core_heroine_looks* get() {
        static Looks her;
        return there ? &her : nullptr;
    }
};

class ItemUse : public HubTest {
  protected:
    // The records are static and outlive a single test, so each test starts by clearing them and
    // putting the heroine back.
    ItemUse() {
        Looks::put_on.clear();
        Looks::hair.clear();
        Looks::there = true;
    }
    static game_player& player() { return game_player::_instance(); }
    // The tests rely on -1 coming back for a slot that has no entry.
    static int slot(int n) { return player().get_value_int("sz_" + std::to_string(n)); }
    neighbour_link<core_heroine_looks>::test_plug m_looks{core_neighbours::heroine_looks, &Looks::get};
};

TEST_F(ItemUse, OutfitsRecordTheirSlotAndTheHeroinesOwnChoiceThenReachHer) {
    struct Case {
        int type;
        std::string value_0;
        bool try_on;
        std::vector<std::string> keys;
    };
    // Three ways through the outfit case: type 1 has a two-part reference and posts three
    // messages, type 40 has none and posts two, and type 6 is a try-on, which posts but records no
    // slot.
    const Case cases[] = {
        {1, "dress,summer_dress", false, {"item_part", "add_play_director", "show_prepare_gui"}},
        {40, "", false, {"item_part", "show_prepare_gui"}},
        {6, "", true, {"item_part", "show_prepare_gui"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Clears what an earlier run or a new player's outfit may have left, so that -1 after a
        // try-on really means nothing was written.
        player().remove_value("sz_" + std::to_string(c.type));
        const auto item = row(7000 + c.type, c.type, c.value_0);
        sys::use_item(item, c.try_on, true);
        EXPECT_EQ(slot(c.type), c.try_on ? -1 : item->id);
        // Checked for the try-on row as well: the heroine's own choice is set even when the slot
        // is not.
        EXPECT_EQ(engine::prefs().get_int("AutonomyItemPart" + std::to_string(c.type)), item->id);
        const auto heard = delivered();
        EXPECT_EQ(keys_of(heard), c.keys);
        EXPECT_EQ(heard[0]->object_at(0).row<s_t_item>(), item);
        // Only the row with a reference expects three keys; its second message must hold the two
        // parts of "dress,summer_dress".
        if (c.keys.size() == 3) {
            EXPECT_EQ(heard[1]->m_string, (std::vector<std::string>{"dress", "summer_dress"}));
        }
    }
}

TEST_F(ItemUse, MakeupGoesOnHerFaceAndSharesTheFirstHeroinesSlots) {
    // Type 34 must land in slot 15 and type 37 in slot 18, while type 16 keeps its own number. The
    // later check that slot 34 is -1 shows that nothing is filed under the raw type.
    sys::use_item(row(341, 34, "", "", "lip02"), false, true);
    sys::use_item(row(161, 16, "", "", "eyebrow01"), false, true);
    sys::use_item(row(371, 37, "", "pupil03"), false, true);
    EXPECT_EQ(slot(15), 341);
    EXPECT_EQ(slot(16), 161);
    EXPECT_EQ(slot(18), 371);
    EXPECT_EQ(slot(34), -1);
    using L = core_heroine_looks::look;
    // Also pins down which field each look reads: lip gloss and eyebrow take res, pupils take
    // value_1.
    EXPECT_EQ(Looks::put_on,
              (std::vector<std::pair<L, std::string>>{
                  {L::lip_gloss, "lip02"}, {L::eyebrow, "eyebrow01"}, {L::pupils, "pupil03"}}));

    // Without her, makeup is not recorded; pupils are, for when she comes.
    Looks::there = false;
    sys::use_item(row(172, 17, "", "", "eyeshadow02"), false, true);
    sys::use_item(row(182, 18, "", "pupil02"), false, true);
    EXPECT_EQ(slot(17), -1);
    EXPECT_EQ(slot(18), 182);
}

TEST_F(ItemUse, ScriptsExpressionsPosesAndBackdropsStartTheirEffect) {
    struct Backdrops final : core_backdrops {
        std::vector<std::string> shown;
        void changeBox(const std::string& name) override { shown.push_back(name); }
    };
    // Static, because the lambda passed to the plug captures nothing and could not reach an
    // ordinary local.
    static Backdrops backdrops;
    const neighbour_link<core_backdrops>::test_plug plugged(core_neighbours::backdrops,
                                                            []() -> core_backdrops* { return &backdrops; });
    struct Case {
        int type;
        std::string value_0;
        std::vector<std::string> keys;
        std::vector<std::string> first_strings;
    };
    // Type 11 appears twice to show that a value without a comma drops the script but not the
    // camera controls. Type 99 has no case in use_item, so it must post nothing.
    const Case cases[] = {
        {11, "room,bath", {"play_director", "show_cam_control_gui2"}, {"room", "bath"}},
        {11, "nocomma", {"show_cam_control_gui2"}, {}},
        {12, "smile", {"face_name", "show_cam_control_gui2"}, {"smile"}},
        {19, "pose,pose_01", {"use_item", "play_director", "show_cam_control_gui2"}, {}},
        {13, "night", {"show_cam_control_gui2"}, {}},
        {7, "dance,dance_01", {"play_director"}, {"dance", "dance_01"}},  // no dance page: the script plays
        {99, "a,b", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        sys::use_item(row(1, c.type, c.value_0), false, true);
        const auto heard = delivered();
        EXPECT_EQ(keys_of(heard), c.keys);
        // An empty list means the first message's strings are not compared. That also keeps type
        // 99 away from heard[0], which does not exist for it.
        if (!c.first_strings.empty()) {
            EXPECT_EQ(heard[0]->m_string, c.first_strings);
        }
    }
    // Checked after the loop, so it also shows that none of the other types touched the backdrop.
    EXPECT_EQ(backdrops.shown, std::vector<std::string>{"night"});
}

TEST_F(ItemUse, HairColourIsKeptOnTheWornHairstyle) {
    // The colour must be filed under the id in this slot, 30021, and not under the id of the
    // colour item, 91001.
    player().set_value_int("sz_3", 30021, true);
    sys::use_item(row(91001, 9, "", "255,200,120"), false, true);
    EXPECT_EQ(player().get_item_v0(30021), "255,200,120");
    EXPECT_EQ(Looks::hair, "255,200,120");
}

TEST_F(ItemUse, PlainClothesChangesAndTheWornList) {
    for (int n : {1, 3, 5, 6}) player().remove_value("sz_" + std::to_string(n));  // a new game's outfit
    // Type 2 is recorded in slot 1, type 4 has no case and posts nothing, and type 6 is a try-on
    // that posts without recording. Three calls therefore give two messages, with 21 in slot 1 and
    // slot 6 still empty.
    sys::change_clothing(row(21, 2), false);
    sys::change_clothing(row(41, 4), false);
    sys::change_clothing(row(61, 6), true);
    EXPECT_EQ(keys_of(delivered()), (std::vector<std::string>{"item_part", "item_part"}));
    EXPECT_EQ(slot(1), 21);
    EXPECT_EQ(slot(6), -1);
    player().set_value_int("sz_6", 600006, true);
    // Slots 3 and 5 are still empty, so the two ids stand side by side with no placeholder between
    // them.
    EXPECT_EQ(sys::get_girl_cloths(), (std::vector<int>{21, 600006}));
}

TEST_F(ItemUse, TheWearItDialogAnswersWithTheRow) {
    // Type 6 makes PayItem choose the "change_clothe05" text, which is checked at index 1, after
    // the title.
    const auto shoes = row(600005, 6);
    sys::PayItem(shoes, false);
    const auto heard = delivered();
    ASSERT_EQ(keys_of(heard), std::vector<std::string>{sys::kSelectDialogKey});
    EXPECT_EQ(heard[0]->m_string.at(1), language_text("change_clothe05"));
    // The yes event is the first object of a select dialog; it must carry the same row that was
    // passed in, not a copy.
    const auto yes = heard[0]->object_at(0).message();
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->m_type, "Lever_Upgrade_Prompt");
    EXPECT_EQ(yes->object_at(0).row<s_t_item>(), shoes);
}

}  // namespace
