/*
 * Switches the story cameras by turning child objects on and off, and hands the chosen one to the
 * room's camera rig as its photo camera. awake collects the children, start joins the bus and
 * on_destroy leaves it; between those, message turns each request into a switch. A player request
 * puts the player under a camera at once, while its place and heading follow half a second later
 * through the model's described fields.
 */
#include "room_ui/PlayDirectorSwitchCamera.h"

#include <charconv>
#include <optional>

#include "core/cmessage_center.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "life/ManagerCtrl.h"
#include "room_ui/CharacterCameraCtrl.h"

namespace {

// "x,y,z" as three numbers; nothing for any other text.
std::optional<engine::Vec3> vector_of(const std::string& text) {
    // Spaces around the numbers are allowed: "1, 2 ,3" gives (1, 2, 3), while "1,2" and "1,2,3,4"
    // give nothing.
    engine::Vec3 v(0.0f);
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 3; ++i) {
        while (p < end && *p == ' ') ++p;
        const auto [next, ec] = std::from_chars(p, end, v[i]);
        // from_chars also accepts "inf" and "nan", so the finite check keeps them out of the
        // model's targets.
        if (ec != std::errc() || !std::isfinite(v[i])) return std::nullopt;
        p = next;
        while (p < end && *p == ' ') ++p;
        if (i < 2) {
            if (p == end || *p != ',') return std::nullopt;
            ++p;
        }
    }
    return p == end ? std::optional(v) : std::nullopt;
}

// The character model's glide targets are described fields of its "unit"; set through them, so the
// cameras need nothing else of the heroine.
template <class T>
void set_unit_field(engine::SceneObject& player, const char* field, const T& value) {
    engine::Component* model = player.get_component("unit");
    const engine::Field* f = model ? model->type().fields.find(field) : nullptr;
    // Any T other than Quat is taken for a Vec3, so call this with those two types only.
    const engine::FieldKind want =
        std::is_same_v<T, engine::Quat> ? engine::FieldKind::Quat : engine::FieldKind::Vec3;
    // The field must be a single value of exactly the wanted kind, because the write below casts a
    // raw pointer and checks nothing itself.
    if (!f || f->is_list || f->element.kind != want) {
        engine::log_warningf("PlayDirectorSwitchCamera: \"{}\" has no character model with {}", player.name(),
                             field);
        return;
    }
    *static_cast<T*>(f->value_in(*model)) = value;
}

// Gives null when the holder has no child "Camera" or that child has no camera component;
// make_photo_camera then leaves the photo camera as it was.
engine::Camera* camera_of(engine::SceneObject& holder) {
    engine::SceneObject* child = holder.find("Camera");
    return child ? child->get_component<engine::Camera>() : nullptr;
}

void make_photo_camera(engine::Camera* camera) {
    CharacterCameraCtrl* rig = CharacterCameraCtrl::_instance.get();
    if (rig && camera) rig->m_PhotoCamera = engine::Ref<engine::Camera>(camera);
}

}  // namespace

void PlayDirectorSwitchCamera::describe(engine::Fields& f) {
    f.add("m_player", &PlayDirectorSwitchCamera::m_player);
}

void PlayDirectorSwitchCamera::awake() {
    // The set is fixed here: a child added later is not switched until the list is built again.
    m_Cameras.clear();
    for (const auto& child : object().children()) m_Cameras.push_back(child->ref());
}

void PlayDirectorSwitchCamera::start() {
    cmessage_center::join(this);
}

void PlayDirectorSwitchCamera::on_destroy() {
    cmessage_center::leave(this);
}

void PlayDirectorSwitchCamera::all_off() {
    for (const auto& camera : m_Cameras) {
        if (camera) camera->set_active(false);
    }
}

bool PlayDirectorSwitchCamera::switch_to(std::string_view name) {
    // Everything goes off before the search, so an unknown name leaves the whole set dark. The
    // scene-camera request then falls back to the room's camera, but the chapter request does not.
    all_off();
    for (const auto& camera : m_Cameras) {
        if (!camera || camera->name() != name) continue;
        camera->set_active(true);
        make_photo_camera(camera_of(*camera));
        return true;
    }
    return false;
}

void PlayDirectorSwitchCamera::back_to_room_camera() {
    all_off();
    if (CharacterCameraCtrl* rig = CharacterCameraCtrl::_instance.get())
        make_photo_camera(rig->room_camera());
}

void PlayDirectorSwitchCamera::message(const std::shared_ptr<s_message>& message) {
    const std::string& key = message->m_type;
    if (key == "Switching_Scene_Camera") {
        // A name the set does not have leaves the room's own camera on show, as the photo camera too.
        if (!message->m_string.empty() && !switch_to(message->m_string[0])) back_to_room_camera();
    } else if (key == "Switching_Player_Camera") {
        switch_player(*message);
    } else if (key == "Open_Chapter_Camera") {
        (void)switch_to("chapter_camera");
    }
}

void PlayDirectorSwitchCamera::switch_player(const s_message& request) {
    engine::SceneObject* player = m_player.get();
    if (!player || request.m_string.empty()) return;
    // The player is shown before the name is looked up, so an unknown camera still makes it
    // visible but leaves it where it is and starts no delayed step.
    player->set_active(true);
    engine::SceneObject* under = nullptr;
    // The loop does not stop at a match: of two cameras with the same name the last is taken here,
    // while switch_to takes the first.
    for (const auto& camera : m_Cameras) {
        if (camera && camera->name() == request.m_string[0]) under = camera.get();
    }
    if (!under) return;
    player->set_parent(under, true);
    // The texts are read when the delays end, as the scripts that send them expect.
    const auto strings = std::make_shared<std::vector<std::string>>(request.m_string);
    // The delayed steps hold their own copies of the texts and of this reference, so they need
    // neither the message nor a later value of m_player; the target is tested again when the delay
    // ends.
    const engine::Ref<engine::SceneObject> target = m_player;
    // The second text is the place and the third the heading, so a request may stop after the name
    // or after the place.
    if (strings->size() < 2) return;
    (void)start_task(ManagerCtrl::DelayFunc(0.5f, [strings, target] {
        const auto at = vector_of((*strings)[1]);
        if (target && at) set_unit_field(*target, "m_target_pos", *at);
    }));
    if (strings->size() < 3) return;
    (void)start_task(ManagerCtrl::DelayFunc(0.5f, [strings, target] {
        // The text holds Euler angles, but the model's field is a quaternion, hence the
        // conversion. A text that does not parse leaves the old heading.
        const auto angles = vector_of((*strings)[2]);
        if (target && angles) set_unit_field(*target, "m_target_angle", engine::quat_from_euler(*angles));
    }));
}
