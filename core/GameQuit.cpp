/*
 * Asks the device to quit while the escape key is held or when GameQuitSet is called, and keeps
 * one interface object at a fixed pixel distance from the lower left corner of the screen. awake
 * takes the transform of btnObj once and update moves it each frame. Without that object the
 * placing is skipped, but both ways to quit still work.
 */
#include "core/GameQuit.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_root.h"

void GameQuit::describe(engine::Fields& f) {
    f.add("btnObj", &GameQuit::btnObj);
}

void GameQuit::describe_methods(engine::Methods& m) {
    m.add("GameQuitSet", &GameQuit::GameQuitSet);
}

void GameQuit::awake() {
    if (btnObj) rectT = engine::Ref<engine::Transform>(&btnObj->transform());
}

void GameQuit::update() {
    if (engine::input().key("escape")) engine::device().request_quit();
    if (!rectT) return;
    // Screen pixels from the centre, in the units of the interface.
    const engine::Vec2 pixels(kLeftPixels - static_cast<float>(engine::device().screen_width()) / 2.0f,
                              kBottomPixels - static_cast<float>(engine::device().screen_height()) / 2.0f);
    // The offsets are measured from the centre, so on a screen 1280 pixels wide the left edge is
    // at -640 before scaling. Working this out each frame keeps the object in its corner when the
    // screen size changes.
    const engine::Vec2 units = pixels * engine::UIRoot::scale();
    rectT->set_local_position({units.x, units.y, 0.0f});
}

void GameQuit::GameQuitSet() {
    engine::device().request_quit();
}
