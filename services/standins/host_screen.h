#pragma once
// The screens the stand-in SDKs of this machine show over the game, as a phone's SDKs show their own
// activities: a template among the built-in resources ("ui/host/<name>") placed on a UI root of its
// own above everything the game draws. One host screen shows at a time.

#include <string>

namespace engine {
class SceneObject;
}

namespace standins {

// The screen's object, or null (logged) when the template cannot be loaded or a screen shows already.
engine::SceneObject* open_host_screen(const std::string& template_name);
// Removes the screen that contains `object`.
void close_host_screen(engine::SceneObject& object);
[[nodiscard]] bool host_screen_showing();

}  // namespace standins
