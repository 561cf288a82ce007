/*
 * Wraps the small actions the editor pages repeat: posting messages, showing prompts, and changing
 * objects that may not exist. The scene helpers take null and do nothing, and remembered_page
 * builds on that, so a panel can close without checking whether its page is still there.
 */
#include "editors/editors_ui.h"

#include <memory>

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/sys.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace editors_ui {

void prompt(const std::string& key) {
    sys::prompt_dialog_box(language_text(key));
}

void click_any_button() {
    cmessage_center::post("Click_Any_Button");
}

namespace {
void play_view_mode(const char* label) {
    auto play = std::make_shared<s_message>("play_director");
    // The story's name goes first and the label to play from second; opening and closing differ
    // only in the label.
    play->m_string = {"Start_ViewMode", label};
    cmessage_center::post(std::move(play));
}
}  // namespace

void enter_view_mode() {
    play_view_mode("start");
}

void leave_view_mode() {
    play_view_mode("ViewAction_close");
}

void set_shown(engine::SceneObject* object, bool shown) {
    if (object) object->set_active(shown);
}

void set_label(engine::SceneObject* root, std::string_view path, const std::string& text) {
    engine::SceneObject* at = root ? root->find(path) : nullptr;
    if (auto* label = at ? at->get_component<engine::UILabel>() : nullptr) label->set_text(text);
}

}  // namespace editors_ui

void remembered_page::hide_and_remember(engine::SceneObject* page) {
    // Returning early keeps the page remembered before, whereas remember below replaces it even
    // with null and hides nothing.
    if (!page) return;
    m_page = engine::Ref<engine::SceneObject>(page);
    page->set_active(false);
}

void remembered_page::remember(engine::SceneObject* page) {
    m_page = engine::Ref<engine::SceneObject>(page);
}

void remembered_page::show() const {
    editors_ui::set_shown(m_page.get(), true);
}

void remembered_page::show_and_forget() {
    // Shown before the reference is dropped, since afterwards there is nothing left to show.
    editors_ui::set_shown(m_page.get(), true);
    m_page.reset();
}
