/*
 * Turns slider positions into rotations of the heroine's bones, eyes and body, and turns a
 * finished pose into a code and back. The shared state is m_pose_values: an entry holds a rest
 * rotation (m_base), the player's offset from it (m_add) and slider ranges. load_xml fills the
 * list, find_heroine ties entries to bones, select_entry picks one, and update reads its sliders
 * and writes the result through apply. startEdit stops her own movement before posing, and EndEdit
 * gives it back but keeps the offsets for the next session. Expression weights go to the face
 * separately and are kept in m_expressionBox between sessions.
 */
#include "editors/PoseManager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/game_data.h"
#include "editors/design_code.h"
#include "editors/edit_face.h"
#include "editors/editors_ui.h"
#include "editors/heroine_face.h"
#include "editors/motion_link.h"
#include "editors/pose_code.h"
#include "editors/pose_definition.h"
#include "engine/anim/animation.h"
#include "engine/anim/look_at_ik.h"
#include "engine/files/text_asset.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/sprite.h"
#include "heroine/face.h"
#include "heroine/head_look.h"
#include "heroine/unit.h"

namespace {

// Her skeleton's root and eye bones: what "body" and "eye" turn unless the scene names others.
constexpr const char* kSkeletonRoot = "Bip01";
constexpr const char* kEyeBones[] = {"Bip01 L Eye", "Bip01 R Eye"};

void turn(engine::SceneObject* object, engine::Vec3 angles) {
    if (object) object->transform().set_local_euler_angles(angles);
}

}  // namespace

void PoseManager::describe(engine::Fields& f) {
    f.add("m_xml", &PoseManager::m_xml);
    f.add("m_rootBone", &PoseManager::m_rootBone);
    f.add("m_body", &PoseManager::m_body);
    f.add("m_eyes", &PoseManager::m_eyes);
    f.add("m_expression", &PoseManager::m_expression);
    f.add("m_sliders", &PoseManager::m_sliders);
    f.add("m_eyeSliders", &PoseManager::m_eyeSliders);
    f.add("m_gui", &PoseManager::m_gui);
    f.add("m_select_panel", &PoseManager::m_select_panel);
    f.add("m_turn", &PoseManager::m_turn);
    f.add("m_eyesSilder", &PoseManager::m_eyesSilder);
    f.add("m_bt_back", &PoseManager::m_bt_back);
    f.add("m_expressionPanel", &PoseManager::m_expressionPanel);
    f.add("m_pack_res", &PoseManager::m_pack_res);
    f.add("m_root", &PoseManager::m_root);
    f.add("m_frame", &PoseManager::m_frame);
    f.add("m_defultType", &PoseManager::m_defultType);
    f.add("m_offsetX", &PoseManager::m_offsetX);
}

void PoseManager::describe_methods(engine::Methods& m) {
    m.add("click", &PoseManager::click);
    m.add("select_bone", &PoseManager::select_bone);
    m.add("startEdit", &PoseManager::startEdit);
    m.add("EndEdit", &PoseManager::EndEdit);
    m.add("init", &PoseManager::init);
    m.add("eyeMove", &PoseManager::eyeMove);
    m.add("endHandEdit", &PoseManager::endHandEdit);
    m.add("face_select", &PoseManager::face_select);
}

void PoseManager::awake() {
    (void)claim_instance();
}

// The eye sliders report their changes through callbacks, while the sliders in m_sliders are
// polled by update.
void PoseManager::start() {
    load_xml();
    for (const auto& slider : m_eyeSliders)
        if (engine::UISlider* s = slider.get()) s->change_callbacks.add([this](float) { eyeMove(); });
}

void PoseManager::on_destroy() {
    (void)release_instance();
}

void PoseManager::load_xml() {
    const auto asset = game_data::_instance().GetConfigTextAsset(m_xml);
    if (!asset) {
        engine::log_errorf("pose骨骼数据: no pose definition \"{}\"; the pose editor has no bones", m_xml);
        return;
    }
    // Nothing is replaced until the definition has been read, so a failed load leaves the present
    // tabs and entries as they were.
    auto definition = read_pose_definition(asset->text(), m_xml);
    if (!definition) return;
    m_dicRoot = std::move(definition->tabs);
    m_pose_values = std::move(definition->bones);
    // The selection is an index into the list just replaced, so it cannot carry over. She may not
    // be in the scene yet, hence the ignored result: select_entry, startEdit and importPoseData
    // call find_heroine again.
    m_select = -1;
    (void)find_heroine();
}

