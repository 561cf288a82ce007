// The chapter browser on the game's own page template: the page a tab opens on and its page buttons,
// the cards' states as the player progresses, unlocking from the caption (a main chapter raising the
// progress once, an extra one paying its reward once, across a restart), the lock notice and playing.

#include "director/Memories_gui.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_player.h"
#include "director/ChapterPart.h"
#include "director/director_neighbours.h"
#include "director/test_director.h"
#include "engine/files/resources.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_components.h"

namespace director_testing {
namespace {

using labels = std::vector<std::string>;

TEST(ChapterPages, ButtonsNumberEveryPageUpToSevenThenStandInForThePagesLeftOut) {
    struct label_case {
        int page, pages;
        labels want;
    };
    const label_case cases[] = {
        {0, 2, {"1", "2"}},
        {0, 7, {"1", "2", "3", "4", "5", "6", "7"}},
        {0, 8, {"1", "2", "3", "4", "5", "...", "8"}},
        {3, 8, {"1", "2", "3", "4", "5", "...", "8"}},
        {4, 8, {"1", "...", "4", "5", "6", "7", "8"}},
        {7, 8, {"1", "...", "4", "5", "6", "7", "8"}},
        {0, 10, {"1", "2", "3", "4", "5", "...", "10"}},
        {5, 10, {"1", "...", "5", "6", "7", "...", "10"}},
        {7, 10, {"1", "...", "6", "7", "8", "9", "10"}},
        {0, 0, {}},
    };
    for (const label_case& c : cases)
        EXPECT_EQ(Memories_gui::page_labels(c.page, c.pages), c.want)
            << "page " << c.page << " of " << c.pages;
}

TEST(ChapterPages, AMainTabOpensWhereTheNextChapterIsAndNeverPastTheLastPage) {
    EXPECT_EQ(Memories_gui::opening_page(MemoryType::Main, 1, 1, 8), 0);  // a new record
    EXPECT_EQ(Memories_gui::opening_page(MemoryType::Main, 8, 2, 8), 1);  // chapter 9 is next
    EXPECT_EQ(Memories_gui::opening_page(MemoryType::Main, 8, 1, 8), 0);  // all 8 open: the last page
    EXPECT_EQ(Memories_gui::opening_page(MemoryType::Main, 16, 2, 8), 1);
    EXPECT_EQ(Memories_gui::opening_page(MemoryType::Append, 12, 3, 8), 0);
}

// The room as the browser sees it, with what it was asked.
struct room_stand_in final : chapter_room {
    int level = 0;
    std::vector<std::string> calls;
    std::vector<s_t_id_counts> receipts;
    int GetNowLever() const override { return level; }
    void hidejumpGui() override { calls.push_back("hidejumpGui"); }
    void StopTimeUpdate() override { calls.push_back("StopTimeUpdate"); }
    void CloseAllGui() override { calls.push_back("CloseAllGui"); }
    void ShowReceipt(const s_t_id_counts& paid) override { receipts.push_back(paid); }
};

room_stand_in* g_room = nullptr;

constexpr int kRose = 230001;

// `main` chapters 1..main, chapter 2 asking for level 2 and a rose, the rest for level 1; three extra
// chapters, the second asking for 5 of cooking (attribute 4, 0 in a new record) and paying 80 diamonds.
void write_tables(const std::filesystem::path& config, int main) {
    std::ofstream memory(config / "memory.txt", std::ios::binary);
    memory << std::string(15, '\t') << "\n" << std::string(15, '\t') << "\n";
    for (int id = 1; id <= main; ++id) {
        memory << id << "\t0\t" << (id == 2 ? 2 : 1)
               << "\tmemory_01\tmemory_slogan_1\t0\t0\t\"memory_1,start\"\t" << (id == 2 ? kRose : 0)
               << "\t1\t0\t0\t0\t0\t0\t0\n";
    }
    std::ofstream append(config / "memory_append.txt", std::ios::binary);
    append << std::string(46, '\t') << "\n" << std::string(46, '\t') << "\n";
    for (int id = 1; id <= 3; ++id) {
        append << id << "\t0\t0\tmemory_a01\tmemory_slogan_101\t0\t\"memory_a1,start\"\t"
               << (id == 2 ? "6000001\t80" : "0\t0") << "\t0\t0\t0\t0\t0\t0\t" << (id == 2 ? "4\t5" : "0\t0")
               << std::string(30, '\t') << "\n";
    }
}

class ChapterBrowser : public DirectorTest {
  protected:
    // The store reads its tables when it is made, so they are written before anything asks it.
    void SetUp() override {
        engine::register_ui_components();
        write_tables(writable() / "config", 20);
        g_room = &room;
        engine::use_player_prefs();
    }
    void TearDown() override { g_room = nullptr; }

