#include "app/components.h"

#include "app/demo_components.h"

namespace app {

// One call per module that has component types; a module adds its line when its first type appears.
void register_all_components() { demo::register_demo_components(); }

}  // namespace app
