/*
 * Stays hidden on the message bus until a "come_phone" message shows the object, starts its
 * animations and stores a script reference, which click later posts to be played.
 */
#include "director/come_phone_gui.h"

#include "core/cmessage_center.h"
#include "core/sys.h"
#include "director/director_ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

void come_phone_gui::describe(engine::Fields& f) {
    f.add("m_director", &come_phone_gui::m_director);
    f.add("m_name", &come_phone_gui::m_name);
    f.add("m_image", &come_phone_gui::m_image);
}

void come_phone_gui::describe_methods(engine::Methods& m) {
    m.add("click", &come_phone_gui::click);
}

void come_phone_gui::awake() {
    cmessage_center::join(this);
    object().set_active(false);
}

void come_phone_gui::on_destroy() {
    cmessage_center::leave(this);
}

void come_phone_gui::message(const std::shared_ptr<s_message>& message) {
    if (message->m_type != "come_phone") return;
    const std::vector<std::string>& args = message->m_string;
    object().set_active(true);
    sys::add_alpha_anim(object(), 1.0f, 0.0f, 1.0f, 0.0f);
    sys::add_pos_anim(object(), 1.0f, engine::Vec3(0, 100, 0), 0.0f);
    if (m_name) m_name->set_text(args.empty() ? std::string() : args[0]);
    // The reference is the third argument. With two or fewer an empty one is stored, which drops
    // the reference of an earlier call and makes click only hide the popup.
    m_director = args.size() > 2 ? args[2] : std::string();
}

void come_phone_gui::click() {
    if (!m_director.empty()) post_play_director(m_director);
    object().set_active(false);
}
