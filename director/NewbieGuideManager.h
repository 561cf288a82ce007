#pragma once
// NewbieGuideManager: the tutorial overlay. It dims the screen with a mask, lifts chosen buttons from
// its holding layer (under the mask) onto its highlight layer (over it), points at them with a hand
// and lays the invisible "EventButton" over the spot the player must tap; the tap posts the step's
// key and plays the next part of the tutorial script. Every step is a bus message the tutorial
// script posts through the director; the story's "Add_NewBieGuide_GUI" makes the overlay from
// "ui/UIPrefab/NewbieGuide" and "Remove_NewBieGuide_GUI" takes it away.
//
// Templates are built-in resources under "ui/UIPrefab/"; copies carry the template's name followed by
// "(Clone)", so look-ups on a layer try both names. The hand is "ui/UIPrefab/hend" ("hend(Clone)").
// Delays are tasks on the overlay, so removing it drops them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

class NewbieGuideManager : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "NewbieGuideManager";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_Mask;       // the dark mask, triggers "ShowMask" and "HideMask"
    engine::Ref<engine::SceneObject> m_Highlight;  // over the mask: shown and tappable
    engine::Ref<engine::SceneObject> m_Hide;       // under the mask: buttons waiting to be lifted
    engine::Ref<engine::SceneObject> m_SpeakBox;   // hidden after each completed tap
    engine::Ref<engine::SceneObject> m_Speak;
    engine::Ref<engine::SceneObject> m_EventButton;
    std::string NextFunctionName;  // posted on the next tap; "0" or empty: nothing
    std::string NextScriptName;    // played on the next tap

    static constexpr const char* kTemplateFolder = "ui/UIPrefab/";
    static constexpr const char* kHand = "hend";

    // The event button's handler: a tap on "EventButton" performs the step.
    void click(engine::SceneObject* clicked);
    void ClickNewbieGuideButton();
    void HideNewbieGuideMask();
    // The first of: the holding layer's "<name>(Clone)", its "<name>", the highlight layer's
    // "<name>(Clone)", its "<name>"; null when none.
    [[nodiscard]] engine::SceneObject* FindUIButton(std::string_view name) const;
    // Loads "ui/UIPrefab/<name>" without blocking and puts a copy on the highlight layer.
    engine::Task OpenUI(std::string name);

    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    void show_mask();
    void load_button(const std::vector<std::string>& args);
    void load_highlight_button(const std::vector<std::string>& args);
    void point_at(const std::vector<std::string>& args, bool at_target);
    void remove_all();
    void remove_hand();
    void highlight(const std::vector<std::string>& args);
    void hide_button(const std::string& name);
    void click_action(const std::vector<std::string>& args);
    void add_shop_item(const std::vector<std::string>& args);
    void open_buy_dialog(const std::vector<std::string>& args);
    void pay_item(const std::vector<std::string>& args);
    void show_main_gui();
    engine::TaskId after(float seconds, std::function<void()> action);

    engine::TaskId m_mask_hiding = 0;
};
