#pragma once
// unit: the component on a character model's root object. The heroine is the model "girl01"; the
// small figures "mm" and "player_m" are models too. It ties together the model's unit script
// (unit_script.h), the parts it wears (unit_parts.cpp), its looks (unit_looks.cpp) and its life and bus
// messages (unit.cpp).
//
// The objects a model is made of (bones, heads, eyes, hair, effect objects, collider objects, shoe
// bones, the breast springs) are content: the model's template sets these fields, the code sets none
// of them. Object lookups on the model see its active objects only, the root included, and names
// compare exactly.
//
// Per frame, in this order: glide and turn, add the listed clips, ease the look-at head weight, read the
// script when it is not read yet, put on the queued parts, count the flash down, step the fade, run
// the action steps, mix in random idle clips, keep to the ground; after all updates the shoe
// adjustment.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "core/IMessage.h"
#include "core/core_neighbours.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "heroine/s_action.h"
#include "heroine/s_part.h"
#include "springs/bone_math.h"

namespace engine {
class Animation;
class Material;
class SceneObject;
class SphereCollider;
class TextAsset;
class Texture;
class Transform;
}  // namespace engine
class SmoothColliderClass;
class SwayBone;
class face;
class unit;

class unit : public engine::Behaviour, public IMessage, public core_heroine_looks {
  public:
    static constexpr const char* component_type_name = "unit";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    unit();
    ~unit() override;

    // ---- the unit script (unit.cpp) ----
    std::string m_config;  // the script's name; the object's name when empty at set-up
    std::shared_ptr<engine::TextAsset> m_xml_asset;
    std::vector<s_action_set> m_actions;
    std::vector<std::string> m_default_parts;  // part names waiting to be put on
    std::vector<std::string> m_default_clips;  // clip paths waiting to be added
    float m_name_height = 1;
    engine::Ref<engine::SceneObject> m_accept;
    float m_move_speed = 2;
    float m_attack_end_time = 0;
    float m_skill_end_time = 0;
    float m_scale = 1;  // size factor of the model's effects and name label

    // Reads the script once: later calls do nothing, whether the first found it or not.
    void load_xml();
    // The parsed script; null until load_xml ran (an empty document when it found none).
    [[nodiscard]] const pugi::xml_document* script() const { return m_t_unit.get(); }

    // ---- parts and clothing (unit_parts.cpp) ----
    std::vector<s_part> m_parts;                            // worn pieces, in the order they were put on
    std::vector<engine::Ref<engine::SceneObject>> m_hairs;  // built-in hair of the role
    std::vector<engine::Ref<engine::SceneObject>> m_joint_colliders;     // carry the chains' sphere colliders
    std::vector<engine::Ref<engine::SphereCollider>> m_cloth_colliders;  // consecutive pairs
    std::vector<engine::Ref<engine::SceneObject>> m_bone_object;         // hung on bones by story commands
    std::vector<engine::Ref<engine::SceneObject>> m_effect_objects;
    std::vector<engine::Ref<engine::SceneObject>> m_shoe_add_bones;  // pelvis, feet, toes
    float m_shoe_add_height = 0;
    float m_shoe_add_rot0 = 0;
    float m_shoe_add_rot1 = 0;
    float m_shoe_add_scale = 0;
    // What the shoe adjustment added to each shoe bone's pose, so it never piles up.
    struct shoe_pose {
        bones::BasicPoseOffset<engine::Vec3> position, scale;
        bones::PoseOffset rotation;
    };
    std::array<shoe_pose, 5> m_shoe_poses;

    // Puts on every piece of the script's parts of that name (`level` is not used).
    void change_part(const std::string& name, int level = 0);
    void change_skin_part(const std::string& type, const std::string& part, const std::string& pack,
                          const std::string& bone_root_name);
    void change_static_part(const std::string& type, const std::string& pack, const std::string& bone_name);
    // Copies the bones under `bone_root` (of a part's template) that the model lacks, recording them in
    // `part`; chains and sway bones in the copies get the model's colliders.
    void add_part_bone(const engine::SceneObject& bone_root, s_part& part);
    // Gives every chain under `obj` the model's joint colliders as well.
    void add_part_coll(engine::SceneObject& obj);
    // Takes off what the model put on for that slot: its pieces and the bones they brought.
    void remove_part(const std::string& type);
    // Takes off the slots of every piece of the script's parts of that name.
    void remove_part_name(const std::string& name);
    void add_default_parts(const std::string& part) { m_default_parts.push_back(part); }
    void load_default_parts();
    void clear_default_parts() { m_default_parts.clear(); }
    // "accept" gives the accept point; else the first active object of that name, the root included.
    [[nodiscard]] engine::SceneObject* get_bone(std::string_view bone_name) const;
    [[nodiscard]] engine::Vec3 get_accept_pos() const;
    void add_bone_object(engine::SceneObject& obj) { m_bone_object.emplace_back(&obj); }
    void clear_bone_object();
    [[nodiscard]] engine::SceneObject* get_effect_object(std::string_view name) const;
    void show_effect_object(std::string_view name, bool show);
    void remove_effect(std::string_view name);
    // The item worn in dress slot 5.
    void ReplaceClothing();
    void ChangeTarotClothing() { change_part("ACC12"); }
    // Lifts and tips the shoe bones on the animated pose (after all updates, while a clip plays).
    void shoe_adjustment();

