#pragma once
// Registers every component type of the interface kit by name, so scene and template files can
// create them. Call once before loading data (more calls do nothing).

namespace engine {

void register_ui_components();

}  // namespace engine
