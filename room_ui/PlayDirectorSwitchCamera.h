#pragma once
// PlayDirectorSwitchCamera: the story camera set. Its direct children are the scene's fixed cameras
// (each with its camera on a child "Camera"); story scripts and the scene-camera panel switch them by
// name over the bus, and each switch makes the chosen camera the photo camera. It can also move the
// player object under a camera and give the character on it a place and a heading to go to.
//
// Bus: "Switching_Scene_Camera" [name], "Switching_Player_Camera" [name, "x,y,z", "x,y,z"],
// "Open_Chapter_Camera".

#include <memory>
#include <vector>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

class PlayDirectorSwitchCamera : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "PlayDirectorSwitchCamera";
    static void describe(engine::Fields& f);

    std::vector<engine::Ref<engine::SceneObject>> m_Cameras;  // the direct children, in child order
    engine::Ref<engine::SceneObject> m_player;                // carries the character model

    // Every camera of the set off; the room's own camera is the photo camera again.
    void back_to_room_camera();
    // Every camera of the set off and the one of that name on; false when none has the name.
    bool switch_to(std::string_view name);

    void awake() override;
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;

  private:
    void all_off();
    void switch_player(const s_message& request);
};
