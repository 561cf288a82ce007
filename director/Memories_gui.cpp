/*
 * Drives a paged browser of chapter cards with two tabs, and the caption that shows or unlocks one
 * chapter. show_tab sets the tab, derives the chapter count, page count and opening page from it,
 * and refills cards and page buttons; turn_to changes only the page and refills both.
 * UpdateChapterGrid hands table rows to ChapterPart, which names each card by its chapter id, and
 * click reads that id back to play the chapter, open the caption or show a prompt. The caption's
 * button leads to UnlockChapter, which works on the id click kept in click_num, or to
 * CloseChapter.
 */
#include "director/Memories_gui.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/game_data.h"
#include "core/game_player.h"
#include "core/item_icon.h"
#include "core/sys.h"
#include "core/text_format.h"
#include "director/ChapterPart.h"
#include "director/director_neighbours.h"
#include "director/director_ref.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "engine/ui/toggle.h"

namespace {

constexpr const char* kCaption = "show_chapter_caption";
// whole_number refuses this text, which is what makes a press on a gap between page buttons do
// nothing.
constexpr const char* kEllipsis = "...";

// A whole number, or nothing for any other text ("...", "", "3a").
std::optional<int> whole_number(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character, so "3a" yields 3 but leaves end short of
    // the text's end; a number too large for int is refused through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A missing root, object or label is passed over, so callers need not check each piece of the
// layout.
void set_label(engine::SceneObject* root, std::string_view path, const std::string& text) {
    engine::SceneObject* o = root ? root->find(path) : nullptr;
    if (auto* label = o ? o->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

void set_shown(engine::SceneObject* root, std::string_view path, bool shown) {
    if (engine::SceneObject* o = root ? root->find(path) : nullptr) o->set_active(shown);
}

// Lays the grid's shown children out now; a grid of one row across stands centred on its parent.
void lay_out(engine::SceneObject* grid_object) {
    auto* grid = grid_object ? grid_object->get_component<engine::UIGrid>() : nullptr;
    if (!grid) return;
    grid->set_enabled(true);
    if (grid->arrangement() == engine::UIGrid::Arrangement::horizontal && grid->max_per_line() == 0) {
        int shown = 0;
        for (const auto& child : grid_object->children()) shown += child->active_self();
        engine::Vec3 at = grid_object->transform().local_position();
        // Three shown cells 100 wide put x at -100; one or none gives 0, because the count less
        // one is kept from going negative.
        at.x = -0.5f * grid->cell_width() * float(std::max(shown - 1, 0));
        grid_object->transform().set_local_position(at);
    }
    grid->reposition();
}

// Rows of an earlier opening go at the frame's end; hidden now, they take no cell of the new rows.
void clear_rows(engine::SceneObject& grid) {
    for (const auto& child : grid.children()) child->set_active(false);
    sys::remove_child(&grid);
}

// A copy of a row template inside a grid, shown, at the grid's scale and turn.
engine::SceneObject& copy_row(engine::SceneObject& row_template, engine::SceneObject& grid) {
    engine::SceneObject& row = engine::instantiate(row_template, &grid);
    row.transform().set_local_scale(engine::Vec3(1.0f));
    row.transform().set_local_euler_angles(engine::Vec3(0.0f));
    // The copy is shown explicitly, so the template itself can stay hidden.
    row.set_active(true);
    return row;
}

void show_item_icon(engine::SceneObject& row, int item_id) {
    engine::SceneObject* icon = row.find("icon");
    auto* picture = icon ? icon->get_component<engine::UITexture>() : nullptr;
    if (!picture) return;
    const auto item = game_data::_instance().get_t_item(item_id);
    // An id without an item row clears the picture, so the copy does not keep the one its template
    // carried.
    picture->set_main_texture(item ? item_icon(*item) : nullptr);
}

// Without a room the level is 0, the value InitPart also expects before a level has been worked
// out.
int room_level() {
    const chapter_room* room = director_neighbours::chapters.get();
    return room ? room->GetNowLever() : 0;
}

}  // namespace

void Memories_gui::describe(engine::Fields& f) {
    f.add("chapter_item", &Memories_gui::chapter_item);
    f.add("chapter_item_view", &Memories_gui::chapter_item_view);
    f.add("page_select", &Memories_gui::page_select);
    f.add("page_select_Grid", &Memories_gui::page_select_Grid);
    f.add("page_select_page", &Memories_gui::page_select_page);
    f.add("page_num", &Memories_gui::page_num);
}

void Memories_gui::describe_methods(engine::Methods& m) {
    m.add("SwitchMainChapter", &Memories_gui::SwitchMainChapter);
    m.add("SwitchAppendChapter", &Memories_gui::SwitchAppendChapter);
    m.add("SwitchPageDown", &Memories_gui::SwitchPageDown);
    m.add("SwitchPageUp", &Memories_gui::SwitchPageUp);
    m.add("SwitchPage", &Memories_gui::SwitchPage);
    m.add("click", &Memories_gui::click);
    // set_caption_button binds "UnlockChapter" and "CloseChapter" by these names, so a rename has
    // to be made in both places.
    m.add("UnlockChapter", &Memories_gui::UnlockChapter);
    m.add("CloseChapter", &Memories_gui::CloseChapter);
    m.add("select", &Memories_gui::select);
}

void Memories_gui::on_enable() {
    // The kit's toggles do not announce the value they start with, so the first showing opens the tab
    // whose toggle starts on, as its first change would; later showings keep the page and refill it.
    if (main_page_max_num == 0) {
        // A tab that had no chapters also leaves the page count at 0, so it is counted afresh at
        // the next showing.
        show_tab(m_MemoryType);
    } else {
        UpdateChapterGrid();
    }
}

// ---- tabs ----

namespace {

// Without an argument the toggle now announcing its change is asked. Only one that is on counts,
// so a toggle going off does not switch the tab.
bool fired_on(engine::SceneObject* toggle_object) {
    engine::UIToggle* toggle =
        toggle_object ? toggle_object->get_component<engine::UIToggle>() : engine::UIToggle::current();
    return toggle && toggle->value();
}

}  // namespace

void Memories_gui::SwitchMainChapter(engine::SceneObject* toggle) {
    if (fired_on(toggle)) show_tab(MemoryType::Main);
}

void Memories_gui::SwitchAppendChapter(engine::SceneObject* toggle) {
    if (fired_on(toggle)) show_tab(MemoryType::Append);
}

// Pages count from 0. With 4 cards a page, memory_index 5 opens page 1; memory_index 8 with 2
// pages gives 8 / 4 = 2, which is held to 1. The inner max keeps the upper bound at 0 when there
// are no pages, since clamp needs its bounds in order.
int Memories_gui::opening_page(MemoryType tab, int memory_index, int pages, int page_size) {
    if (tab != MemoryType::Main || page_size <= 0) return 0;
    // The page that holds the next chapter to unlock; with every chapter open (and a whole number of
    // pages) that would be a page past the last, so the last one opens instead.
    return std::clamp(memory_index / page_size, 0, std::max(pages - 1, 0));
}

void Memories_gui::show_tab(MemoryType tab) {
    // The tab is set first because chapter_count and row_of choose their table by it.
    m_MemoryType = tab;
    // page_num is the number of cards on a page and a divisor below, so it must be at least 1.
    page_num = std::max(page_num, 1);
    main_memory_lenght = chapter_count();
    // Rounds up: 9 chapters at 4 a page give (9 + 3) / 4 = 3 pages, the last with one card.
    main_page_max_num = (main_memory_lenght + page_num - 1) / page_num;
    chapter_page = opening_page(tab, game_player::_instance().m_memory_index, main_page_max_num, page_num);
    UpdateChapterGrid();
    UpdateChapterPage(chapter_page);
    engine::SceneObject* track = page_select ? page_select->find("switch") : nullptr;
    // The track grows with the number of pages: three make it 38 * 3 + 80 = 194 wide.
    if (auto* sprite = track ? track->get_component<engine::UISprite>() : nullptr)
        sprite->set_width(38 * main_page_max_num + 80);
}

int Memories_gui::chapter_count() const {
    game_data& data = game_data::_instance();
    if (m_MemoryType == MemoryType::Main) return int(data.get_memoryLenght().size());
    // A negative length counts as no chapters, so the page arithmetic never sees it.
    return std::max(data.get_t_memory_append_length(), 0);
}

// Both tables are numbered from 1 by the browser, so an id means a chapter only together with the
// current tab.
std::shared_ptr<s_t_memory> Memories_gui::row_of(int id) const {
    game_data& data = game_data::_instance();
    return m_MemoryType == MemoryType::Main ? data.get_t_memory(id) : data.get_t_memory_append(id);
}

// ---- cards ----

void Memories_gui::UpdateChapterGrid() {
    engine::SceneObject* view = chapter_item_view.get();
    if (!view || !chapter_item) return;
    // Cards hidden by an earlier filling belong in this list too, or a short page would cost the
    // next one its cards.
    std::vector<ChapterPart*> cards = view->get_components_in_children<ChapterPart>(true);
    if (cards.empty()) {
        // Made once and reused; they keep the template's size, four to a row of the grid.
        for (int i = 0; i < page_num; ++i) {
            engine::SceneObject& card = engine::instantiate(*chapter_item, view);
            card.transform().set_local_scale(engine::Vec3(1.0f));
            card.transform().set_local_euler_angles(engine::Vec3(0.0f));
        }
        cards = view->get_components_in_children<ChapterPart>(true);
    }
    // All are hidden first, so on a short last page the leftover cards show no old chapter and
    // take no cell.
    for (ChapterPart* card : cards) card->object().set_active(false);
    // The extra chapters' count is read again: a table downloaded meanwhile may have more rows.
    const int limit = m_MemoryType == MemoryType::Main ? main_memory_lenght : chapter_count();
    // Read once, so every card of this filling is judged by the same level.
    const int level = room_level();
    // Counts the chapters before this page. Page 1 at 4 a page starts from 4 and fills ids 5 to 8;
    // with a limit of 6 it stops after 5 and 6.
    int id = chapter_page * page_num;
    for (ChapterPart* card : cards) {
        if (id >= limit) break;
        card->object().set_active(true);
        // Raised before the row is fetched, because chapter ids start at 1 while this count starts
        // at 0.
        ++id;
        card->InitPart(*row_of(id), m_MemoryType, level);
    }
    // The layout counts shown children, so it has to follow the showing and hiding above.
    lay_out(view);
    (void)start_task(sys::DelayFunc(0.2f, [] {
        // The hub is looked up when the delay is over, as it may have gone by then.
        if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/Page Jump-1");
    }));
    // Chapter pictures and item icons load per showing; what no card shows any more can go.
    engine::Resources::unload_unused();
}

// ---- page buttons ----

std::vector<std::string> Memories_gui::page_labels(int p, int n) {
    // p is the current page counted from 0, while the labels count from 1. Each shortened form has
    // seven entries and includes the current page, so UpdateChapterPage can mark it.
    std::vector<std::string> labels;
    const auto number = [&](int k) { labels.push_back(std::to_string(k)); };
    if (n <= kMaxPageButtons) {
        for (int k = 1; k <= n; ++k) number(k);
    } else if (p < 4) {
        // Near the start: p = 3 of n = 9 gives 1 2 3 4 5 ... 9, with page 4 current.
        for (int k = 1; k <= 5; ++k) number(k);
        labels.push_back(kEllipsis);
        number(n);
    } else if (n == 8 || p > n - 4) {
        // Near the end: p = 6 of n = 9 gives 1 ... 5 6 7 8 9. Eight pages need the separate test:
        // p = 4 is not above 8 - 4, and the middle form would put an ellipsis in place of page 7
        // alone.
        number(1);
        labels.push_back(kEllipsis);
        for (int k = n - 4; k <= n; ++k) number(k);
    } else {
        number(1);
        labels.push_back(kEllipsis);
        // In the middle the current page has a neighbour on either side: p = 4 of n = 10 gives 1
        // ... 4 5 6 ... 10, with page 5 current.
        for (int k = p; k <= p + 2; ++k) number(k);
        labels.push_back(kEllipsis);
        number(n);
    }
    return labels;
}

// Reuses the buttons already in the grid, adds those still lacking, hides the surplus, then labels
// the rest from page_labels. Needs main_page_max_num to be up to date; page counts from 0.
void Memories_gui::UpdateChapterPage(int page) {
    engine::SceneObject* grid = page_select_Grid.get();
    if (!grid || !page_select_page) return;
    const int n = main_page_max_num;
    const auto collect = [&] {
        std::vector<engine::SceneObject*> buttons;
        for (const auto& child : grid->children()) {
            if (child->active_self() && child->get_component<ChapterPage>()) buttons.push_back(child.get());
        }
        return buttons;
    };
    // collect passes over hidden buttons, so those hidden for a shorter tab are shown first;
    // otherwise they would be made anew each time.
    for (const auto& child : grid->children()) child->set_active(true);
    std::vector<engine::SceneObject*> buttons = collect();
    // Fewer pages than the maximum need only one button each.
    const int wanted = std::min(n, kMaxPageButtons);
    for (int made = int(buttons.size()); made < wanted; ++made) {
        engine::SceneObject& button = engine::instantiate(*page_select_page, grid);
        button.transform().set_local_scale(engine::Vec3(1.0f));
        button.set_active(true);
    }
    int position = 0;
    for (const auto& child : grid->children()) child->set_active(position++ < wanted);
    // Collected again, since buttons may have been added or hidden since the first time.
    buttons = collect();
    const std::vector<std::string> labels = page_labels(page, n);
    const std::string current = std::to_string(page + 1);
    for (std::size_t i = 0; i < buttons.size() && i < labels.size(); ++i) {
        set_label(buttons[i], "selected/index", labels[i]);
        // Both looks get the same text. SwitchPage reads this one, even from a button that
        // currently shows the other.
        set_label(buttons[i], "backbround/index", labels[i]);
        // The current page is always written as a number, so an ellipsis is never marked as
        // selected.
        const bool selected = labels[i] == current;
        set_shown(buttons[i], "selected", selected);
        set_shown(buttons[i], "backbround", !selected);
    }
    lay_out(grid);
    UpdatePageSelectGrid();
}

void Memories_gui::UpdatePageSelectGrid() {
    // The delayed task holds a reference to the grid instead of a bare pointer, so it can tell
    // when the grid has gone.
    const engine::Ref<engine::SceneObject> grid = page_select_Grid;
    (void)start_task(sys::DelayFunc(0.6f, [grid] {
        if (!grid) return;
        grid->set_active(true);
        lay_out(grid.get());
    }));
}

void Memories_gui::turn_to(int page) {
    // Stored before the refill, because UpdateChapterGrid takes its page from the member and not
    // from an argument. Callers check the range.
    chapter_page = page;
    UpdateChapterPage(chapter_page);
    UpdateChapterGrid();
}

// Down means towards higher page numbers; on the last page nothing happens.
void Memories_gui::SwitchPageDown() {
    if (chapter_page + 1 < main_page_max_num) turn_to(chapter_page + 1);
}

// Up means towards page 0, where it stops.
void Memories_gui::SwitchPageUp() {
    if (chapter_page - 1 >= 0) turn_to(chapter_page - 1);
}

void Memories_gui::SwitchPage(engine::SceneObject* button) {
    engine::SceneObject* index = button ? button->find("backbround/index") : nullptr;
    auto* label = index ? index->get_component<engine::UILabel>() : nullptr;
    const std::optional<int> number = label ? whole_number(label->text()) : std::nullopt;
    // Drops the ellipsis, numbers outside 1 to the page count, and the page already open, which
    // would only be filled again. A press on "3" turns to page 2, counted from 0.
    if (!number || *number <= 0 || *number > main_page_max_num || *number == chapter_page + 1) return;
    turn_to(*number - 1);
}

// ---- a card's button and the caption ----

void Memories_gui::click(engine::SceneObject* button) {
    // The state buttons are direct children of the card, and the card's name is the chapter id, so
    // the parent alone tells which chapter was pressed.
    engine::SceneObject* card = button ? button->parent() : nullptr;
    if (!card) return;
    const std::string& name = button->name();
    const std::optional<int> id = whole_number(card->name());
    if (!id) return;
    if (name == "player") {
        PlayerDhapter(row_of(*id)->m_playSctrpt);
    } else if (name == "unlock" || name == "show") {
        // Kept for UnlockChapter, which is called from the caption's button and gets no card to
        // read the id from.
        click_num = *id;
        const auto row = row_of(*id);
        // Fills what both kinds of chapter share; the call after it chooses the panel and fills
        // its lists.
        ShowBaseCaption(*row);
        if (m_MemoryType == MemoryType::Main)
            ShowMainChapterCaption(*row);
        else
            ShowAppendChapterCaption(*row);
        if (name == "unlock")
            set_caption_button("UnlockChapter", "chapter_name05");
        else
            set_caption_button("CloseChapter", "button_cancel01");
    } else if (name == "lock") {
        sys::prompt_dialog_box(language_text("chapter_name12"));
    }
}

void Memories_gui::set_caption_button(const char* method, const char* label_key) {
    engine::SceneObject* caption = object().find(kCaption);
    engine::SceneObject* button_object = caption ? caption->find("button") : nullptr;
    auto* button = button_object ? button_object->get_component<engine::UIButton>() : nullptr;
    if (button) {
        // The caption is reused for both purposes. Without clearing, a button bound earlier to
        // "UnlockChapter" would still unlock when it is meant only to close.
        button->on_click().clear();
        engine::UIEventBinding binding;
        binding.target = object().ref();
        binding.component = component_type_name;
        // The method is bound by name, so it has to be one that describe_methods lists.
        binding.method = method;
        button->on_click().push_back(std::move(binding));
    }
    set_label(caption, "button/Label", language_text(label_key));
}

void Memories_gui::ShowBaseCaption(const s_t_memory& row) {
    engine::SceneObject* caption = object().find(kCaption);
    if (!caption) return;
    // The chapter number goes into the place the translated text leaves for it, so each language
    // can put it where it belongs.
    set_label(caption, "chapter_index",
              fill_places(language_text("chapter_name10"), {std::to_string(row.m_id)}));
    set_label(caption, "slogan", language_text(row.m_slogan));
    set_label(caption, "des", language_text(row.m_UnlockExplan));
    engine::SceneObject* picture_object = caption->find("chapter_tex");
    if (auto* picture = picture_object ? picture_object->get_component<engine::UITexture>() : nullptr)
        picture->set_main_texture(chapter_picture(row));
    caption->set_active(true);
}

void Memories_gui::ShowMainChapterCaption(const s_t_memory& row) {
    engine::SceneObject* caption = object().find(kCaption);
    if (!caption) return;
    set_shown(caption, "Main_chapter", true);
    // The caption serves both tabs, so the other panel is hidden explicitly in case it was the
    // last one used.
    set_shown(caption, "Append_chapter", false);
    set_label(caption, "Main_chapter/unlock_event/unlock_event_text",
              fill_places(language_text("chapter_name08"), {row.m_godFeel}));
    // This template sits directly under the caption, outside the panel whose grid receives the
    // copies.
    engine::SceneObject* row_template = caption->find("item");
    engine::SceneObject* grid = caption->find("Main_chapter/unlock_item/item_Grid");
    if (!row_template || !grid) return;
    clear_rows(*grid);
    const game_player& player = game_player::_instance();
    // A row without an item list counts as an empty one: the old lines are cleared and no new ones
    // appear.
    for (const auto& [item, count] : row.UnlockItem.value_or(s_t_id_counts{})) {
        engine::SceneObject& line = copy_row(*row_template, *grid);
        show_item_icon(line, item);
        set_label(&line, "des", std::to_string(count));
        // The mark means the player holds enough: with 3 needed, holding 2 hides it and holding 3
        // shows it. It does not decide the unlock, which UnlockChapter settles by the chapter
        // rules.
        set_shown(&line, "true", player.get_item_num_json(std::to_string(item)) >= count);
    }
    lay_out(grid);
    caption->set_active(true);
}

void Memories_gui::ShowAppendChapterCaption(const s_t_memory& row) {
    engine::SceneObject* caption = object().find(kCaption);
    if (!caption) return;
    set_shown(caption, "Main_chapter", false);
    set_shown(caption, "Append_chapter", true);
    set_label(caption, "Append_chapter/unlock_event/unlock_event_text",
              fill_places(language_text("chapter_name19"), {row.m_godFeel}));
    engine::SceneObject* reward_template = caption->find("Append_chapter/reward_item/item");
    engine::SceneObject* rewards = caption->find("Append_chapter/reward_item/reward_item_grid");
    // Rewards and attributes are filled independently, so a layout that lacks one list still gets
    // the other.
    if (reward_template && rewards) {
        clear_rows(*rewards);
        for (const auto& [item, count] : row.RewardItem.value_or(s_t_id_counts{})) {
            engine::SceneObject& line = copy_row(*reward_template, *rewards);
            show_item_icon(line, item);
            set_label(&line, "des", std::to_string(count));
        }
        lay_out(rewards);
    }
    engine::SceneObject* attribute_template = caption->find("Append_chapter/unlock_item/item");
    engine::SceneObject* attributes = caption->find("Append_chapter/unlock_item/item_Grid");
    if (attribute_template && attributes) {
        clear_rows(*attributes);
        const game_player& player = game_player::_instance();
        for (const auto& [attribute, value] : row.UnlockStatic.value_or(s_t_id_counts{})) {
            engine::SceneObject& line = copy_row(*attribute_template, *attributes);
            // An attribute without a settings row gets an empty name, but its line and required
            // value still appear.
            const s_t_attribute_seting* setting = game_data::_instance().get_att_setint_item(attribute);
            set_label(&line, "des", setting ? setting->name : std::string());
            // The kit's colour codes: green once the value is reached, dark grey until then.
            const bool met = player.GetAttributeNum(std::to_string(attribute)) >= value;
            // The number shown is the required value, not the player's own: 12 reads "[00FF07]12"
            // once reached and "[101010]12" before.
            set_label(&line, "value", (met ? "[00FF07]" : "[101010]") + std::to_string(value));
        }
        lay_out(attributes);
    }
    caption->set_active(true);
}

void Memories_gui::UnlockChapter() {
    const auto row = row_of(click_num);
    // The caption offered the unlock when the card did; the rules are asked again, so a caption left
    // open while something changed unlocks nothing it should not.
    if (chapter_state_of(*row, m_MemoryType, room_level()) != chapter_state::unlock) {
        engine::logf("chapter browser: chapter {} cannot be unlocked now", click_num);
    } else if (m_MemoryType == MemoryType::Main) {
        // A main chapter is opened by moving the player's chapter index; no receipt follows on
        // this path.
        game_player::_instance().AddMemoryIndex(click_num);
    } else if (const auto paid = game_player::_instance().UnlockMemoryAppend(
                   click_num, row->RewardItem.value_or(s_t_id_counts{}))) {
        // The receipt shows what the unlock returned, and only when it returned something.
        if (chapter_room* room = director_neighbours::chapters.get()) room->ShowReceipt(*paid);
    }
    // Runs after a refused unlock as well, so the cards show the state as it is now before the
    // caption closes.
    UpdateChapterGrid();
    CloseChapter();
}

void Memories_gui::CloseChapter() {
    // Only hides the caption; click_num keeps its value until another card opens it.
    set_shown(&object(), kCaption, false);
}

// ---- playing ----

void Memories_gui::select(engine::SceneObject* object) {
    // Here the object's name is itself the "file,label" reference, whereas click treats a card's
    // name as a chapter id.
    if (object) PlayerDhapter(object->name());
}

void Memories_gui::PlayerDhapter(const std::string& reference) {
    // Checked before anything is touched, so a bad reference leaves the pause, the clock and the
    // open windows as they were.
    if (reference.find(',') == std::string::npos) {
        engine::log_warningf("chapter browser: \"{}\" names no script and label; nothing plays", reference);
        return;
    }
    // The pause is lifted whether or not there is a room, before the script is asked for.
    if (sys* hub = sys::_instance.get()) hub->m_pause = false;
    chapter_room* room = director_neighbours::chapters.get();
    if (room) {
        room->hidejumpGui();
        // The day's clock stops, and its clean-up of what earlier scripts spawned follows.
        room->StopTimeUpdate();
    }
    post_play_director(reference);
    // The room closes its windows only after the script has been posted; without a room the script
    // is still posted.
    if (room) room->CloseAllGui();
}
