// The unit's script, set-up, per-frame order and bus messages.

#include "heroine/unit.h"
#include "heroine/heroine_neighbours.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "core/game_player.h"
#include "core/table_rows.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit_script.h"
#include "springs/SwayBone.h"

// Reads a character model's XML script once, sets the model up per room and role, and drives its
// per-frame steps and bus messages. start() and InitUnit() both lead to set_up(), which also fills
// an empty m_config, without which load_xml() does nothing. load_xml() turns the script into worn
// parts, queued clips, an accept point and action sets, which the steps called from update() then
// use. A non-null m_t_unit means the script was tried; m_is_set_up with m_set_up_role means the
// set-up is done, and a scene load clears that flag. awake() and on_destroy() join and leave the
// registry that named() searches.
unit::unit() = default;
unit::~unit() = default;

// Lists what a template may fill. The working lists, such as m_eyes and m_eyebrowMaterials, are
// left out because set-up copies them from the current role's lists.
void unit::describe(engine::Fields& f) {
    f.add("m_config", &unit::m_config);
    f.add("m_scale", &unit::m_scale);
    f.add("m_joint_colliders", &unit::m_joint_colliders);
    f.add("m_cloth_colliders", &unit::m_cloth_colliders);
    f.add("m_effect_objects", &unit::m_effect_objects);
    f.add("m_shoe_add_bones", &unit::m_shoe_add_bones);
    f.add("m_mirel_face", &unit::m_mirel_face);
    f.add("m_varra_face", &unit::m_varra_face);
    f.add("m_mirel_hairs", &unit::m_mirel_hairs);
    f.add("m_varra_hairs", &unit::m_varra_hairs);
    f.add("m_mirel_eyebrowMaterials", &unit::m_mirel_eyebrowMaterials);
    f.add("m_varra_eyebrowMaterials", &unit::m_varra_eyebrowMaterials);
    f.add("m_mirel_eyeShadow", &unit::m_mirel_eyeShadow);
    f.add("m_varra_eyeShadow", &unit::m_varra_eyeShadow);
    f.add("m_mirel_LipGlossMaterials", &unit::m_mirel_LipGlossMaterials);
    f.add("m_varra_LipGlossMaterials", &unit::m_varra_LipGlossMaterials);
    f.add("m_mirel_eye_materials", &unit::m_mirel_eye_materials);
    f.add("m_varra_eye_materials", &unit::m_varra_eye_materials);
    f.add("m_mirel_eyes", &unit::m_mirel_eyes);
    f.add("m_varra_eyes", &unit::m_varra_eyes);
    f.add("m_mirel_head", &unit::m_mirel_head);
    f.add("m_varra_head", &unit::m_varra_head);
    f.add("m_mirel_face_editor_head", &unit::m_mirel_face_editor_head);
    f.add("m_varra_face_editor_head", &unit::m_varra_face_editor_head);
    f.add("m_mirel_face_editor_obj", &unit::m_mirel_face_editor_obj);
    f.add("m_varra_face_editor_obj", &unit::m_varra_face_editor_obj);
    f.add("m_l_breast_bone", &unit::m_l_breast_bone);
    f.add("m_r_breast_bone", &unit::m_r_breast_bone);
    f.add("m_while", &unit::m_while);
    f.add("m_root_bone", &unit::m_root_bone);
    f.add("m_sample_height", &unit::m_sample_height);
    f.add("m_show_name", &unit::m_show_name);
    f.add("m_mini_hp_pro", &unit::m_mini_hp_pro);
}

void unit::describe_methods(engine::Methods& m) {
    m.add("InitUnit", &unit::InitUnit);
}

// ---- the unit script ----

