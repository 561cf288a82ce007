/*
 * Builds world-space triangle batches for the particles, trails, lines and sprites that one camera
 * sees. Effects enter and leave a registry per type; collecting copies those lists into plain
 * pointers, which can then serve several cameras. For each camera the sources are filtered by
 * layer, turned into geometry using its position and axes, and sorted by distance. The source
 * pointers are not owned, so the components must outlive the use of the collected lists and
 * batches.
 */
#include "engine/render/effect_draw.h"

#include <algorithm>
#include <cmath>

#include "engine/files/texture.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// One registry per effect type, created on first use, so it exists whichever call reaches it
// first.
template <class T>
RunRegistry<T>& effects() {
    static RunRegistry<T> listed;
    return listed;
}

template <class T>
std::vector<const T*> listed() {
    // A vector of T* does not convert to a vector of const T*, so the pointers are copied one by
    // one.
    const std::vector<T*>& members = effects<T>().members();
    return {members.begin(), members.end()};
}

// The right and up vectors are half extents: they reach from the centre to the edges, so the quad
// is twice as wide and high as they are long.
void add_quad(EffectBatch& b, Vec3 centre, Vec3 right, Vec3 up, Color colour) {
    const auto base = std::uint32_t(b.vertices.size());
    b.vertices.push_back({centre - right - up, {0, 0}, colour});
    b.vertices.push_back({centre + right - up, {1, 0}, colour});
    b.vertices.push_back({centre + right + up, {1, 1}, colour});
    b.vertices.push_back({centre - right + up, {0, 1}, colour});
    b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

EffectBatch particle_batch(const ParticleSystem& system, Vec3 right, Vec3 up) {
    EffectBatch b;
    b.texture = system.texture() ? system.texture() : soft_dot_texture();
    b.additive = system.blend == int(ParticleBlend::additive);
    // Each particle takes four vertices and six indices, so both arrays are allocated once.
    b.vertices.reserve(system.particle_count() * 4);
    b.indices.reserve(system.particle_count() * 6);
    for (const Particle& p : system.particles()) {
        const float half = p.size * 0.5f;
        Vec3 r = right * half, u = up * half;
        if (p.rotation != 0.0f) {
            const float c = std::cos(p.rotation * deg2rad), s = std::sin(p.rotation * deg2rad);
            // The unrotated right vector is needed again for the second line. At 90 degrees right
            // becomes the old up and up becomes the negated old right, a counterclockwise turn on
            // the screen.
            const Vec3 r0 = r;
            r = r0 * c + u * s;
            u = u * c - r0 * s;
        }
        add_quad(b, system.world_position(p), r, u, p.color);
    }
    return b;
}

// A ribbon through the points, widths and colours running from start to end along it.
EffectBatch ribbon(const std::vector<Vec3>& points, Vec3 eye, float start_width, float end_width,
                   Color start_colour, Color end_colour) {
    EffectBatch b;
    const std::size_t n = points.size();
    // One point has no direction, and n - 1 below would be zero.
    if (n < 2) return b;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = float(i) / float(n - 1);
        // Inner points use the direction between their two neighbours, which smooths the corners;
        // the end points use their single segment.
        const Vec3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        // Perpendicular to both the ribbon and the line to the eye, so the flat side faces the
        // camera.
        Vec3 side = normalize(cross(along, eye - points[i]));
        // A ribbon running straight at the eye has no such perpendicular, so world up takes its
        // place. The test relies on normalize returning zero for a zero vector.
        if (side == vec3_zero) side = normalize(cross(along, vec3_up));
        side *= lerp(start_width, end_width, t) * 0.5f;
        const Color colour = lerp(start_colour, end_colour, t);
        b.vertices.push_back({points[i] - side, {t, 0}, colour});
        b.vertices.push_back({points[i] + side, {t, 1}, colour});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1. The indices k + 2 and k + 3 belong to the next
            // point, which the next pass adds, so the last point adds no triangles: three points
            // give six vertices and four triangles.
            const auto k = std::uint32_t(2 * i);
            b.indices.insert(b.indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    return b;
}

// A sprite's quad: in its object's plane, or facing the camera at its object's scale.
EffectBatch sprite_batch(const SpriteRenderer& s, Vec3 eye_right, Vec3 eye_up) {
    EffectBatch b;
    const UISpriteFrame* frame = s.frame();
    const Vec2 size = s.drawn_size();
    // The batch stays empty here, and add_effects drops empty batches.
    if (!frame || size.x <= 0 || size.y <= 0) return b;
    const Transform& t = s.transform();
    const Vec3 scale = t.lossy_scale();
    Vec3 right, up;
    if (s.billboard) {
        // Only the size of the scale counts for a billboard, so a negative scale does not mirror
        // it.
        right = eye_right * (size.x * 0.5f * std::fabs(scale.x));
        up = eye_up * (size.y * 0.5f * std::fabs(scale.y));
    } else {
        // The transform applies the object's rotation and scale to the half extents.
        right = t.transform_vector(Vec3(size.x * 0.5f, 0, 0));
        up = t.transform_vector(Vec3(0, size.y * 0.5f, 0));
    }
    b.texture = frame->texture;
    b.additive = s.additive;
    // The frame's rectangle has y from the bottom; texture rows run from the top.
    const Vec4 uv = frame->uv_rect;
    // For a rectangle with y 0.75 and height 0.25, the picture's top quarter, v0 is 0.25 at the
    // bottom edge and v1 is 0 at the top.
    float u0 = uv.x, u1 = uv.x + uv.z, v0 = 1.0f - uv.y, v1 = 1.0f - (uv.y + uv.w);
    // Flipping swaps texture coordinates and leaves the corners alone, so the triangles keep their
    // winding.
    if (s.flip_x) std::swap(u0, u1);
    if (s.flip_y) std::swap(v0, v1);
    const Vec3 c = t.position();
    b.vertices = {{c - right - up, {u0, v0}, s.colour},
                  {c + right - up, {u1, v0}, s.colour},
                  {c + right + up, {u1, v1}, s.colour},
                  {c - right + up, {u0, v1}, s.colour}};
    b.indices = {0, 1, 2, 0, 2, 3};
    return b;
}

}  // namespace

template <class Effect>
void list_effect(Effect& effect, bool listed) {
    if (listed)
        effects<Effect>().join(effect);
    else
        effects<Effect>().leave(effect);
}
// The header only declares the template, so each effect type needs its instantiation here to link;
// a new kind must be added too.
template void list_effect(ParticleSystem&, bool);
template void list_effect(TrailRenderer&, bool);
template void list_effect(LineRenderer&, bool);
template void list_effect(SpriteRenderer&, bool);

EffectSources collect_effects() {
    return {listed<ParticleSystem>(), listed<TrailRenderer>(), listed<LineRenderer>(),
            listed<SpriteRenderer>()};
}

void add_effects(const Camera& camera, const EffectSources& sources, std::vector<EffectBatch>& out) {
    const Transform& eye = camera.transform();
    const Vec3 right = eye.right(), up = eye.up(), at = eye.position();
    // Batches already in the list keep their places; only those added from here on are sorted.
    const std::size_t first = out.size();
    auto place = [&](EffectBatch b, const Component& source) {
        if (b.vertices.empty()) return;
        b.source = &source;
        // Measured to the object's position, not to its vertices, so a long ribbon sorts as a
        // single point.
        b.distance = distance(at, source.transform().position());
        out.push_back(std::move(b));
    };
    for (const ParticleSystem* p : sources.particles) {
        if (camera.draws_layer(p->object().layer()) && p->particle_count() > 0)
            place(particle_batch(*p, right, up), *p);
    }
    for (const TrailRenderer* t : sources.trails) {
        if (!camera.draws_layer(t->object().layer())) continue;
        // The end values are passed first, so the trail's first position gets the end width and
        // colour and its last position the start ones.
        EffectBatch b =
            ribbon(t->positions(), at, t->end_width, t->start_width, t->end_color, t->start_color);
        b.texture = t->texture();
        b.additive = t->blend == int(ParticleBlend::additive);
        place(std::move(b), *t);
    }
    for (const LineRenderer* l : sources.lines) {
        if (!camera.draws_layer(l->object().layer())) continue;
        EffectBatch b =
            ribbon(l->world_positions(), at, l->start_width, l->end_width, l->start_color, l->end_color);
        b.texture = l->texture();
        b.additive = l->blend == int(ParticleBlend::additive);
        place(std::move(b), *l);
    }
    for (const SpriteRenderer* s : sources.sprites) {
        if (camera.draws_layer(s->object().layer())) place(sprite_batch(*s, right, up), *s);
    }
    // Farther batches come first. At equal distance the order of adding holds: particles, trails,
    // lines, then sprites.
    std::stable_sort(out.begin() + std::ptrdiff_t(first), out.end(),
                     [](const EffectBatch& a, const EffectBatch& b) { return a.distance > b.distance; });
}

const std::shared_ptr<const Texture>& soft_dot_texture() {
    static const std::shared_ptr<const Texture> dot = [] {
        constexpr int kSize = 32;
        // Transparent texels are white too, so filtering at the rim blends in no dark colour.
        Image image(kSize, kSize, Rgba8{255, 255, 255, 0});
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Texel centres mapped to -1..1: column 0 gives 0.5 / 32 * 2 - 1 = -0.96875.
                const float dx = (float(x) + 0.5f) / kSize * 2 - 1, dy = (float(y) + 0.5f) / kSize * 2 - 1;
                // Texels outside the unit circle, such as the corners, would go negative and are
                // clamped to transparent.
                const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Squaring softens the falloff: halfway out, 0.5 squared gives an alpha of 64.
                image.set_pixel(x, y, Rgba8{255, 255, 255, std::uint8_t(std::lround(255 * fade * fade))});
            }
        }
        return std::make_shared<const Texture>("soft_dot", std::move(image));
    }();
    return dot;
}

}  // namespace engine
