#pragma once
// What the game's data files and input scripts may name: every component type and the script
// commands of the modules, registered before the first scene loads.

namespace app {

void register_game();

}  // namespace app
