#pragma once
// The heroine's clips, keyframed by hand as poses on her skeleton and sampled smoothly at 30 keys a
// second (clips that end where they began wrap their curves, so there is no seam at the loop).

#include <string>
#include <vector>

#include "tools/content/model.h"

namespace content {

struct ClipInfo {
    std::string name;
    float length;
    bool loops;  // a pose she holds, played round and round; else played once
};

// Every clip the tool makes, in a fixed order.
[[nodiscard]] const std::vector<ClipInfo>& clip_list();

// The clip of that name for a model that holds the heroine's skeleton nodes.
[[nodiscard]] Clip make_clip(const Model& model, const std::string& name);

// A model with only the skeleton and the one clip: the files of the "anim" bundle.
[[nodiscard]] Model clip_model(const std::string& name);

}  // namespace content
