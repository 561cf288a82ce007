#pragma once
// The effects a camera sees, as a renderer draws them: particles as quads facing the camera, trails
// and lines as ribbons facing it, sprites as quads (engine/render/sprite_renderer.h), in world space. One
// batch per effect (one picture, one blending), ordered farthest first so blended ones cover what is behind
// them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Camera;
class Component;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Texture;
class TrailRenderer;

struct EffectVertex {
    Vec3 position{0.0f};
    Vec2 uv{0.0f};
    Color color;
};

struct EffectBatch {
    std::shared_ptr<const Texture> texture;  // null: plain (the vertex colours alone)
    bool additive = false;
    std::vector<EffectVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
    const Component* source = nullptr;   // valid for the frame
    float distance = 0;                  // from the camera to the effect's object
};

// The four kinds of effect list themselves here while active and enabled (in their on_enable and
// on_disable), so gathering them searches nothing.
template <class Effect>
void list_effect(Effect& effect, bool listed);

// Every active and enabled effect of the loaded scenes, in hierarchy order, gathered once a frame.
struct EffectSources {
    std::vector<const ParticleSystem*> particles;
    std::vector<const TrailRenderer*> trails;
    std::vector<const LineRenderer*> lines;
    std::vector<const SpriteRenderer*> sprites;
};
[[nodiscard]] EffectSources collect_effects();

// The batches of the effects on layers the camera draws, farthest first.
void add_effects(const Camera& camera, const EffectSources& sources, std::vector<EffectBatch>& out);

// What a particle without a picture of its own looks like: a soft white dot.
[[nodiscard]] const std::shared_ptr<const Texture>& soft_dot_texture();

}  // namespace engine