    // ---- actions, clips and movement (unit_actions.cpp) ----
    std::string m_play_anim;  // the base clip last started by play_anim
    float m_play_speed = 1;
    std::vector<std::string> m_random_anims;  // idle clips mixed in at random; one may stand twice
    float m_rand_anim_time = 5;               // seconds to the next idle clip
    std::string m_action_name = "ready";      // the last requested action; it stays after the set ends
    int m_action_set = -1;                    // index in m_actions of the running set; -1 when none runs
    int m_action_pos = 0;                     // next step of the running set
    float m_action_time = 0;                  // the running set's clock
    std::vector<engine::Ref<engine::Transform>> m_target_unit;  // targets for the next stepped set
    engine::Vec3 m_start_pos{0.0f};           // local position at set-up: where walk-up points start from
    engine::Vec3 m_target_pos{0.0f};          // world position the model glides to
    engine::Quat m_target_angle{0, 0, 0, 0};  // world rotation it turns to; the zero quaternion: none
    bool m_sample_height = false;             // keep to the ground
    engine::Ref<engine::SceneObject> m_root_bone;
    int m_terrain_layer = -1;
    bool m_is_set_up = false;   // set up in this room entry ...
    std::string m_set_up_role;  // ... for this role
    std::uint64_t m_scene_listener = 0;
    float m_lookat_weight = 1;  // wanted look-at head weight (the solver gets 0.9 of it)

    // Adds the default clip of the "anim" bundle's template `res` under its short name (the text
    // after the last "/"), unless the model has a clip of that name.
    void add_anim_clip(const std::string& res);
    // Cross-fades to a clip over `fade` seconds (at least 0.25) at `speed`: mode 2 now, mode 0 once
    // the clips playing now complete. It becomes the base clip and ends the random idle clips.
    void play_anim(const std::string& name, float speed, float fade, int mode);
    void add_rand_anim(const std::string& anim);
    // Starts an action set of that name (a weighted pick among the sets so named) unless it is the
    // name asked for last; the fire time of its last step, 0 when nothing started.
    float action(const std::string& name);
    [[nodiscard]] bool has_atcion(const std::string& name) const;
    // The set whose steps run now; null when none does.
    [[nodiscard]] const s_action_set* running_set() const;
    // A stepped set turns to its next target; false when none is left (it skips to its end steps).
    bool step_target();
    // Glides toward the point short of `target` by half the two models' depths.
    void target_unit(engine::Vec3 target, float bound);
    // Faces the point at once, turning about the vertical axis.
    void lookat(engine::Vec3 pos);
    // The size of the selection frame's renderer bounds; (2, 2, 2) without one.
    [[nodiscard]] engine::Vec3 get_bound() const;
    // Puts the model on the terrain, or on what a ray down on the layer "terrain" hits (else 0).
    void sample_height();
    // Removes the clip named by the last segment of `res`, when the model holds it.
    void RemoveAnimlip(const std::string& res);
    // Walks up to one of m_target_unit's models: the only one, else the last standing in front of her
    // (world x within -1..1); with none in front, toward the first one's line ahead of her.
    void target();
    [[nodiscard]] bool is_move() const;  // away from m_start_pos
    [[nodiscard]] bool is_self() const { return true; }
    void stop() {}
    [[nodiscard]] static float unit_dis(engine::Vec3 pos_0, engine::Vec3 pos_1);
    engine::Ref<engine::SceneObject> m_spell_target;  // the model `target` walked up to

    // ---- makeup, eyes and body (unit_looks.cpp) ----
    // Each role's lists, set by the template; set-up copies the current role's into the working ones.
    // Textures and materials are given by resource path and found by their own names.
    std::vector<std::string> m_mirel_eyebrowMaterials, m_varra_eyebrowMaterials;
    std::vector<std::string> m_mirel_eyeShadow, m_varra_eyeShadow;
    std::vector<std::string> m_mirel_LipGlossMaterials, m_varra_LipGlossMaterials;
    std::vector<std::string> m_mirel_eye_materials, m_varra_eye_materials;
    std::vector<engine::Ref<engine::SceneObject>> m_mirel_eyes, m_varra_eyes;
    engine::Ref<engine::SceneObject> m_mirel_head, m_varra_head;
    engine::Ref<engine::SceneObject> m_mirel_face_editor_head, m_varra_face_editor_head;
    engine::Ref<engine::SceneObject> m_mirel_face, m_varra_face;
    // Each role's face-editor object, which carries her face component; set-up takes the role's.
    engine::Ref<engine::SceneObject> m_mirel_face_editor_obj, m_varra_face_editor_obj;
    // The role's face: story commands, items and pages reach speech, expressions and voice through it.
    engine::Ref<face> m_girl_face;
    std::vector<engine::Ref<engine::SceneObject>> m_mirel_hairs, m_varra_hairs;

