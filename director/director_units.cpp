// Unit commands: making characters, showing, moving, turning and dressing them, their clips and action
// sets. A command whose unit is not registered does nothing.

#include <memory>

#include "core/game_data.h"
#include "director/director.h"
#include "director/director_args.h"
#include "director/director_commands.h"
#include "engine/anim/animation.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "heroine/face.h"
#include "heroine/unit.h"

namespace {

// The heroine's model: add_unit makes it once and builds her anew on the same object after that.
constexpr const char* kHeroineModel = "unit/girl01_prefab/girl01";

// Returns null after logging the path; add_unit then stops before it touches a model.
engine::SceneObject* instantiate_model(const std::string& path) {
    const auto prefab = game_data::_instance().get_asset_res<engine::Prefab>(path, "unit", "");
    if (!prefab) {
        engine::log_errorf("director: \"add_unit\" finds no model \"{}\"", path);
        return nullptr;
    }
    return &engine::instantiate(*prefab);
}

// The kept heroine, made when there is none yet, put back to her own clip with nothing queued.
engine::SceneObject* heroine_model(director& d) {
    // Runs until a heroine is kept. Later calls skip it and reuse the same object, so pointers to
    // her stay good from one add_unit to the next.
    if (!d.m_girl) {
        // She may stand in the room already (room_heroine brings her in): she is the one kept.
        engine::SceneObject* made =
            unit::heroine() ? &unit::heroine()->object() : instantiate_model(kHeroineModel);
        // m_girl stays empty on a failure, so the next add_unit tries again.
        if (!made) return nullptr;
        made->set_active(false);
        engine::dont_destroy_on_load(*made);
        d.m_girl = made;
    }
    engine::SceneObject* girl = d.m_girl.get();
    if (auto* clips = girl->get_component<engine::Animation>()) clips->cross_fade("Take 001", 0.01f);
    if (auto* model = girl->get_component<unit>()) {
        // What she wore before is taken off here; otherwise the next dressing would add its parts
        // to the old ones.
        model->clear_default_parts();
        model->clear_bone_object();
        // The sample_height command can only switch this on, so building her anew is where it goes
        // off again.
        model->m_sample_height = false;
    }
    return girl;
}

// #0 model path, #1 name, #2 "x,y,z,yaw", #3 parent object (optional).
bool add_unit(director& d, s_command& m) {
    const director_args args(m);
    const auto path = args.text(0);
    const auto name = args.text(1);
    const auto place = args.numbers(2, 4);
    // All three are required, and the place is read up to index 3 below. Like the other commands
    // here, this one returns true even when it does nothing, so the caller does not learn of a bad
    // argument.
    if (!path || !name || !place) return true;
    engine::SceneObject* model =
        *path == kHeroineModel ? heroine_model(d) : instantiate_model(std::string(*path));
    if (!model) return true;
    // Needed for the heroine: she is inactive when first kept, and hide_unit may have hidden her
    // since.
    model->set_active(true);
    model->set_name(std::string(*name));
    // The check comes before the direct read of m_string[3]. Without this argument, or with a
    // parent that is not registered, the model keeps the parent it has.
    if (args.has(3)) {
        if (engine::SceneObject* parent = d.get_object(m.m_string[3])) model->set_parent(parent);
    }
    // Set after the parent, because the position is in world space and the yaw is relative to the
    // parent. For example, "1,0,2,90" without a parent stands the model at (1, 0, 2), turned 90
    // degrees about y.
    model->transform().set_position({(*place)[0], (*place)[1], (*place)[2]});
    model->transform().set_local_euler_angles({0, (*place)[3], 0});
    auto* placed = model->get_component<unit>();
    // A model without a unit component is still named and placed; only the targets and the
    // dressing are skipped.
    if (!placed) return true;
    // She stays where she is put: a kept heroine would glide back to her last targets.
    placed->m_start_pos = model->transform().local_position();
    // The start position above is local, but this target is in world space; the two differ as soon
    // as the model has a parent that is not at the origin.
    placed->m_target_pos = model->transform().position();
    placed->m_target_angle = model->transform().rotation();
    // The name decides, not the model path: any model added as "girl01" is dressed as the heroine.
    if (*name == "girl01") d.dress_new_heroine(*placed);
    return true;
}

// The unit named by argument 0; null (nothing to do) when it is missing or not registered.
unit* unit_arg(const director& d, const director_args& args) {
    const auto name = args.text(0);
    return name ? d.get_unit_component(*name) : nullptr;
}

bool show_unit(director& d, s_command& m) {
    const auto name = director_args(m).text(0);
    if (engine::SceneObject* model = name ? d.get_unit(*name) : nullptr) model->set_active(true);
    return true;
}

bool hide_unit(director& d, s_command& m) {
    const auto name = director_args(m).text(0);
    if (engine::SceneObject* model = name ? d.get_unit(*name) : nullptr) model->set_active(false);
    return true;
}

// #1 a part name, or "haircolor" with the hair-colour item in #2.
bool add_part(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto part = args.text(1);
    if (!model || !part) return true;
    // Any other word is taken as a part name as it stands, and argument 2 is then ignored.
    if (*part != "haircolor") {
        model->add_default_parts(std::string(*part));
        return true;
    }
    const auto id = args.integer(2);
    if (!id) return true;
    // The colour is the value_1 of the item; an id without an item leaves the hair as it is.
    if (const auto colour = game_data::_instance().get_t_item(*id)) model->set_hair_color(colour->value_1, 0);
    return true;
}

bool remove_part_type(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto type = args.text(1);
    if (model && type) model->remove_part(std::string(*type));
    return true;
}

bool unit_link(director& d, s_command& m) {
    const director_args args(m);
    const auto name = args.text(0);
    const auto parent_name = args.text(1);
    if (!name || !parent_name) return true;
    engine::SceneObject* model = d.get_unit(*name);
    if (!model) {
        // Unlike the other commands, this one reports a missing unit, though a missing parent
        // stays silent. The units test matches the text letter for letter: for "nobody" it ends in
        // "--nobodyis null".
        engine::log_error("ERROR!!!!!!!!  director's <unit_link> --" + std::string(*name) + "is null");
        return true;
    }
    if (engine::SceneObject* parent = d.get_object(*parent_name)) model->set_parent(parent);
    return true;
}

bool unit_action(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto name = args.text(1);
    if (model && name) model->action(std::string(*name));
    return true;
}

// unit_anim and unit_anim_queued: #1 clip, #2 fade seconds, #3 speed.
bool play_clip(director& d, s_command& m, int mode) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto clip = args.text(1);
    const auto fade = args.number(2);
    const auto speed = args.number(3);
    if (model && clip && fade && speed) model->play_anim(std::string(*clip), *speed, *fade, mode);
    return true;
}

