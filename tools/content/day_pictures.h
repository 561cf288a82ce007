#pragma once
// The pictures of the day's pages, the atlas "day": an opaque sheet for dialogs that open over a
// page, the itinerary's slot row, the faces of a free
// activity's card (available, picked, locked) and the errand page's claim button, bright while there
// is something to claim ("qmv_ui_an01") and grey otherwise ("qmv_ui_an03").

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> day_pictures();

}  // namespace content
