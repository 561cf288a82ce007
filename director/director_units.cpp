// Unit commands: making characters, showing them, dressing them and linking them. A command whose
// unit is not registered does nothing.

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
#include "heroine/unit.h"

namespace {

// The heroine's model: add_unit makes it once and builds her anew on the same object after that.
constexpr const char* kHeroineModel = "unit/girl01_prefab/girl01";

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
    if (!d.m_girl) {
        // She may stand in the room already (room_heroine brings her in): she is the one kept.
        engine::SceneObject* made = unit::heroine() ? &unit::heroine()->object() : instantiate_model(kHeroineModel);
        if (!made) return nullptr;
        made->set_active(false);
        engine::dont_destroy_on_load(*made);
        d.m_girl = made;
    }
    engine::SceneObject* girl = d.m_girl.get();
    if (auto* clips = girl->get_component<engine::Animation>()) clips->cross_fade("Take 001", 0.01f);
    if (auto* model = girl->get_component<unit>()) {
        model->clear_default_parts();
        model->clear_bone_object();
    }
    return girl;
}

// #0 model path, #1 name, #2 "x,y,z,yaw", #3 parent object (optional).
bool add_unit(director& d, s_message& m) {
    const director_args args(m);
    const std::string* path = args.text(0);
    const std::string* name = args.text(1);
    const auto place = args.numbers(2, 4);
    if (!path || !name || !place) return true;
    engine::SceneObject* model = *path == kHeroineModel ? heroine_model(d) : instantiate_model(*path);
    if (!model) return true;
    model->set_active(true);
    model->set_name(*name);
    if (args.has(3)) {
        if (engine::SceneObject* parent = d.get_object(m.m_string[3])) model->set_parent(parent);
    }
    model->transform().set_position({(*place)[0], (*place)[1], (*place)[2]});
    model->transform().set_local_euler_angles({0, (*place)[3], 0});
    if (*name == "girl01") {
        if (auto* heroine = model->get_component<unit>()) d.dress_new_heroine(*heroine);
    }
    return true;
}

// The unit named by argument 0; null (nothing to do) when it is missing or not registered.
unit* unit_arg(const director& d, const director_args& args) {
    const std::string* name = args.text(0);
    return name ? d.get_unit_component(*name) : nullptr;
}

bool show_unit(director& d, s_message& m) {
    const std::string* name = director_args(m).text(0);
    if (engine::SceneObject* model = name ? d.get_unit(*name) : nullptr) model->set_active(true);
    return true;
}

bool hide_unit(director& d, s_message& m) {
    const std::string* name = director_args(m).text(0);
    if (engine::SceneObject* model = name ? d.get_unit(*name) : nullptr) model->set_active(false);
    return true;
}

// #1 a part name, or "haircolor" with the hair-colour item in #2.
bool add_part(director& d, s_message& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const std::string* part = args.text(1);
    if (!model || !part) return true;
    if (*part != "haircolor") {
        model->add_default_parts(*part);
        return true;
    }
    const auto id = args.integer(2);
    if (!id) return true;
    if (const auto colour = game_data::_instance().get_t_item(*id)) model->set_hair_color(colour->value_1, 0);
    return true;
}

bool remove_part_type(director& d, s_message& m) {
    const director_args args(m);
    unit* model = unit_arg(d, args);
    const std::string* type = args.text(1);
    if (model && type) model->remove_part(*type);
    return true;
}

bool unit_link(director& d, s_message& m) {
    const director_args args(m);
    const std::string* name = args.text(0);
    const std::string* parent_name = args.text(1);
    if (!name || !parent_name) return true;
    engine::SceneObject* model = d.get_unit(*name);
    if (!model) {
        engine::log_error("ERROR!!!!!!!!  director's <unit_link> --" + *name + "is null");
        return true;
    }
    if (engine::SceneObject* parent = d.get_object(*parent_name)) model->set_parent(parent);
    return true;
}

bool girl01PlayStandby(director& d, s_message&) {
    engine::log("out");
    d.girl01PlayStandby();
    return true;
}

}  // namespace

void director::girl01PlayStandby() {
    engine::SceneObject* girl = get_unit("girl01");
    if (auto* clips = girl ? girl->get_component<engine::Animation>() : nullptr)
        clips->play("girl01_stand01");
}

void add_unit_commands(director_command_table& table) {
    table.add("add_unit", &add_unit);
    table.add("show_unit", &show_unit);
    table.add("hide_unit", &hide_unit);
    table.add("add_part", &add_part);
    table.add("remove_part_type", &remove_part_type);
    table.add("unit_link", &unit_link);
    table.add("girl01PlayStandby", &girl01PlayStandby);
}