bool unit_anim(director& d, s_command& m) {
    // Differs from unit_anim_queued only in the mode handed to play_anim.
    return play_clip(d, m, 2);
}

bool unit_anim_queued(director& d, s_command& m) {
    return play_clip(d, m, 0);
}

bool unit_random_anim(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto clip = args.text(1);
    if (model && clip) model->add_rand_anim(std::string(*clip));
    return true;
}

bool add_anim_clip(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto path = args.text(1);
    if (model && path) model->add_anim_clip(std::string(*path));
    return true;
}

// A tween of the local position; the walk-up points start from where it ends.
bool unit_moveto(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto seconds = args.number(1);
    const auto to = args.vector(2);
    if (!model || !seconds || !to) return true;
    engine::TweenPosition::begin(model->object(), *seconds, *to);
    // Set at once, while the tween is still on its way, so code that reads m_start_pos during the
    // walk already sees the end point. Both are local positions.
    model->m_start_pos = *to;
    return true;
}

bool unit_pos(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto to = args.vector(1);
    // Sets only the target, in world space as in add_unit; the object itself is not moved here.
    if (model && to) model->m_target_pos = *to;
    return true;
}

bool unit_angle(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto yaw = args.number(1);
    // Pitch and roll become 0, so "180" gives the angles (0, 180, 0). A script that needs all
    // three uses unit_angle_v3.
    if (model && yaw) model->m_target_angle = engine::quat_from_euler({0, *yaw, 0});
    return true;
}

