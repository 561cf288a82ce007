#pragma once
// The face editor's tab pictures: "qmv_ui_0011" a tab that can be chosen, "qmv_ui_0012" the chosen
// one, rounded plates for the interface's "common" atlas.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> editor_pictures();

}  // namespace content