// The rig is hidden outside edit mode, and a code may be loaded then: its bones are found hidden too.
engine::Transform* PoseManager::get_bone(const std::string& name) const {
    // A root bone, set by the scene or found by find_heroine, goes before the heroine's own
    // object.
    engine::SceneObject* root = m_rootBone ? m_rootBone.get() : m_girl.get();
    if (!root) return nullptr;
    engine::SceneObject* bone = root->name() == name ? root : root->find_descendant(name);
    return bone ? &bone->transform() : nullptr;
}

// The pointer leads into m_pose_values and is good only until the list grows or is reloaded.
pose_value* PoseManager::entry(const std::string& name) {
    for (auto& value : m_pose_values)
        if (value.m_name == name) return &value;
    return nullptr;
}

editExpression* PoseManager::expression() const {
    return m_expression ? m_expression.get() : heroine_expression();
}

// Can be called repeatedly, since it fills only what is still empty and so keeps what the scene
// has set. The heroine must be found before the rig, which is looked up by her, and both before
// the bones are bound. False means there is neither a heroine nor a root bone to search.
bool PoseManager::find_heroine() {
    if (!m_girl) {
        unit* girl = unit::heroine();
        if (girl) m_girl = girl->object().ref();
    }
    if (!m_rootBone && m_girl)
        if (GirlAnchor* anchor = GirlAnchor::_instance.get())
            if (engine::SceneObject* rig = anchor->rig_for(*m_girl)) m_rootBone = rig->ref();
    if (!m_rootBone && !m_girl) return false;
    bind_file_bones();
    return true;
}

// A bone of the file keeps the file's rest rotation however late it is bound; the body keeps where it
// stands, so its height is an offset from there.
void PoseManager::bind_file_bones() {
    for (auto& value : m_pose_values) {
        // Eye and body entries stay unbound, because apply reaches them through m_eyes and m_body.
        // Code that tests bound() therefore passes them over unless it names them.
        if (value.bound() || value.m_name == pose_value::kEye || value.m_name == pose_value::kBody) continue;
        if (engine::Transform* bone = get_bone(value.m_name))
            value.m_obj = engine::Ref<engine::Transform>(bone);
    }
    if (!m_body)
        if (engine::Transform* root = get_bone(kSkeletonRoot)) m_body = root->object().ref();
    // The rest position is read once, before apply moves the body. Read again later it would take
    // in the offset: with rest height 1.0 and offset 0.2 the body stands at 1.2, and a second
    // reading would raise it to 1.4.
    if (m_body && !m_body_rest_known) {
        m_body_rest = m_body->transform().local_position();
        m_body_rest_known = true;
    }
    if (m_eyes.empty())
        for (const char* eye : kEyeBones)
            if (engine::Transform* bone = get_bone(eye)) m_eyes.push_back(bone->object().ref());
}

// Writes rest plus offset as an absolute rotation, so repeating it adds nothing: a base of 10 and
// an offset of 25 give 35 on every frame.
void PoseManager::apply(const pose_value& value, engine::Vec3 add) {
    const engine::Vec3 angles = value.m_base + add;
    if (value.m_name == pose_value::kEye) {
        for (const auto& eye : m_eyes) turn(eye.get(), angles);
    } else if (value.m_name == pose_value::kBody) {
        turn(m_body.get(), angles);
        if (m_body) m_body->transform().set_local_position(m_body_rest + value.m_pos);
    } else if (value.bound()) {
        value.m_obj->set_local_euler_angles(angles);
    }
}

bool PoseManager::select_entry(const std::string& name) {
    find_heroine();
    engine::Transform* bone = get_bone(name);
    pose_value* value = entry(name);
    const bool special = name == pose_value::kEye || name == pose_value::kBody;
    // The eye and body entries stand for no single bone, so they can be selected without one as
    // long as the list has them.
    if (!bone && !(special && value)) {
        engine::log_warningf("pose editor: she has no bone \"{}\"", name);
        return false;
    }
    // A bone missing from the definition gets an entry of its own, with three ranges between 180
    // and -180 for x, y and z.
    if (!value) {
        pose_value fresh;
        fresh.m_name = name;
        fresh.m_range_name = "xyz";
        fresh.m_range.assign(3, pose_range(180, -180, 0.5f));
        m_pose_values.push_back(std::move(fresh));
        // Taken again from the list, because fresh was moved from and push_back may have moved the
        // entries.
        value = &m_pose_values.back();
    }
    // find_heroine has already bound listed entries whose bones exist, so this serves the entry
    // just made. The bone's present rotation becomes its rest, to which EndEdit returns it.
    if (!value->bound() && bone && !special) {
        value->m_obj = engine::Ref<engine::Transform>(bone);
        value->m_base = bone->local_euler_angles();
        value->m_add = engine::Vec3(0.0f);
        value->reset();
    }
    // Kept as an index, which stays right when a later push_back moves the entries.
    m_select = int(value - m_pose_values.data());
    return true;
}

