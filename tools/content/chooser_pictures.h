#pragma once
// The story choosers' pictures, the atlas "chooser" of the built-in resources (written to
// resources/atlases/chooser/<name>.png of the content folder): "phone", a ringing handset on a green
// disc for the call popup; "bus", "bike" and "taxi", the three ways to town drawn on the cards of the
// three-way chooser; "nod" and "shake", a face with the arrows of the head gesture that answers yes and
// no. Drawn texel by texel.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> chooser_pictures();

}  // namespace content