    // The page on the game's template, shown, over twenty main chapters.
    Memories_gui& open_page() {
        make_director();
        const auto page_template = engine::Resources::load<engine::Prefab>("ui/UIPrefab/memories_page");
        EXPECT_NE(page_template, nullptr);
        engine::SceneObject& made = engine::instantiate(*page_template);
        step();
        return *made.get_component<Memories_gui>();
    }
    engine::SceneObject* card(Memories_gui& page, int id) {
        return page.chapter_item_view->find_child(std::to_string(id));
    }
    // The shown cards by id, each with its shown state button.
    std::vector<std::string> cards(Memories_gui& page) {
        std::vector<std::string> out;
        for (const auto& c : page.chapter_item_view->children()) {
            if (!c->active_self()) continue;
            for (const char* state : {"lock", "player", "unlock", "show"}) {
                if (c->find_child(state)->active_self()) out.push_back(c->name() + " " + state);
            }
        }
        return out;
    }
    labels page_buttons(Memories_gui& page) {
        labels out;
        for (const auto& b : page.page_select_Grid->children()) {
            if (b->active_self())
                out.push_back(b->find("backbround/index")->get_component<engine::UILabel>()->text());
        }
        return out;
    }
    void press(Memories_gui& page, int id, const char* button) {
        page.click(card(page, id)->find_child(button));
    }
    void toggle(Memories_gui& page, const char* tab) {
        page.object().find_child(tab)->get_component<engine::UIToggle>()->set_value(true);
    }
    static std::vector<engine::SceneObject*> shown_children(const engine::SceneObject& parent) {
        std::vector<engine::SceneObject*> out;
        for (const auto& c : parent.children()) {
            if (c->active_self()) out.push_back(c.get());
        }
        return out;
    }
    engine::SceneObject& caption(Memories_gui& page) {
        return *page.object().find_child("show_chapter_caption");
    }
    std::string caption_text(Memories_gui& page, const char* path) {
        return caption(page).find(path)->get_component<engine::UILabel>()->text();
    }