void unit::load_xml() {
    // With no script name m_t_unit stays null, so a later frame tries again once set_up() has
    // filled m_config.
    if (m_t_unit || m_config.empty()) return;
    m_parts.clear();
    m_actions.clear();
    // Assigned before anything can fail or call back: a missing script is not looked for every
    // frame, and a nested catalogue() call made while parts go on returns at the guard above.
    m_t_unit = std::make_unique<pugi::xml_document>();

    const std::string path = "unit_config/" + m_config;
    game_data& store = game_data::_instance();
    m_xml_asset = store.GetConfigTextAsset(path);
    if (!m_xml_asset) m_xml_asset = store.GetConfigTextAsset(path);
    if (!m_xml_asset) {
        engine::log("角色脚本错误" + path);
        return;
    }
    const std::string_view text = m_xml_asset->text();
    // load_buffer parses its own copy of the text, so the document does not point into
    // m_xml_asset.
    if (const auto parsed = m_t_unit->load_buffer(text.data(), text.size()); !parsed) {
        engine::log_errorf("unit script {}: {} at byte {}; nothing of it is used", path, parsed.description(),
                           parsed.offset);
        // A failed parse can leave the nodes read so far. Dropping them makes catalogue() find no
        // root instead of half a script.
        m_t_unit->reset();
        return;
    }
    const pugi::xml_node root = m_t_unit->child("unit");
    const unit_script read =
        read_unit_script(root, [](const std::string& key) { return language_text(key); });

    // Parts queued before the script was read replace its default parts: with one name waiting,
    // only the queue goes on and read.default_parts is passed over.
    if (m_default_parts.empty()) {
        for (const auto& name : read.default_parts) change_part(name);
    } else {
        load_default_parts();
    }
    m_default_clips.insert(m_default_clips.end(), read.default_clips.begin(), read.default_clips.end());
    if (read.attributes_read) {
        if (read.name_height_given) {
            // The label height has a floor of 2.3: a height of 2 at scale 1 becomes 2.3, while 1.8
            // at scale 1.5 gives 2.7 and stays. A height given without a usable value keeps the
            // old one, which is raised in the same way. When none is given, the floor is not
            // applied.
            if (read.name_height) m_name_height = *read.name_height * m_scale;
            if (m_name_height < 2.3f) m_name_height = 2.3f;
        }
        // Looked up once the default parts are on, so it may name an object of one of them.
        if (!read.accept) {
            // Three cases: no accept name takes the spine bone, or the root without one; an empty
            // name leaves m_accept alone; a name that matches no active object leaves it alone
            // too.
            engine::SceneObject* spine = find_active("Bip01 Spine1");
            m_accept = spine ? spine : &object();
        } else if (!read.accept->empty()) {
            if (engine::SceneObject* found = find_active(*read.accept)) m_accept = found;
        }
        if (read.speed) m_move_speed = static_cast<float>(*read.speed);
    }
    m_actions = read.actions;
    if (read.attack_end_time) m_attack_end_time = *read.attack_end_time;
    if (read.skill_end_time) m_skill_end_time = *read.skill_end_time;
    // Logged last, since whatever was read before the problem has already been applied above.
    if (!read.problem.empty())
        engine::log_errorf("unit script {}: {}; the rest is not read", path, read.problem);
}

pugi::xml_node unit::catalogue() {
    // Safe to call before the first update(), as it reads the script on demand. Callers must
    // handle an empty node, which stands for no script name, a missing file or a failed parse.
    load_xml();
    if (!m_t_unit) return {};  // no script name: nothing to read, nothing to say
    const pugi::xml_node root = m_t_unit->child("unit");
    if (!root) engine::log("无角色脚本");
    return root;
}

// ---- life ----

namespace {
// named() dereferences every entry, so a model has to leave before it goes away.
engine::RunRegistry<unit> g_units;
}  // namespace

void unit::awake() {
    g_units.join(*this);
}

void unit::start() {
    // Every model is one of the director's units, also before a new game is set up.
    if (unit_director* stage = heroine_neighbours::director.get()) stage->unit_started(*this);
    // A new game is set up by the day manager (InitUnit) once its stage exists.
    if (!engine::prefs().has_key(game_player::kNewGameStageKey)) return;
    // Passing true lets "player_m" take the short set-up; InitUnit() passes false, so there the
    // same object gets the full one.
    set_up(true);
}

void unit::InitUnit() {
    set_up(false);
}

void unit::forget_set_up_on_scene_load() {
    // One listener per model, however often it is set up. The id is kept for on_destroy() to
    // remove it.
    if (m_scene_listener) return;
    m_scene_listener = engine::Engine::current().scenes().add_loaded_listener(
        [self = engine::Ref<unit>(this)](engine::Scene&) {
            // Only the flag is cleared; the set-up itself runs at the next InitUnit() or start().
            if (self) self->m_is_set_up = false;
        });
}

