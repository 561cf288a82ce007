#pragma once
// The room widget tests' fixture: the room scene "roomyj" loaded from its file and running, with
// helpers to post bus messages, press its buttons and listen to what reaches the bus.

#include <memory>
#include <string>
#include <vector>

#include "core/cmessage_center.h"
#include "core/core_components.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_test_fixture.h"
#include "extras/extras_components.h"
#include "room_ui/room_ui_components.h"
#include "services/services_components.h"
#include "services/standins/standin_settings.h"

namespace room_ui::testing {

// Writes down the key of every message the bus delivers.
struct BusListener : engine::Behaviour, IMessage {
    std::vector<std::shared_ptr<s_message>> heard;
    void start() override { cmessage_center::join(this); }
    void message(const std::shared_ptr<s_message>& m) override { heard.push_back(m); }
    [[nodiscard]] std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& m : heard) out.push_back(m->m_type);
        return out;
    }
};

class RoomSceneTest : public engine::testing::UITest {
  protected:
    void SetUp() override {
        engine::register_scene_components();
        engine::register_ui_components();
        engine::register_tween_components();
        register_core_components();
        register_room_ui_components();
        register_extras_components();    // the mini-game panel the room carries hides itself
        register_services_components();  // the room's ad controller and its providers
        // Short videos that play to the end; a test that wants another outcome sets it.
        standins::current_settings().ads = standins::ad_outcome::completed;
        standins::current_settings().ad_seconds = 0.4f;
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
        ASSERT_TRUE(engine::load_scene("roomyj"));
        step();  // the scene change
        step();  // starts: the bus joins its listeners
        listener = &make_object("listener").add_component<BusListener>();
        step();
    }

    // Posts and runs the frame that delivers it.
    void post(std::shared_ptr<s_message> m) {
        cmessage_center::post(std::move(m));
        step();
    }
    static std::shared_ptr<s_message> msg(std::string key, std::vector<std::string> strings = {},
                                          std::vector<message_object> objects = {}) {
        auto m = std::make_shared<s_message>(std::move(key));
        m->m_string = std::move(strings);
        m->m_object = std::move(objects);
        return m;
    }
    // Presses the button at the path and runs the frame that delivers what it posted.
    void press(std::string_view path) {
        engine::SceneObject* button = find_any(path);
        ASSERT_NE(button, nullptr) << path;
        button->get_component<engine::UIButton>()->click();
        step();
    }
    std::string text(std::string_view path) {
        engine::SceneObject* o = find_any(path);
        auto* label = o ? o->get_component<engine::UILabel>() : nullptr;
        return label ? label->text() : "<no label at " + std::string(path) + ">";
    }
    // Any object by path from a root of the scene, active or not.
    static engine::SceneObject* find_any(std::string_view path) {
        const std::size_t slash = path.find('/', 1);
        engine::SceneObject* root = engine::find_object(path.substr(0, slash));
        if (!root || slash == std::string_view::npos) return root;
        return root->find(path.substr(slash + 1));
    }
    static bool shown(std::string_view path) {
        engine::SceneObject* o = find_any(path);
        return o && o->active_in_hierarchy();
    }

    BusListener* listener = nullptr;
};

}  // namespace room_ui::testing
