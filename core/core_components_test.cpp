// Core's components as scene files name them: types by name and their links by path.

#include <string_view>

#include <gtest/gtest.h>

#include "core/Loading.h"
#include "core/Logcat.h"
#include "core/UIManager.h"
#include "core/cmessage_center.h"
#include "core/core_components.h"
#include "core/sys.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/testing/engine_test.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_components.h"

namespace {

// Links are written as "@" and a path that starts at the root's name, "@room/ui/log" for example.
// The marker and gui objects start inactive, so their links must also resolve to inactive objects.
constexpr std::string_view kRoom = R"({"name": "room", "children": [
  {"name": "bus", "components": [{"type": "cmessage_center"}]},
  {"name": "sys", "components": [{"type": "sys", "m_show_select": "@room/marker"}]},
  {"name": "marker", "active": false},
  {"name": "ui", "components": [{"type": "UISprite", "width": 720, "height": 1280}, {"type": "UIManager"}], "children": [
    {"name": "loading", "components": [{"type": "Loading", "m_gui": "@room/ui/loading/gui",
                                        "m_loading": "@room/ui/loading/gui/icon"}],
     "children": [{"name": "gui", "active": false, "children": [{"name": "icon"}]}]},
    {"name": "log", "components": [{"type": "UILabel"}, {"type": "Logcat", "text": "@room/ui/log"}]}]}]})";

class CoreComponents : public engine::testing::EngineTest {};

// Both registrations come before the file is read, since it names types from each: UISprite and
// UILabel are not among those core adds.
TEST_F(CoreComponents, ARoomFileMakesThemWithTheirLinks) {
    engine::register_ui_components();
    register_core_components();
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(kRoom.data()), kRoom.size());
    const auto room = engine::Prefab::from_bytes(bytes, "room", "room.prefab.json");
    ASSERT_TRUE(room);
    EXPECT_EQ(log().count(engine::LogKind::Error), 0u);
    engine::SceneObject& copy = engine::instantiate(*room);
    step();

    ASSERT_TRUE(cmessage_center::_instance);
    ASSERT_TRUE(sys::_instance);
    // find is called on the copy and takes paths below the root, so "@room/marker" in the file is
    // "marker" here. Comparing with the copy's own objects shows that links point into the
    // instance.
    EXPECT_EQ(sys::_instance->m_show_select.get(), copy.find("marker"));
    Loading* overlay = Loading::_instance.get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->m_gui.get(), copy.find("ui/loading/gui"));
    EXPECT_EQ(overlay->m_loading.get(), &copy.find("ui/loading/gui/icon")->transform());
    // gui is inactive in the file, so its being active afterwards shows that showGui reached it
    // through the m_gui link.
    overlay->showGui();
    EXPECT_TRUE(copy.find("ui/loading/gui")->active_in_hierarchy());

    Logcat::Log("hello");
    // The label had no text in the file; the entry arrives with a newline in front of it.
    EXPECT_EQ(copy.find("ui/log")->get_component<engine::UILabel>()->text(), "\nhello");

    advance_seconds(0.1);
    ASSERT_TRUE(UIManager::_instance);
    EXPECT_EQ(UIManager::_instance->Device_Width, 720);
    EXPECT_EQ(UIManager::_instance->ScreenRatio(), 32);
}

}  // namespace
