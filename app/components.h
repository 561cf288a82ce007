#pragma once
// Every component type the game's data files may name, registered before the first scene loads.

namespace app {

void register_all_components();

}  // namespace app
