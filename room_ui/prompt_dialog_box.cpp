/*
 * Shows a floating notice in answer to messages and hides it by its own countdown. message chooses
 * between show and an immediate hide; show starts two tweens and sets m_hide_time, which update
 * counts down before it switches the notice off.
 */
#include "room_ui/prompt_dialog_box.h"

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"

void prompt_dialog_box::describe(engine::Fields& f) {
    f.add("m_speak_text", &prompt_dialog_box::m_speak_text);
    f.add("m_hide_time", &prompt_dialog_box::m_hide_time);
}

void prompt_dialog_box::start() {
    cmessage_center::join(this);
}

void prompt_dialog_box::on_destroy() {
    cmessage_center::leave(this);
}

void prompt_dialog_box::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type == sys::kPromptDialogKey) {
        if (!message->m_string.empty()) show(message->m_string[0]);
    } else if (message->m_type == sys::kLoadSceneKey) {
        if (m_speak_text) m_speak_text->set_active(false);
        // The object stays joined while inactive, since only on_destroy leaves, so a later notice
        // can switch it on again.
        object().set_active(false);
    }
}

void prompt_dialog_box::show(const std::string& text) {
    object().set_active(true);
    if (!m_speak_text) return;
    engine::SceneObject& notice = *m_speak_text;
    notice.set_active(true);
    if (engine::SceneObject* label_object = notice.find_child("Label")) {
        if (auto* label = label_object->get_component<engine::UILabel>()) label->set_text(text);
    }
    // An earlier run may have left the notice 100 units up.
    notice.transform().set_local_position(engine::Vec3(0.0f));
    sys::add_pos_anim_to(notice, 0.6f, engine::Vec3(0.0f, 100.0f, 0.0f), 4.0f);
    sys::add_alpha_anim(notice, 0.6f, 1.0f, 0.0f, 4.0f);
    // Longer than the 4 s delay and the 0.6 s tween together, so the fade ends before the notice
    // is hidden.
    m_hide_time = 5.0f;
}

void prompt_dialog_box::update() {
    if (m_hide_time <= 0) return;
    m_hide_time -= engine::time().delta();
    if (m_hide_time <= 0 && m_speak_text) m_speak_text->set_active(false);
}
