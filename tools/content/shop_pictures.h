#pragma once
// The shop's pictures: an icon for every item of the sample item table ("ui/icon/<icon>"; outfits and
// shoes drawn on the heroine by the preview renderer, the rest painted), the pictures of the shop's
// category cards ("ui/texture/qmv_ui_sdtb0<n>") and its booth tabs ("qmv_ui_026" chosen, "qmv_ui_027"
// not) for the "common" atlas.

#include <vector>

#include "tools/content/paint.h"

namespace content {

[[nodiscard]] std::vector<NamedPicture> item_icons();
[[nodiscard]] std::vector<NamedPicture> shop_card_pictures();
[[nodiscard]] std::vector<NamedPicture> shop_tab_pictures();

}  // namespace content