bool unit_angle_v3(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto angles = args.vector(1);
    if (model && angles) model->m_target_angle = engine::quat_from_euler(*angles);
    return true;
}

// #0 walks up to #1 and keeps it as its one target.
bool unit_target_ex(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto other_name = args.text(1);
    unit* other = other_name ? d.get_unit_component(*other_name) : nullptr;
    if (!model || !other) return true;
    // Passes on where the other unit stands now and the z of its bound; the position is a copy of
    // this moment.
    model->target_unit(other->transform().position(), other->get_bound().z);
    // Assigned rather than appended, so earlier targets are dropped.
    model->m_target_unit = {engine::Ref<engine::Transform>(&other->transform())};
    return true;
}

bool unit_lookat(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto weight = args.number(1);
    if (!model || !weight) return true;
    model->m_lookat_weight = *weight;
    // The weight alone is enough: "0.5" without a position changes the weight and leaves the
    // look-at target where it is.
    if (!args.has(2)) return true;
    const auto at = args.vector(2);
    // Found by its name in the scene and not in the director's registry. It is one object
    // whichever unit is named, so moving it for one unit moves it for others that look at it.
    if (engine::SceneObject* target = engine::find_object("girl_target"); target && at)
        target->transform().set_position(*at);
    return true;
}

bool unit_speak(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto text = args.text(1);
    // A unit without a face ignores the text.
    if (model && text && model->m_girl_face) model->m_girl_face->set_speak_text(std::string(*text));
    return true;
}

// The face's speaking switch: on below 1.
bool unit_lock_speak(director& d, s_command& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const auto lock = args.integer(1);
    // So 0 lets the face speak and 1 stops it.
    if (model && lock && model->m_girl_face) model->m_girl_face->m_speak = *lock < 1;
    return true;
}

bool sample_height(director& d, s_command& m) {
    if (unit* model = unit_arg(d, director_args(m))) model->m_sample_height = true;
    return true;
}

bool girl01PlayStandby(director& d, s_command&) {
    engine::log("out");
    d.girl01PlayStandby();
    return true;
}

}  // namespace

void director::girl01PlayStandby() {
    // Nothing plays when "girl01" is not registered or has no Animation.
    engine::SceneObject* girl = get_unit("girl01");
    if (auto* clips = girl ? girl->get_component<engine::Animation>() : nullptr)
        clips->play("girl01_stand01");
}

// The strings are the words a script writes in its type attribute, so renaming one breaks the
// scripts that use it. The functions are local to this file and are reached from elsewhere through
// this table. The last entry takes the free girl01PlayStandby, which calls the director's method
// of the same name.
void add_unit_commands(director_command_table& table) {
    table.add("add_unit", &add_unit);
    table.add("show_unit", &show_unit);
    table.add("unit_action", &unit_action);
    table.add("unit_anim", &unit_anim);
    table.add("unit_anim_queued", &unit_anim_queued);
    table.add("unit_random_anim", &unit_random_anim);
    table.add("add_anim_clip", &add_anim_clip);
    table.add("unit_moveto", &unit_moveto);
    table.add("unit_pos", &unit_pos);
    table.add("unit_angle", &unit_angle);
    table.add("unit_angle_v3", &unit_angle_v3);
    table.add("unit_target_ex", &unit_target_ex);
    table.add("unit_lookat", &unit_lookat);
    table.add("sample_height", &sample_height);
    table.add("unit_speak", &unit_speak);
    table.add("unit_lock_speak", &unit_lock_speak);
    table.add("hide_unit", &hide_unit);
    table.add("add_part", &add_part);
    table.add("remove_part_type", &remove_part_type);
    table.add("unit_link", &unit_link);
    table.add("girl01PlayStandby", &girl01PlayStandby);
}
