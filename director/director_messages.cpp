// The bus keys the director answers.

#include "core/table_cells.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_ref.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

// Picks one branch by the message's key and reads its arguments by position; a key that matches
// none is ignored. The message is dereferenced at once, so it must not be null.
void director::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    if (key == "play_director") {
        play_director(m->string_at(0), m->string_at(1), true, true);
    } else if (key == "add_play_director") {
        // Differs from "play_director" only in the last flag. The "set_Amb_color" command posts
        // this key, with the script's file and label as its two texts.
        play_director(m->string_at(0), m->string_at(1), true, false);
    } else if (key == "insert_play_director") {
        auto script = read_script(m->string_at(0), m->string_at(1));
        if (!script) return;
        // Moved on only after the script was read, so a failed read changes nothing, and before
        // apply, while current() is still the interrupted script.
        if (s_director* running = current()) ++running->pos;
        apply(std::move(script), true, false);
    } else if (key == "learn_next") {
        // Ends the hold set by "show_memory_text", or by "New_BieGuide" with "Update_Speak_text".
        m_learn_pause = false;
    } else if (key == "add_once_dirctor") {
        // Counts as played from now on, so "once_director" takes its alternative.
        m_once_director[m->string_at(0)] = m->string_at(0);
    } else if (key == "trigger_director") {
        play_director_trigger(m->string_at(0));
    } else if (key == "skip") {
        if (m_skip.empty()) return;
        // Emptied as it is read, so a second "skip" does nothing until a script sets a new target.
        play_director(std::exchange(m_skip, {}));
    } else if (key == "add_preview_dress") {
        // Texts and integers pair up by index: "sz_1" with 12 stores "12" under "sz_1".
        for (std::size_t i = 0; i < m->m_string.size(); ++i)
            m_dic_DressPreview[m->m_string[i]] = std::to_string(m->int_at(i));
    } else if (key == "show_vr_cam") {
        const std::string& name = m->string_at(0);
        for (const auto& camera : m_vr_cams) {
            // A name no camera has switches them all off.
            if (camera) camera->set_active(camera->name() == name);
        }
    } else if (key == "set_object_angle") {
        engine::SceneObject* object = get_object(m->string_at(0));
        const auto yaw = parse_table_float(m->string_at(1));
        if (!yaw)
            engine::log_errorf("director: \"set_object_angle\" yaw \"{}\" is not a number", m->string_at(1));
        // Pitch and roll are reset: "90" gives (0, 90, 0).
        if (object && yaw) object->transform().set_local_euler_angles({0, *yaw, 0});
    } else if (key == "set_object_pos") {
        engine::SceneObject* object = get_object(m->string_at(0));
        const auto numbers = parse_numbers(m->string_at(1));
        // Numbers after the third are ignored.
        if (!numbers || numbers->size() < 3) {
            engine::log_errorf("director: \"set_object_pos\" position \"{}\" is not x,y,z", m->string_at(1));
            return;
        }
        if (object) object->transform().set_local_position({(*numbers)[0], (*numbers)[1], (*numbers)[2]});
    }
}
