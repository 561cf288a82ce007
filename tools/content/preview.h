#pragma once
// A small software renderer for looking at the content without the game: poses models by a clip,
// skins and morphs them on the CPU and draws them with two-step toon light, a rim and dark outlines
// where depth jumps.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "tools/content/model.h"

namespace content {

struct PreviewItem {
    const Model* model = nullptr;
    std::string clip;  // empty: rest pose
    float time = 0;
    std::set<std::string> hidden;                // nodes not drawn (with their subtrees)
    std::map<std::string, float> shape_weights;  // blend shape -> 0..1
    vec3 offset{0};                              // where the model's root stands
};

struct PreviewCamera {
    vec3 eye{0, 1.3f, 2.2f};
    vec3 target{0, 0.9f, 0};
    float fov_degrees = 35;
    int width = 480;
    int height = 640;
    vec4 background{0.93f, 0.9f, 0.95f, 1};
};

[[nodiscard]] engine::Image render_preview(const std::vector<PreviewItem>& items,
                                           const PreviewCamera& camera);

// World matrices of every node of the model posed at `time` of the clip (the rest pose for no clip).
[[nodiscard]] std::vector<glm::mat4> pose_nodes(const Model& model, const Clip* clip, float time);
// Positions of a mesh primitive as the pose places them.
[[nodiscard]] std::vector<vec3> posed_positions(const Model& model, int node, const Primitive& prim,
                                                const std::vector<glm::mat4>& world,
                                                const std::map<std::string, float>& shape_weights);

}  // namespace content
