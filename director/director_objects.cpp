// Object commands: making objects for a scene, showing, moving, linking and animating registered
// objects, the backdrop and the interface root. A command whose object, unit, bone or texture is not
// there does nothing.

#include <memory>

#include "core/game_data.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_commands.h"
#include "director/director_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/files/resources.h"
#include "engine/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/texture.h"
#include "heroine/unit.h"

namespace {

// The registered object named by argument i; null (nothing to do) when it is missing.
engine::SceneObject* object_arg(const director& d, const director_args& args, std::size_t i) {
    const auto name = args.text(i);
    return name ? d.get_object(*name) : nullptr;
}

// A copy of template `path` named `name`, after the registered objects of that name have gone.
engine::SceneObject* make_named(director& d, const std::string& path, const std::string& name) {
    // This runs before the template is looked up, so a path that yields no template still takes
    // away the objects that held the name.
    d.remove_object(name);
    const auto prefab = game_data::_instance().get_object_res<engine::Prefab>(path);
    if (!prefab) return nullptr;
    engine::SceneObject& made = engine::instantiate(*prefab);
    made.set_name(name);
    return &made;
}

// add_object: #0 template, #1 name, #2 position, #3 angles, #4 scale (optional); add_object_item
// the same without the scale.
bool make_object(director& d, s_command& m, bool with_scale) {
    const director_args args(m);
    const auto path = args.text(0);
    const auto name = args.text(1);
    const auto position = args.vector(2);
    const auto angles = args.vector(3);
    // Checked before make_named, which begins by removing whatever bears the name; a command with
    // a bad argument leaves those objects in place.
    if (!path || !name || !position || !angles) return true;
    std::optional<engine::Vec3> scale;
    // Without #4 the copy keeps its template's scale. A #4 that is there but is not a vector drops
    // the whole command, and add_object_item never looks at it.
    if (with_scale && args.has(4)) {
        scale = args.vector(4);
        if (!scale) return true;
    }
    engine::SceneObject* made = make_named(d, std::string(*path), std::string(*name));
    if (!made) return true;
    // It enters the registry when this starts, in the next frame.
    made->add_component<director_object>();
    engine::Transform& placed = made->transform();
    placed.set_local_position(*position);
    placed.set_local_euler_angles(*angles);
    if (scale) placed.set_local_scale(*scale);
    // Recorded so that remove_TempObject can find what scripts made. Entries of replaced objects
    // stay in the list: making "box" twice leaves two entries.
    d.m_temp_objects.emplace_back(made);
    // Lets go of assets nothing holds, so a prefab that is to survive this call needs an owner of
    // its own.
    engine::Resources::unload_unused();
    return true;
}

bool add_object(director& d, s_command& m) {
    return make_object(d, m, true);
}

bool add_object_item(director& d, s_command& m) {
    return make_object(d, m, false);
}

// #0 template, #1 name, #2 unit, #3 bone, #4 position, #5 angles, all required. Position and
// angles are local to the bone, and the template's scale is kept.
bool add_object_unit(director& d, s_command& m) {
    const director_args args(m);
    const auto path = args.text(0);
    const auto name = args.text(1);
    const auto unit_name = args.text(2);
    const auto bone_name = args.text(3);
    const auto position = args.vector(4);
    const auto angles = args.vector(5);
    if (!path || !name || !unit_name || !bone_name || !position || !angles) return true;
    engine::SceneObject* made = make_named(d, std::string(*path), std::string(*name));
    if (!made) return true;
    unit* owner = d.get_unit_component(*unit_name);
    // An unknown unit and a unit without this bone both give null here and share the branch below.
    engine::SceneObject* bone = owner ? owner->get_bone(*bone_name) : nullptr;
    if (!bone) {
        // Nothing to hang it on: the copy goes again rather than stand unregistered in the scene.
        engine::destroy(made);
        return true;
    }
    // The owner cannot be null at this point, since a null owner has already given a null bone.
    owner->add_bone_object(*made);
    made->set_parent(bone, false);
    // Its start, with m_active left at true, puts the object in the registry; until then commands
    // cannot find it by name.
    made->add_component<director_object>();
    made->set_active(true);
    made->transform().set_local_position(*position);
    made->transform().set_local_euler_angles(*angles);
    d.m_temp_objects.emplace_back(made);
    return true;
}

// With a name alone the object is shown at local zero: one standing at (5,5,5) ends at (0,0,0). A
// script that wants another place must give #1.
bool show_object(director& d, s_command& m) {
    const director_args args(m);
    const auto name = args.text(0);
    if (!name) return true;
    if (!args.has(1)) {
        d.show_object(*name);
        return true;
    }
    // Read with parse_numbers, and a count other than three is ignored: "1,2" gives two numbers,
    // so the object is neither shown nor moved. Index 1 exists because has(1) held above.
    const auto position = parse_numbers(m.m_string[1]);
    if (position && position->size() == 3)
        d.show_object(*name, {(*position)[0], (*position)[1], (*position)[2]});
    return true;
}

bool hide_object(director& d, s_command& m) {
    if (const auto name = director_args(m).text(0)) d.hide_object(*name);
    return true;
}

bool remove_object(director& d, s_command& m) {
    if (const auto name = director_args(m).text(0)) d.remove_object(*name);
    return true;
}

// An Animator takes precedence: if the object has one, its Animation is not touched. The first
// switches with play, the second blends with cross_fade; an object with neither is left alone.
bool play_anim(director& d, s_command& m) {
    const director_args args(m);
    engine::SceneObject* object = object_arg(d, args, 0);
    const auto clip = args.text(1);
    if (!object || !clip) return true;
    if (auto* machine = object->get_component<engine::Animator>()) {
        machine->play(*clip);
    } else if (auto* clips = object->get_component<engine::Animation>()) {
        clips->cross_fade(*clip);
    }
    return true;
}

// Starts the tween and returns without waiting for it to end, so a script that needs the object to
// have arrived puts a wait after this. #1 is the duration in seconds and #2 the local target.
bool object_moveto(director& d, s_command& m) {
    const director_args args(m);
    engine::SceneObject* object = object_arg(d, args, 0);
    const auto seconds = args.number(1);
    const auto to = args.vector(2);
    if (object && seconds && to) engine::TweenPosition::begin(*object, *seconds, *to);
    return true;
}

bool object_pos(director& d, s_command& m) {
    const director_args args(m);
    engine::SceneObject* object = object_arg(d, args, 0);
    const auto position = args.vector(1);
    if (object && position) object->transform().set_local_position(*position);
    return true;
}

// Sets all three angles, not just the yaw: 45 gives (0,45,0), so an earlier pitch or roll is lost.
// object_angle_v3 takes the three separately.
bool object_angle(director& d, s_command& m) {
    const director_args args(m);
    engine::SceneObject* object = object_arg(d, args, 0);
    const auto yaw = args.number(1);
    if (object && yaw) object->transform().set_local_euler_angles({0, *yaw, 0});
    return true;
}

bool object_angle_v3(director& d, s_command& m) {
    const director_args args(m);
    engine::SceneObject* object = object_arg(d, args, 0);
    const auto angles = args.vector(1);
    if (object && angles) object->transform().set_local_euler_angles(*angles);
    return true;
}

// Both names must be registered. No position or angles are written after the parent changes,
// unlike in object_link_bone.
bool object_link(director& d, s_command& m) {
    const director_args args(m);
    engine::SceneObject* child = object_arg(d, args, 0);
    engine::SceneObject* parent = object_arg(d, args, 1);
    if (child && parent) child->set_parent(parent);
    return true;
}

// #0 object, #1 unit, #2 bone, #3 position, #4 angles. It hangs an object that is already
// registered, where add_object_unit makes a new one.
bool object_link_bone(director& d, s_command& m) {
    const director_args args(m);
    engine::SceneObject* object = object_arg(d, args, 0);
    const auto unit_name = args.text(1);
    const auto bone_name = args.text(2);
    const auto position = args.vector(3);
    const auto angles = args.vector(4);
    if (!object || !unit_name || !bone_name || !position || !angles) return true;
    unit* owner = d.get_unit_component(*unit_name);
    if (!owner) return true;
    owner->add_bone_object(*object);
    engine::SceneObject* bone = owner->get_bone(*bone_name);
    if (!bone) return true;
    object->set_parent(bone);
    // Written after set_parent, so that the values count from the bone and not from the former
    // parent.
    object->transform().set_local_position(*position);
    object->transform().set_local_euler_angles(*angles);
    return true;
}

// Looks the name up itself instead of through object_arg, to tell a missing argument, on which it
// just returns, from a name that is not registered, which it logs.
bool object_unlink(director& d, s_command& m) {
    const auto name = director_args(m).text(0);
    if (!name) return true;
    engine::SceneObject* object = d.get_object(*name);
    if (!object) {
        engine::log_error("ERROR!!!!!!!!  director's <object_unlink> --" + std::string(*name) + "is null");
        return true;
    }
    object->set_parent(nullptr);
    return true;
}

// The texture is asked for only once a backdrop with a UITexture is found, so without one nothing
// is looked up.
bool set_back(director& d, s_command& m) {
    const auto name = director_args(m).text(0);
    if (!name || !d.m_back) return true;
    if (auto* backdrop = d.m_back->get_component<engine::UITexture>())
        backdrop->set_main_texture(d.get_texture(*name));
    return true;
}

bool set_uibase_angle(director& d, s_command& m) {
    const auto angles = director_args(m).vector(0);
    if (angles && d.m_ui_base) d.m_ui_base->transform().set_local_euler_angles(*angles);
    return true;
}

}  // namespace

// The strings are the `type` values scripts write. The handlers have internal linkage, so this
// table is how they are reached from outside; a new handler needs its line here.
void add_object_commands(director_command_table& table) {
    table.add("add_object", &add_object);
    table.add("add_object_item", &add_object_item);
    table.add("add_object_unit", &add_object_unit);
    table.add("show_object", &show_object);
    table.add("hide_object", &hide_object);
    table.add("remove_object", &remove_object);
    table.add("play_anim", &play_anim);
    table.add("object_moveto", &object_moveto);
    table.add("object_pos", &object_pos);
    table.add("object_angle", &object_angle);
    table.add("object_angle_v3", &object_angle_v3);
    table.add("object_link", &object_link);
    table.add("object_link_bone", &object_link_bone);
    table.add("object_unlink", &object_unlink);
    table.add("set_back", &set_back);
    table.add("set_uibase_angle", &set_uibase_angle);
}
