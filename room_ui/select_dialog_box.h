#pragma once
// select_dialog_box: the room's shared yes/no dialog. A "show_select_dialog" request carries its
// title, body and button labels as strings and, as objects, the messages its buttons post (one
// object: one button; two: ok and no; three: also the page to show again on "no"). A stored
// message is posted at most once: every press forgets what the dialog held. The design-file pages
// open it directly with callbacks instead (openSelectDialogBox).
//
// A one-button request whose bools start with true must be answered (the play-time limit's quit
// dialog): its close button is hidden, a hit area over the whole screen keeps the room behind it
// from being used, and until its button is pressed nothing else closes or replaces it (no "close",
// no "hide_select_dialog", no ordinary request, no direct opening).
//
// The dialog does not join the bus itself: ui_base, the UI root, joins it when that starts. It
// leaves the bus when destroyed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class select_dialog_box : public engine::Behaviour,
                          public IMessage,
                          public scene_singleton<select_dialog_box, singleton_rule::first_stays> {
  public:
    engine::Ref<engine::SceneObject> m_gui;
    engine::Ref<engine::UILabel> m_title;
    engine::Ref<engine::UILabel> m_des;
    std::shared_ptr<s_message> m_ok_message;
    std::shared_ptr<s_message> m_no_message;
    engine::Ref<engine::SceneObject> m_common_root;
    engine::Ref<engine::SceneObject> m_single;
    engine::Ref<engine::SceneObject> m_sinBtYes;
    engine::Ref<engine::SceneObject> m_double;
    engine::Ref<engine::SceneObject> m_douBtYes;
    engine::Ref<engine::SceneObject> m_douBtNo;
    engine::Ref<engine::SceneObject> m_callTarget;
    engine::Ref<engine::SceneObject> m_close;    // the close button, hidden while an answer is required
    engine::Ref<engine::SceneObject> m_blocker;  // screen-wide hit area shown while an answer is required

    using callback = std::function<void()>;
    // Two buttons with callbacks; either callback may be empty.
    void openSelectDialogBox(const std::string& title, const std::string& content,
                             const std::string& yesLabel, const std::string& noLabel, callback yesCallback,
                             callback noCallback);
    // The single button with a callback.
    void openSelectDialogBox(const std::string& title, const std::string& content,
                             const std::string& yesLabel, callback yesCallback);

    // Every button of the dialog reports here, by its object name: "ok", "no" or "close".
    void click(engine::SceneObject* button);
    // A dialog that only its button may close is showing.
    [[nodiscard]] bool answer_required() const { return m_answer_required; }

    void message(const std::shared_ptr<s_message>& message) override;

    void awake() override;
    void on_destroy() override;

    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

  private:
    void show_select_dialog(const s_message& request);
    void noviceTutorial_dialog(const s_message& request);
    void show(const std::string& title, const std::string& content);
    void show_panel(bool two_buttons);
    // Whether a request may replace what shows; logged when it may not.
    [[nodiscard]] bool may_replace(std::string_view what) const;
    void require_answer(bool required);

    bool m_answer_required = false;
};
