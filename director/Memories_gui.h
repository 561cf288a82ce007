#pragma once
// Memories_gui: the chapter browser on the room's "memories_gui" popup. Two tabs, the main chapters
// (table "memory", unlocked one at a time in order) and the extra chapters ("memory_append", in any
// order, each paying a reward when unlocked), shown as cards eight to a page with a row of at most
// seven numbered page buttons. A card's button plays its chapter, opens the caption panel with the
// chapter's picture, conditions and rewards (from which a ready chapter is unlocked), or says the
// chapter is locked. Playing stops the schedule, closes the popups and plays the chapter's script; a
// script's "end_memory_select" brings the room back.
//
// Its widgets call the operations below by their bindings in the page's template; the caption panel
// and its rows are found by fixed paths under the page's own object ("show_chapter_caption/..."). The
// room pieces it reaches (the level, the toggle, the schedule's clock, the popups, the receipt) are
// director_neighbours::chapters. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/chapter_rules.h"
#include "core/table_rows.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class ChapterPart;

class Memories_gui : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "Memories_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr int kMaxPageButtons = 7;

    engine::Ref<engine::SceneObject> chapter_item;       // the card template (a ChapterPart and a sprite)
    engine::Ref<engine::SceneObject> chapter_item_view;  // the card grid
    engine::Ref<engine::SceneObject> page_select;        // the page selector, with its sprite "switch"
    engine::Ref<engine::SceneObject> page_select_Grid;   // the grid of page buttons
    engine::Ref<engine::SceneObject> page_select_page;   // the page button template (a ChapterPage)
    int chapter_page = 0;                                // the page on show, from 0
    int main_memory_lenght = 0;                          // chapters of the tab on show (spelled so)
    int main_page_max_num = 0;                           // pages of the tab on show
    int page_num = 8;                                    // cards to a page
    int click_num = 0;                                   // the chapter whose caption is open
    MemoryType m_MemoryType = MemoryType::Main;

    // The tab toggles: each shows its tab when the toggle that fired (the argument, else the toggle
    // firing now) is on.
    void SwitchMainChapter(engine::SceneObject* toggle);
    void SwitchAppendChapter(engine::SceneObject* toggle);
    void SwitchPageDown();
    void SwitchPageUp();
    // The page whose number the pressed button shows; "..." and the page on show change nothing.
    void SwitchPage(engine::SceneObject* button);
    // A card's state button: "player" plays, "unlock" and "show" open the caption, "lock" says so.
    void click(engine::SceneObject* button);
    // The caption's button in its two modes.
    void UnlockChapter();
    void CloseChapter();
    // Plays the script reference that is the object's name.
    void select(engine::SceneObject* object);

    // The page that opens a tab: for main chapters the one holding the next chapter to unlock, kept
    // on the last page once every chapter is open; 0 for extra chapters.
    [[nodiscard]] static int opening_page(MemoryType tab, int memory_index, int pages, int page_size);
    // The texts of the page buttons for page p (from 0) of n pages: all numbers up to seven pages,
    // else seven buttons with "..." standing for the pages left out.
    [[nodiscard]] static std::vector<std::string> page_labels(int p, int n);

    void on_enable() override;

  private:
    void show_tab(MemoryType tab);
    [[nodiscard]] std::shared_ptr<s_t_memory> row_of(int id) const;
    [[nodiscard]] int chapter_count() const;
    void UpdateChapterGrid();
    void UpdateChapterPage(int page);
    void UpdatePageSelectGrid();
    void turn_to(int page);
    void ShowBaseCaption(const s_t_memory& row);
    void ShowMainChapterCaption(const s_t_memory& row);
    void ShowAppendChapterCaption(const s_t_memory& row);
    void set_caption_button(const char* method, const char* label_key);
    void PlayerDhapter(const std::string& reference);
};

// The marker of a page button: the browser finds its buttons among the grid's children by it.
class ChapterPage : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "ChapterPage";
};
