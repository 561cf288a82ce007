/*
 * Turns a click into a "play_director" message on the bus, built from the text in m_director, and
 * then hides the root whether or not anything was posted.
 */
#include "room_ui/ui_select.h"

#include "core/cmessage_center.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"

void ui_select::describe(engine::Fields& f) {
    f.add("m_director", &ui_select::m_director);
    f.add("m_root", &ui_select::m_root);
}

void ui_select::describe_methods(engine::Methods& m) {
    m.add("click", &ui_select::click);
}

void ui_select::start() {
    if (!m_root) m_root = object().ref();
}

void ui_select::click() {
    if (!m_director.empty()) {
        const std::size_t comma = m_director.find(',');
        if (comma == std::string::npos) {
            engine::log_warningf("ui_select: script \"{}\" is not \"file,label\"; nothing plays", m_director);
        } else {
            const std::size_t end = m_director.find(',', comma + 1);
            auto play = std::make_shared<s_message>("play_director");
            // Text after a second comma is dropped: "a,b,c" gives "a" and "b". Without a second
            // comma end is npos, and substr cuts the huge length at the end of the string.
            play->m_string = {m_director.substr(0, comma), m_director.substr(comma + 1, end - comma - 1)};
            cmessage_center::post(std::move(play));
        }
    }
    if (m_root) m_root->set_active(false);
}