// The label sits under the slider's parent; range 0 at 12.5 reads "v0:12.50".
void PoseManager::show_slider_value(engine::UISlider& slider, std::size_t range, float value) {
    engine::SceneObject* holder = slider.object().parent();
    editors_ui::set_label(holder, "name", fmt::format("v{}:{:.2f}", range, value));
}

// Each slider's position into its range, its value into the part of the entry its letter names.
void PoseManager::read_sliders(pose_value& value, const std::vector<engine::Ref<engine::UISlider>>& sliders,
                               float (*to_value)(const pose_range&, float)) {
    // Sliders and ranges are paired by position and the shorter list ends the loop, but the slider
    // object's name decides which part is written. "w" sets the height, which apply uses for the
    // body alone.
    for (std::size_t i = 0; i < value.m_range.size() && i < sliders.size(); ++i) {
        engine::UISlider* slider = sliders[i].get();
        if (!slider) continue;
        pose_range& range = value.m_range[i];
        const float s = slider->value();
        const float v = to_value(range, s);
        // The raw slider position is kept in the range beside the value worked out from it.
        range.z = s;
        const std::string& letter = slider->object().name();
        if (letter == "x") value.m_add.x = v;
        if (letter == "y") value.m_add.y = v;
        if (letter == "z") value.m_add.z = v;
        if (letter == "w") value.m_pos.y = v;
        show_slider_value(*slider, i, v);
    }
    apply(value, value.m_add);
}

// Runs on each frame of an edit, so the sliders overwrite whatever else was put into the selected
// entry's offset.
void PoseManager::update() {
    pose_value* value = m_bIsEdit ? selected() : nullptr;
    if (!value) return;
    read_sliders(*value, m_sliders, &pose_slider::bone_value);
    if (value->m_name != pose_value::kEye && value->m_name != pose_value::kBody) m_show = value->m_add;
}

// Works on the eye entry whatever is selected, with the eyes' own conversion from slider position
// to angle.
void PoseManager::eyeMove() {
    if (pose_value* value = entry(pose_value::kEye))
        read_sliders(*value, m_eyeSliders, &pose_slider::eye_value);
}

// Clips, look-at and face would go on driving her while the player poses her, so they are switched
// together.
void PoseManager::set_heroine_animated(bool animated) {
    engine::SceneObject* girl = m_girl.get();
    if (!girl) return;
    if (auto* clips = girl->get_component<engine::Animation>()) clips->set_enabled(animated);
    if (auto* ik = girl->get_component<engine::LookAtIK>()) ik->set_enabled(animated);
    if (auto* look = girl->get_component<head_look>()) look->set_enabled(animated);
    if (unit* model = girl->get_component<unit>())
        if (face* f = model->m_girl_face.get()) f->set_enabled(animated);
}

void PoseManager::startEdit() {
    find_heroine();
    set_heroine_animated(false);
    GirlAnchor::show_rig(true);
    // Offsets survive EndEdit, so the pose left last time, or one imported meanwhile, comes back
    // here. Expressions without a kept weight are left alone.
    for (const auto& value : m_pose_values) apply(value, value.m_add);
    if (editExpression* faces = expression())
        for (const auto& [tab, entries] : m_dicRoot)
            for (const auto& e : entries)
                if (const auto kept = m_expressionBox.find(e.m_index); kept != m_expressionBox.end())
                    faces->setPoseExpression(e.m_index, kept->second);
    m_bIsEdit = true;
}

void PoseManager::EndEdit() {
    set_heroine_animated(true);
    GirlAnchor::show_rig(false);
    for (const auto& value : m_pose_values)
        if (value.bound()) value.m_obj->set_local_euler_angles(value.m_base);
    if (engine::SceneObject* body = m_body.get()) {
        body->transform().set_local_euler_angles(engine::Vec3(0.0f));
        body->transform().set_local_position(m_body_rest);
    }
    if (editExpression* faces = expression())
        for (const auto& [tab, entries] : m_dicRoot)
            for (const auto& e : entries) {
                // The weight must be read before the next line clears it, or the next startEdit
                // would restore 0.
                m_expressionBox[e.m_index] = faces->getPoseExpression(e.m_index);
                faces->setPoseExpression(e.m_index, 0);
            }
    m_bIsEdit = false;
}

