#pragma once
// PoseManager: the pose editor. Its model (PoseManager.cpp) holds the editable bones and expression
// sliders of the pose definition file, turns the bones from the value sliders each frame while edit
// mode is on, and enters, leaves and clears edit mode; it also makes and reads pose codes. Its panels
// (PoseManager_panels.cpp) are the bone selection with its hand sub-panels, the value and eye sliders
// and the expression tabs.
//
// The heroine is loaded after the editor starts, so her bones are bound the first time she is needed:
// bones are looked up under m_rootBone when the scene sets one, else under her; the entry "body" turns
// her skeleton root "Bip01" and the entry "eye" her eye bones unless the scene names others.

#include <map>
#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "editors/pose_value.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class Transform;
class UISlider;
class UISprite;
}  // namespace engine
class editExpression;

class PoseManager : public engine::Behaviour,
                    public scene_singleton<PoseManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "PoseManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    // ---- model ----
    std::string m_xml = "config/pose_bones";  // the pose definition file
    engine::Ref<engine::SceneObject> m_rootBone;
    engine::Ref<engine::SceneObject> m_body;
    std::vector<engine::Ref<engine::SceneObject>> m_eyes;
    engine::Ref<engine::SceneObject> m_girl;
    engine::Ref<editExpression> m_expression;  // her face's weights; the heroine's when not set
    std::vector<pose_value> m_pose_values;     // in insertion order, each name once
    std::map<int, std::vector<Pose_Expression>> m_dicRoot;
    std::map<int, float> m_expressionBox;  // weights kept while edit mode is off
    int m_select = -1;                     // the entry being edited, -1 for none
    bool m_bIsEdit = false;
    std::vector<engine::Ref<engine::UISlider>> m_sliders;
    std::vector<engine::Ref<engine::UISlider>> m_eyeSliders;
    engine::Vec3 m_show{0.0f};

    void load_xml();
    // The first object of that name under the bone root (the rig, else her), the root included.
    [[nodiscard]] engine::Transform* get_bone(const std::string& name) const;
    void startEdit();
    void EndEdit();
    // Clears the pose: rest rotations, sliders at rest, every weight 0.
    void init();
    // Takes the turns the rig's bones hold now (as a recorded stream left them) as the entries'
    // offsets, so the pose saved is the one she shows.
    void hold_rig_pose();
    void eyeMove();
    [[nodiscard]] pose_value* entry(const std::string& name);
    [[nodiscard]] pose_value* selected() {
        return m_select >= 0 ? &m_pose_values[std::size_t(m_select)] : nullptr;
    }
    // Binds the bone of that name and makes its entry the selection (one of x, y, z over -180..180
    // when the file does not list it); false when she has no such bone.
    bool select_entry(const std::string& name);

    // The pose design code of the current pose (bone offsets and non-zero weights).
    [[nodiscard]] std::string getPoseData();
    // Applies a pose code; false, with the damaged-code prompt and nothing changed, when the code is
    // not a design or a member the editor knows has the wrong form.
    bool importPoseData(const std::string& code);

    // ---- panels ----
    engine::Ref<engine::SceneObject> m_gui;  // children "edit_value" and "select_panel"
    engine::Ref<engine::SceneObject> m_select_panel;
    engine::Ref<engine::SceneObject> m_turn;
    engine::Ref<engine::SceneObject> m_eyesSilder;
    engine::Ref<engine::SceneObject> m_bt_back;
    engine::Ref<engine::SceneObject> m_expressionPanel;
    engine::Ref<engine::SceneObject> m_pack_res;  // an expression row: label "name", slider "slider"
    engine::Ref<engine::SceneObject> m_root;
    engine::Ref<engine::UISprite> m_frame;
    engine::Ref<engine::SceneObject> m_defultType;
    engine::Ref<engine::SceneObject> m_selectedType;
    int m_type = 1;
    float m_offsetX = 90;
    engine::Color m_gray{168 / 255.0f, 169 / 255.0f, 171 / 255.0f, 1};
    bool m_bisEditHand = false;
    std::string m_sEditTargetName;

    void click(engine::SceneObject* button);
    void select_bone(engine::SceneObject* button);
    void endHandEdit();
    void openEditPanel();
    void closeEditPanel();
    void openExpressionPanel();
    void closeExpressionPanel();
    void initExpression();
    void show_type(int type);
    void face_select(engine::SceneObject* tab);
    void normal(engine::SceneObject* tab);

    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

  private:
    // Finds the heroine and binds what is still unbound; true when she is there.
    bool find_heroine();
    void bind_file_bones();
    [[nodiscard]] editExpression* expression() const;
    // Turns an entry's objects to its rest rotation plus `add` (the body also to its height).
    void apply(const pose_value& value, engine::Vec3 add);
    void set_up_sliders(const pose_value& value);
    void show_slider_value(engine::UISlider& slider, std::size_t range, float value);
    void read_sliders(pose_value& value, const std::vector<engine::Ref<engine::UISlider>>& sliders,
                      float (*to_value)(const pose_range&, float));
    void set_heroine_animated(bool animated);

    engine::Vec3 m_body_rest{0.0f};  // where the body stands at rest; its height is added to it
    bool m_body_rest_known = false;
};
