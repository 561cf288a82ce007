#pragma once
// What the look editors' pages share: language texts and prompts, the press report every page posts,
// showing and hiding objects that may be missing, and the page a panel hides while it is open.

#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

namespace editors_ui {

// The room's prompt with the language text of a key.
void prompt(const std::string& key);
// Every page of the editors posts "Click_Any_Button" (no arguments) after a press.
void click_any_button();
// The view mode's story: "play_director" of "Start_ViewMode" at "start" opens it, at
// "ViewAction_close" closes it.
void enter_view_mode();
void leave_view_mode();

void set_shown(engine::SceneObject* object, bool shown);
// The label at `path` below `root` shows the text; nothing when there is none.
void set_label(engine::SceneObject* root, std::string_view path, const std::string& text);

}  // namespace editors_ui

// The page a panel opened over: hidden while the panel is open, shown again when it closes. Opening
// over another page replaces the one remembered; opening without one keeps it.
class remembered_page {
  public:
    void hide_and_remember(engine::SceneObject* page);
    void show_and_forget();
    void remember(engine::SceneObject* page);
    // Shows it and keeps it remembered.
    void show() const;
    [[nodiscard]] engine::SceneObject* get() const { return m_page.get(); }

  private:
    engine::Ref<engine::SceneObject> m_page;
};