void PoseManager::init() {
    for (auto& value : m_pose_values) {
        const bool special = value.m_name == pose_value::kEye || value.m_name == pose_value::kBody;
        if (special || value.bound()) {
            // apply takes the height from the entry it is given, so a copy without one puts the
            // body back at its rest position.
            pose_value rest = value;
            rest.m_pos = engine::Vec3(0.0f);
            apply(rest, engine::Vec3(0.0f));
        } else {
            engine::logf("Null part Name Is {}", value.m_name);
        }
        value.m_add = engine::Vec3(0.0f);
        value.reset();
    }
    if (editExpression* faces = expression())
        for (const auto& [tab, entries] : m_dicRoot)
            for (const auto& e : entries) faces->setPoseExpression(e.m_index, 0);
}

namespace {

// An angle in degrees brought within -180..180.
float half_turn(float degrees) {
    // fmod keeps the sign of its input, so negative results need one more turn: 350 gives 170 and
    // then -10, while -190 gives -10, 350 and then 170. Exactly 180 comes out as -180.
    const float a = std::fmod(degrees + 180.0f, 360.0f);
    return (a < 0 ? a + 360.0f : a) - 180.0f;
}

}  // namespace

// Takes the offsets from the bones as they stand now. The difference can be almost a full turn for
// a small movement: base 10 and a reading of 350 give 340, which is stored as -20.
void PoseManager::hold_rig_pose() {
    for (auto& value : m_pose_values) {
        if (!value.bound()) continue;
        const engine::Vec3 now = value.m_obj->local_euler_angles() - value.m_base;
        value.m_add = {half_turn(now.x), half_turn(now.y), half_turn(now.z)};
        value.refresh();
    }
}

// Offsets and weights of zero are left out, and importPoseData reads a missing name as zero.
// Weights come from the face itself, where EndEdit sets them to 0, so the code has to be made
// during the edit to contain them.
std::string PoseManager::getPoseData() {
    std::vector<pose_code::bone_offset> bones;
    for (const auto& value : m_pose_values)
        if (value.bound() && value.m_add != engine::Vec3(0.0f)) bones.push_back({value.m_name, value.m_add});
    std::vector<pose_code::expression_weight> weights;
    if (editExpression* faces = expression())
        for (const auto& [tab, entries] : m_dicRoot)
            for (const auto& e : entries)
                if (const float w = faces->getPoseExpression(e.m_index); w != 0)
                    weights.push_back({e.m_name, w});
    return design_code::make(pose_code::content(bones, weights));
}

bool PoseManager::importPoseData(const std::string& code) {
    const auto content = design_code::read_or_prompt(code);
    if (!content) return false;
    std::vector<std::string> bone_names, expression_names;
    for (const auto& value : m_pose_values) bone_names.push_back(value.m_name);
    for (const auto& [tab, entries] : m_dicRoot)
        for (const auto& e : entries) expression_names.push_back(e.m_name);
    // The pose is read against the names known here, and nothing on her changes until the whole
    // code has been accepted.
    const auto pose = pose_code::read(*content, bone_names, expression_names);
    if (!pose) {
        editors_ui::prompt(design_code::kDamagedPrompt);
        return false;
    }
    find_heroine();
    for (auto& value : m_pose_values) {
        if (const auto offset = pose->bones.find(value.m_name); offset != pose->bones.end()) {
            value.m_add = offset->second;
            apply(value, value.m_add);
            value.refresh();
        } else {
            apply(value, engine::Vec3(0.0f));
            value.m_add = engine::Vec3(0.0f);
            value.reset();
        }
    }
    // With an entry still selected, the next update would write the old slider positions over the
    // imported offset.
    m_select = -1;
    editExpression* faces = expression();
    for (const auto& [tab, entries] : m_dicRoot)
        for (const auto& e : entries) {
            const auto weight = pose->weights.find(e.m_name);
            const float w = weight == pose->weights.end() ? 0.0f : weight->second;
            if (faces) faces->setPoseExpression(e.m_index, w);
            // Kept even when there is no face to set, so that startEdit can apply the weight
            // later.
            m_expressionBox[e.m_index] = w;
        }
    return true;
}
