#include "tools/content/vr_atlas.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/content/shapes.h"

namespace content {

namespace {

// Pixels: the plate the button's shape (0.36 x 0.16), the arrow a square in the sheet's last quarter,
// clear between them so neither bleeds into the other when the sheet is filtered.
constexpr int kPlateWidth = 144, kPlateHeight = 64, kArrow = 64;
constexpr int kSheetWidth = 256, kSheetHeight = 64, kArrowLeft = kSheetWidth - kArrow, kRim = 2;

vec4 arrow(vec2 uv) {
    // Pointing left, out of the view: a shaft and two barbs.
    const float d = std::min({stroke(uv, {0.25f, 0.5f}, {0.78f, 0.5f}, 0.07f),
                              stroke(uv, {0.25f, 0.5f}, {0.48f, 0.27f}, 0.07f),
                              stroke(uv, {0.25f, 0.5f}, {0.48f, 0.73f}, 0.07f)});
    return vec4(1, 1, 1, coverage(d, 0.02f));
}

}  // namespace

engine::Image vr_sheet() {
    return paint(kSheetWidth, kSheetHeight, [](vec2 uv) {
        const vec2 px(uv.x * kSheetWidth, uv.y * kSheetHeight);
        if (px.x < kPlateWidth) {
            // A clear rim (the arrow has one of its own): the shader wraps at a mesh's edges, so the
            // plate's edge texels, its shadow, would show along the opposite edge.
            if (px.x < kRim || px.x >= kPlateWidth - kRim || px.y < kRim || px.y >= kPlateHeight - kRim)
                return vec4(0);
            return button({px.x / kPlateWidth, px.y / kPlateHeight}, {kPlateWidth, kPlateHeight}, "db4d6b");
        }
        if (px.x >= kArrowLeft) return arrow({(px.x - kArrowLeft) / kArrow, px.y / kArrow});
        return vec4(0);
    });
}

std::vector<std::uint8_t> vr_sheet_rectangles() {
    const nlohmann::ordered_json doc = {{"sprites",
                                         {{{"name", "plate"}, {"rect", {0, 0, kPlateWidth, kPlateHeight}}},
                                          {{"name", "arrow"}, {"rect", {kArrowLeft, 0, kArrow, kArrow}}}}}};
    const std::string text = doc.dump(4) + "\n";
    return {text.begin(), text.end()};
}

}  // namespace content