void unit::set_up(bool at_start) {
    const std::string& role = game_player::_instance().role_name;
    // A changed role passes this test even within one room, so switching roles sets her up again.
    if (m_is_set_up && m_set_up_role == role) return;
    m_is_set_up = true;
    m_set_up_role = role;
    forget_set_up_on_scene_load();
    if (m_config.empty()) m_config = object().name();
    const bool small_figure = at_start && object().name() == "player_m";
    if (!small_figure) choose_role();
    cmessage_center::join(this);
    m_terrain_layer = engine::name_to_layer("terrain");

    // Starts hidden and takes the first fade step at once; update() goes on stepping while the two
    // values differ.
    m_alpha = 0;
    m_target_alpha = 1;
    alpha(false);
    // From here the model stays where it is until someone gives it new targets.
    m_start_pos = transform().local_position();
    m_base_scale = transform().local_scale().y;
    // World space, unlike m_start_pos: under an unrotated, unscaled parent at x = 5, a model at
    // local x = 1 starts from 1 but has its target at 6. Left at its default, the target would
    // draw the model to the world origin.
    m_target_pos = transform().position();
    m_target_angle = transform().rotation();

    if (engine::SceneObject* frame = object().find_child("xuankuang")) frame->set_active(false);
    stop_effects();
    off_receive_shadows(object());
    // The small figure ends here, without a role, skin tone or clothes.
    if (small_figure) return;
    apply_skin_tone();
    // Parts are queued and go on in the next frame.
    if (unit_director* stage = heroine_neighbours::director.get()) stage->dressOnAllCloth(*this);
}

void unit::update() {
    move();
    // Runs before load_xml(), so clips queued by a script read in this frame are added in the next
    // one.
    add_default_clips();
    ease_lookat_weight();
    load_xml();
    load_default_parts();
    white();
    // The fade steps until it is done, so she and what she puts on meanwhile end fully shown.
    if (m_alpha != m_target_alpha) alpha(false);
    action_update();
    update_rand_anim();
    if (m_sample_height) sample_height();
}

void unit::late_update() {
    shoe_adjustment();
}

void unit::on_destroy() {
    g_units.leave(*this);
    cmessage_center::leave(this);
    if (m_scene_listener) engine::Engine::current().scenes().remove_loaded_listener(m_scene_listener);
    if (unit_director* stage = heroine_neighbours::director.get()) stage->unit_destroyed(*this);
    // Labels live outside the model, so they would stay behind.
    for (engine::Ref<engine::SceneObject>* label : {&m_show_name, &m_mini_hp_pro})
        if (*label) engine::destroy(label->get());
    // Each reference is tested first, because the scene may have destroyed its object already.
    for (const auto& line : m_attack_line)
        if (line) engine::destroy(line.get());
}

// ---- messages ----

void unit::message(const std::shared_ptr<s_message>& m) {
    const std::string& key = m->m_type;
    // An inactive model ignores requests to put something on, but still takes actions and part
    // removals.
    const bool active = object().active_in_hierarchy();
    if (key == "action") {
        action(m->string_at(0));
    } else if (key == "update_skin_color") {
        m_bIsUpdateSkin = m->string_at(0);
    } else if (key == "item_part") {
        if (!active) return;
        if (const auto item = m->object_at(0).row<s_t_item>())
            change_part(item->res);
        else
            engine::log_error("unit: \"item_part\" without an item row");
    } else if (key == "Autonomy_item_part") {
        if (active) change_part(m->string_at(0));
    } else if (key == "part") {
        // "part" is for the heroine alone, whereas "Autonomy_item_part" dresses any active model
        // that gets the message.
        if (active && object().name() == "girl01") change_part(m->string_at(0));
    } else if (key == "remove_part") {
        remove_part_name(m->string_at(0));
    }
    // "set_skin_color" is known and changes nothing.
}

// ---- the heroine ----

unit* unit::named(const std::string& name) {
    // Hidden models are skipped, so heroine() is null while she is inactive, and callers have to
    // check. Among equal names the first in registry order wins.
    for (unit* u : g_units.members())
        if (u->object().active_in_hierarchy() && u->object().name() == name) return u;
    return nullptr;
}

void unit::set_look(look kind, const std::string& value) {
    // Without a default branch, a kind not listed here changes nothing, and compilers can warn
    // about an enumerator left out.
    switch (kind) {
        case look::lip_gloss:
            setLipGloss(value);
            break;
        case look::eyebrow:
            setEyeBrow(value);
            break;
        case look::eye_shadow:
            setEyeShadow(value);
            break;
        case look::pupils:
            set_mei_tong(value);
            break;
    }
}