    std::vector<std::shared_ptr<engine::Texture>> m_eyebrowMaterials;
    std::vector<std::shared_ptr<engine::Texture>> m_eyeShadow;
    std::vector<std::shared_ptr<engine::Texture>> m_LipGlossMaterials;
    std::vector<std::shared_ptr<engine::Material>> m_eye_materials;
    std::vector<engine::Ref<engine::SceneObject>> m_eyes;
    engine::Ref<engine::SceneObject> m_girl01head;             // its skinned material takes the makeup
    engine::Ref<engine::SceneObject> m_gril_face_editor_head;  // its materials take the skin tone

    int m_breast_level = 3;
    engine::Ref<SwayBone> m_l_breast_bone, m_r_breast_bone;
    float m_alpha = 0;  // fade: 0 hidden, 1 shown
    float m_target_alpha = 1;
    float m_base_scale = 1;  // the model's local scale y at set-up
    float m_while = 0;       // flash time left

    void setEyeBrow(const std::string& name);
    void setEyeShadow(const std::string& name);
    void setLipGloss(const std::string& name);
    [[nodiscard]] std::shared_ptr<engine::Material> get_eye_mat(const std::string& mat) const;
    void set_mei_tong(const std::string& mat);
    [[nodiscard]] int get_breast_level() const { return m_breast_level; }
    void set_breast_level(int level);
    // One step of the fade toward m_target_alpha; `scale` also shrinks the model with it.
    void alpha(bool scale);
    void white();
    void set_back_color(float back, engine::Color c);
    // Switches shadow receiving off on every renderer below `t`.
    static void off_receive_shadows(engine::SceneObject& t);
    // Tints the built-in hair of the role; `color` is "r,g,b" in 0..255 (an item's colour value).
    void set_hair_color(const std::string& color, int now);
    void set_hair_color(engine::SceneObject& obj, engine::Color color);
    // "_Tex_Power" of the skin-tone head materials from the player's stored "skin_color".
    void apply_skin_tone();

    // ---- life and messages (unit.cpp) ----
    // Labels over the model, set by the scene; they go with it.
    engine::Ref<engine::SceneObject> m_show_name;
    engine::Ref<engine::SceneObject> m_mini_hp_pro;
    std::vector<engine::Ref<engine::SceneObject>> m_attack_line;
    std::string m_bIsUpdateSkin;  // the last "update_skin_color" text; kept, nothing reads it

    // The set-up the day manager gives the heroine when the game starts. A model is set up once per
    // room entry and role: a second call for the role she is set up for changes nothing, so the room
    // bringing her in and the day starting do not fade her out and dress her twice.
    void InitUnit();
    // Every woken model is listed, so the heroine is found without a search.
    void awake() override;
    void start() override;
    void update() override;
    void late_update() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

    // The live model whose object has that name, or null; the heroine is "girl01".
    [[nodiscard]] static unit* named(const std::string& name);
    [[nodiscard]] static unit* heroine() { return named("girl01"); }
    // What the hub puts on her (core/core_neighbours.h): the hair colour of an item's colour text, and a
    // makeup texture or pupil material.
    void set_hair_colour(const std::string& colour) override { set_hair_color(colour, 1); }
    void set_look(look kind, const std::string& value) override;

  private:
    void set_up(bool at_start);
    // A scene loaded: the kept heroine is set up again in the room she enters.
    void forget_set_up_on_scene_load();
    // The per-frame players of unit_actions.cpp.
    void move();
    void add_default_clips();
    void ease_lookat_weight();
    void action_update();
    void update_rand_anim();
    // A clip plays that is neither the base clip nor one of the idle clips.
    [[nodiscard]] bool plays_other_than_idles(const engine::Animation& clips) const;
    void run_step(const s_action& step);
    // Effect objects stop: trails stop emitting, the others are hidden.
    void stop_effects();
    void choose_role();
    // The working list's texture of that name; logged when missing.
    void set_makeup(const std::vector<std::shared_ptr<engine::Texture>>& list, const std::string& name,
                    const char* property);
    struct bone_index;
    void add_part_bone(const engine::SceneObject& bone_root, s_part& part, bone_index& bones);
    // The first active object of that name, the root included.
    [[nodiscard]] engine::SceneObject* find_active(std::string_view name) const;
    // The model's active objects, the root included, in hierarchy order.
    [[nodiscard]] std::vector<engine::SceneObject*> active_objects() const;
    // Every SmoothColliderClass of the joint-collider objects, objects in list order.
    [[nodiscard]] std::vector<engine::Ref<SmoothColliderClass>> joint_collider_list() const;
    // The script's root element `unit`, read first when needed; empty (logged) when there is none.
    [[nodiscard]] pugi::xml_node catalogue();

    std::unique_ptr<pugi::xml_document> m_t_unit;  // set once, never cleared
};