    room_stand_in room;
    neighbour_link<chapter_room>::test_plug plug{director_neighbours::chapters,
                                                 []() -> chapter_room* { return g_room; }};
};

TEST_F(ChapterBrowser, TabsAndPagesShowEightCardsAPageWithTheirButtons) {
    Memories_gui& page = open_page();
    // A new record: chapter 1 open, chapter 2 wants level 2 and a rose, the rest wait their turn.
    EXPECT_EQ(cards(page), (std::vector<std::string>{"1 player", "2 show", "3 show", "4 show", "5 show",
                                                     "6 show", "7 show", "8 show"}));
    EXPECT_EQ(page_buttons(page), (labels{"1", "2", "3"}));
    EXPECT_EQ(page.page_select->find_child("switch")->get_component<engine::UISprite>()->width(), 194);

    page.SwitchPageDown();
    EXPECT_EQ(page.chapter_page, 1);
    EXPECT_EQ(cards(page).front(), "9 show");
    page.SwitchPage(page.page_select_Grid->children()[2].get());
    EXPECT_EQ(cards(page), (std::vector<std::string>{"17 show", "18 show", "19 show", "20 show"}));
    page.SwitchPageDown();  // there is no fourth page
    EXPECT_EQ(page.chapter_page, 2);
    page.SwitchPage(page.page_select_Grid->children()[2].get());  // the page on show
    EXPECT_EQ(page.chapter_page, 2);

    toggle(page, "tab_append");
    EXPECT_EQ(page.m_MemoryType, MemoryType::Append);
    EXPECT_EQ(page.chapter_page, 0);
    EXPECT_EQ(cards(page), (std::vector<std::string>{"1 unlock", "2 show", "3 unlock"}));
    EXPECT_EQ(page_buttons(page), (labels{"1"}));
    toggle(page, "tab_main");
    EXPECT_EQ(page_buttons(page), (labels{"1", "2", "3"}));
    page.SwitchPageUp();  // already on the first page
    EXPECT_EQ(page.chapter_page, 0);
}

TEST_F(ChapterBrowser, AMainChapterUnlocksFromItsCaptionOnceItsConditionsAreMet) {
    room.level = 2;
    game_player::_instance().add_item_json(kRose, 1);
    Memories_gui& page = open_page();
    ASSERT_EQ(cards(page)[1], "2 unlock");
    press(page, 3, "show");
    EXPECT_TRUE(caption(page).active_self());
    EXPECT_EQ(page.click_num, 3);
    // Out of reach: the caption's button only closes it, and asking it to unlock changes nothing.
    page.UnlockChapter();
    EXPECT_EQ(game_player::_instance().m_memory_index, 1);

    press(page, 2, "unlock");
    EXPECT_TRUE(caption(page).find("Main_chapter")->active_self());
    EXPECT_FALSE(caption(page).find("Append_chapter")->active_self());
    const engine::SceneObject* grid = caption(page).find("Main_chapter/unlock_item/item_Grid");
    const std::vector<engine::SceneObject*> rows = shown_children(*grid);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->find_child("true")->active_self());  // the rose is owned
    const auto& binding = caption(page).find_child("button")->get_component<engine::UIButton>()->on_click();
    ASSERT_EQ(binding.size(), 1u);
    EXPECT_EQ(binding[0].method, "UnlockChapter");
    page.UnlockChapter();
    EXPECT_FALSE(caption(page).active_self());
    EXPECT_EQ(cards(page)[1], "2 player");
    // The rose is a condition only: she keeps it. The progress is saved.
    EXPECT_EQ(game_player::_instance().get_item_num_json(std::to_string(kRose)), 1);
    restart_run();
    engine::use_player_prefs();
    EXPECT_EQ(game_player::_instance().m_memory_index, 2);
}

TEST_F(ChapterBrowser, AnExtraChapterPaysItsRewardOnceAndListsItOnTheReceipt) {
    game_player::_instance().GetAttribute().set("4", 5);
    game_player::_instance().set_dia(100);
    Memories_gui& page = open_page();
    toggle(page, "tab_append");
    press(page, 2, "unlock");
    EXPECT_TRUE(caption(page).find("Append_chapter")->active_self());
    EXPECT_EQ(shown_children(*caption(page).find("Append_chapter/reward_item/reward_item_grid")).size(), 1u);
    const auto attributes = shown_children(*caption(page).find("Append_chapter/unlock_item/item_Grid"));
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(attributes[0]->find_child("value")->get_component<engine::UILabel>()->text(), "[00FF07]5");
    page.UnlockChapter();
    page.UnlockChapter();  // a second press of a caption already gone pays nothing
    EXPECT_EQ(game_player::_instance().get_dia(), 180);
    ASSERT_EQ(room.receipts.size(), 1u);
    EXPECT_EQ(room.receipts[0], (s_t_id_counts{{game_player::kDiamondsReward, 80}}));
    EXPECT_EQ(cards(page)[1], "2 player");
    restart_run();
    engine::use_player_prefs();
    EXPECT_TRUE(game_player::_instance().FindMemoryAppendIndex(2));
    EXPECT_EQ(game_player::_instance().get_dia(), 180);
}

TEST_F(ChapterBrowser, PlayingAChapterStopsTheDayClosesThePopupsAndPlaysItsScript) {
    Memories_gui& page = open_page();
    sys::_instance->m_pause = true;
    (void)delivered();
    press(page, 1, "player");
    EXPECT_FALSE(sys::_instance->m_pause);
    EXPECT_EQ(room.calls, (std::vector<std::string>{"hidejumpGui", "StopTimeUpdate", "CloseAllGui"}));
    bool played = false;
    for (const auto& m : delivered()) {
        if (m->m_type == "play_director")
            played = m->m_string == std::vector<std::string>{"memory_1", "start"};
    }
    EXPECT_TRUE(played);

    room.calls.clear();
    engine::SceneObject& nameless = make_object("no comma here");
    page.select(&nameless);
    EXPECT_TRUE(room.calls.empty());
}

TEST_F(ChapterBrowser, AChapterLockedForGoodOnlySaysSo) {
    Memories_gui& page = open_page();
    auto row = game_data::_instance().get_t_memory(3);
    row->m_islock = -1;
    page.SwitchPageDown();  // nothing to turn to; the cards stay as they were
    toggle(page, "tab_append");
    toggle(page, "tab_main");
    EXPECT_EQ(cards(page)[2], "3 lock");
    (void)delivered();
    press(page, 3, "lock");
    bool told = false;
    for (const auto& m : delivered()) told = told || m->m_type == "prompt_dialog_box";
    EXPECT_TRUE(told);
    EXPECT_FALSE(caption(page).active_self());
}

}  // namespace
}  // namespace director_testing
