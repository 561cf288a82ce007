#pragma once
// What the game's data files and input scripts may name: every component type and the script
// commands of the modules, registered before the first scene loads; and the plugs by which core
// reaches the modules above it, all installed here.

namespace app {

void register_game();

}  // namespace app
