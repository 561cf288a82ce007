/*
 * Poses models, applies blend shapes and skinning, and rasterises the triangles into an image on
 * the CPU. render_preview takes world matrices from pose_nodes, hands them to posed_positions for
 * each visible primitive, and splits the triangles into an opaque and a blended list. The opaque
 * list is drawn first, because it fills the depth buffer that the blended triangles are tested
 * against. A last pass reads the finished colour and depth buffers to darken outlines.
 */
#include "tools/content/preview.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/content/clips.h"
#include "tools/content/sdf.h"

namespace content {
namespace {

// Interpolates linearly between the two keys around t and holds the first or last value outside
// them. The channel must have at least one key, since front() and back() are read without a check.
vec4 sample_channel(const Channel& ch, float t) {
    const auto& times = ch.times;
    if (t <= times.front()) return ch.values.front();
    if (t >= times.back()) return ch.values.back();
    // The early returns leave t strictly between the first and last time, so i is at least 1 and
    // times[i] is later than times[i - 1]; the division cannot be by zero. With times 0, 1, 2 and
    // t = 1.25, i is 2 and u is 0.25.
    const auto it = std::upper_bound(times.begin(), times.end(), t);
    const std::size_t i = std::size_t(it - times.begin());
    const float u = (t - times[i - 1]) / (times[i] - times[i - 1]);
    return ch.values[i - 1] + (ch.values[i] - ch.values[i - 1]) * u;
}

vec4 texel(const engine::Image& image, vec2 uv) {
    // Keeps only the fractional part, so the picture repeats: 1.25 and -0.75 both read at 0.25,
    // which is column 64 of a picture 256 pixels wide.
    const float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
    const int x = std::clamp(int(u * float(image.width())), 0, image.width() - 1);
    const int y = std::clamp(int(v * float(image.height())), 0, image.height() - 1);
    const auto c = image.get_pixel(x, y);
    return vec4(c.r, c.g, c.b, c.a) / 255.0f;
}

// Both buffers are stored row by row, with pixel (x, y) at y * width + x. Depth is the distance
// along the view direction, not the projected z, and infinity marks a pixel no opaque triangle has
// covered.
struct Frame {
    int width, height;
    std::vector<vec4> colour;
    std::vector<float> depth;
};

}  // namespace

std::vector<glm::mat4> pose_nodes(const Model& model, const Clip* clip, float time) {
    std::vector<vec3> translation, scale;
    std::vector<quat> rotation;
    for (const auto& n : model.nodes) {
        translation.push_back(n.translation);
        rotation.push_back(n.rotation);
        scale.push_back(n.scale);
    }
    // Channels overwrite the rest values gathered above, so a node or property the clip leaves
    // alone keeps its rest pose.
    if (clip)
        for (const auto& ch : clip->channels) {
            if (ch.path == Path::weights) continue;
            const vec4 v = sample_channel(ch, time);
            const auto i = std::size_t(ch.node);
            // Keys hold x, y, z, w while the glm constructor takes w first. Normalising is needed
            // because interpolating the four components separately shortens the quaternion between
            // keys.
            if (ch.path == Path::rotation)
                rotation[i] = glm::normalize(quat(v.w, v.x, v.y, v.z));
            else if (ch.path == Path::translation)
                translation[i] = vec3(v);
            else
                scale[i] = vec3(v);
        }
    std::vector<glm::mat4> world(model.nodes.size());
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const glm::mat4 local = glm::translate(glm::mat4(1), translation[i]) * glm::mat4_cast(rotation[i]) *
                                glm::scale(glm::mat4(1), scale[i]);
        const int parent = model.nodes[i].parent;
        // Parents always come before their children in the tool's models.
        world[i] = parent >= 0 ? world[std::size_t(parent)] * local : local;
    }
    return world;
}

std::vector<vec3> posed_positions(const Model& model, int node, const Primitive& prim,
                                  const std::vector<glm::mat4>& world,
                                  const std::map<std::string, float>& shape_weights) {
    const MeshData& m = prim.mesh;
    std::vector<vec3> rest = m.positions;
    // Shapes are added in the rest pose, before any joint moves the vertex, so a raised brow turns
    // with the head. A shape without an entry in shape_weights counts as zero.
    for (const auto& target : m.morphs) {
        const auto w = shape_weights.find(target.name);
        if (w == shape_weights.end()) continue;
        for (std::size_t v = 0; v < rest.size(); ++v) rest[v] += target.deltas[v] * w->second;
    }
    const Node& n = model.nodes[std::size_t(node)];
    std::vector<vec3> out(rest.size());
    // Without a skin the node carries the mesh rigidly. A skinned mesh ignores the matrix of its
    // own node and follows its joints only.
    if (n.skin < 0) {
        for (std::size_t v = 0; v < rest.size(); ++v)
            out[v] = vec3(world[std::size_t(node)] * vec4(rest[v], 1));
        return out;
    }
    const Skin& skin = model.skins[std::size_t(n.skin)];
    std::vector<glm::mat4> joint;
    // Undoes the joint's place in the model's own pose and then applies the posed one, so a joint
    // the clip has not moved gives the identity and leaves its vertices where they are.
    for (int j : skin.joints) joint.push_back(world[std::size_t(j)] * glm::inverse(model.world_matrix(j)));
    for (std::size_t v = 0; v < rest.size(); ++v) {
        glm::mat4 mix(0);
        // The four weights are used as they are, so they must add up to 1. With a sum of 0.5 and
        // unmoved joints, a vertex at x = 2 would land at x = 1.
        for (int k = 0; k < 4; ++k) mix += joint[m.joints[v][std::size_t(k)]] * m.weights[v][k];
        out[v] = vec3(mix * vec4(rest[v], 1));
    }
    return out;
}

engine::Image render_preview(const std::vector<PreviewItem>& items, const PreviewCamera& camera) {
    Frame f{camera.width, camera.height,
            std::vector<vec4>(std::size_t(camera.width * camera.height), camera.background),
            std::vector<float>(std::size_t(camera.width * camera.height),
                               std::numeric_limits<float>::infinity())};
    const glm::mat4 view = glm::lookAt(camera.eye, camera.target, vec3(0, 1, 0));
    const glm::mat4 proj = glm::perspective(glm::radians(camera.fov_degrees),
                                            float(camera.width) / float(camera.height), 0.05f, 50.0f);
    // From above and in front of the camera, a little to the side, as a room light would be.
    const vec3 light =
        glm::normalize(glm::normalize(camera.eye - camera.target) * 1.2f + vec3(0.25f, 0.9f, 0.0f));

    struct Tri {
        vec3 p[3];
        vec2 uv[3];
        vec3 n[3];
        const Material* material;
        const engine::Image* picture;
    };
    std::vector<Tri> opaque, blended;
    for (const auto& item : items) {
        const Model& model = *item.model;
        Clip clip;
        const bool has_clip = !item.clip.empty();
        if (has_clip) clip = make_clip(model, item.clip);
        const auto world = pose_nodes(model, has_clip ? &clip : nullptr, item.time);
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            const Node& n = model.nodes[i];
            if (n.mesh < 0) continue;
            bool hidden = false;
            for (int a = int(i); a >= 0; a = model.nodes[std::size_t(a)].parent)
                if (item.hidden.count(model.nodes[std::size_t(a)].name)) hidden = true;
            if (hidden) continue;
            for (const auto& prim : model.meshes[std::size_t(n.mesh)].primitives) {
                const auto pos = posed_positions(model, int(i), prim, world, item.shape_weights);
                // Normals follow the pose closely enough when taken from the posed triangles.
                MeshData posed;
                posed.positions = pos;
                posed.indices = prim.mesh.indices;
                compute_normals(posed);
                const auto& normals = posed.normals;
                const Material* mat =
                    prim.material >= 0 ? &model.materials[std::size_t(prim.material)] : nullptr;
                const engine::Image* pic =
                    mat && mat->picture >= 0 ? &model.pictures[std::size_t(mat->picture)].image : nullptr;
                for (std::size_t t = 0; t + 2 < prim.mesh.indices.size(); t += 3) {
                    Tri tri{};
                    for (int k = 0; k < 3; ++k) {
                        const auto v = prim.mesh.indices[t + std::size_t(k)];
                        tri.p[k] = pos[v] + item.offset;
                        tri.uv[k] = prim.mesh.uvs[v];
                    }
                    for (int k = 0; k < 3; ++k) tri.n[k] = normals[prim.mesh.indices[t + std::size_t(k)]];
                    tri.material = mat;
                    tri.picture = pic;
                    (mat && mat->blend ? blended : opaque).push_back(tri);
                }
            }
        }
    }
    auto draw = [&](const Tri& tri, bool blend) {
        vec3 s[3];
        for (int k = 0; k < 3; ++k) {
            // Drops the whole triangle as soon as one corner is at or behind the near distance,
            // instead of cutting it; this also keeps the division by w below away from zero.
            const vec4 clip = proj * view * vec4(tri.p[k], 1);
            if (clip.w <= 0.05f) return;
            const vec3 ndc = vec3(clip) / clip.w;
            // Maps -1..1 to pixels with y flipped, as row 0 is the top: the centre of a 480 by 640
            // view is (240, 320). The third component keeps clip.w, the distance that the
            // interpolation and the depth test need.
            s[k] = {(ndc.x * 0.5f + 0.5f) * float(f.width), (0.5f - ndc.y * 0.5f) * float(f.height), clip.w};
        }
        // Twice the signed area. Its sign depends on the winding, but the weights are divided by
        // it, so they come out positive inside the triangle for either winding.
        const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        if (std::abs(area) < 1e-8f) return;
        const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
        const int x1 = std::min(f.width - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
        const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
        const int y1 = std::min(f.height - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
        const vec3 face = glm::cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
        const bool back = glm::dot(face, camera.eye - tri.p[0]) < 0;  // drawn two-sided
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                const float w0 = ((s[1].x - p.x) * (s[2].y - p.y) - (s[2].x - p.x) * (s[1].y - p.y)) / area;
                const float w1 = ((s[2].x - p.x) * (s[0].y - p.y) - (s[0].x - p.x) * (s[2].y - p.y)) / area;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                // Perspective-correct interpolation.
                const float iw = w0 / s[0].z + w1 / s[1].z + w2 / s[2].z;
                // 1 / w varies linearly across the screen, w does not: halfway between corners at
                // distances 1 and 3, iw is 2/3 and the depth 1.5, not 2.
                const float depth = 1.0f / iw;
                const std::size_t at = std::size_t(y * f.width + x);
                if (depth >= f.depth[at]) continue;
                const vec2 uv =
                    (tri.uv[0] * (w0 / s[0].z) + tri.uv[1] * (w1 / s[1].z) + tri.uv[2] * (w2 / s[2].z)) *
                    depth;
                vec3 normal = glm::normalize(tri.n[0] * w0 + tri.n[1] * w1 + tri.n[2] * w2);
                if (back) normal = -normal;
                const float lit = glm::dot(normal, light);
                const float ramp = lit > 0.3f ? 1.0f : lit > -0.15f ? 0.82f : 0.68f;
                const vec3 to_eye = glm::normalize(camera.eye - tri.p[0]);
                const float rim =
                    std::pow(1.0f - std::clamp(std::abs(glm::dot(normal, to_eye)), 0.0f, 1.0f), 4.0f) * 0.2f;
                vec4 c = tri.material ? tri.material->colour : vec4(0.8f);
                if (tri.picture) c *= texel(*tri.picture, uv);
                if (blend && c.a < 0.02f) continue;
                vec3 rgb = vec3(c) * ramp + vec3(rim);
                if (blend) {
                    // Depth is left untouched here, so blended triangles do not hide one another
                    // and add no outline; they are layered in the order they were collected.
                    f.colour[at] = vec4(glm::mix(vec3(f.colour[at]), rgb, c.a), 1);
                } else {
                    f.colour[at] = vec4(rgb, 1);
                    f.depth[at] = depth;
                }
            }
    };
    for (const auto& t : opaque) draw(t, false);
    for (const auto& t : blended) draw(t, true);

    engine::Image image(f.width, f.height);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const std::size_t at = std::size_t(y * f.width + x);
            vec3 c = vec3(f.colour[at]);
            // Outline where depth jumps against a neighbour.
            const float d = f.depth[at];
            float jump = 0;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= f.width || ny >= f.height) continue;
                const float e = f.depth[std::size_t(ny * f.width + nx)];
                if (std::isinf(d) && std::isinf(e)) continue;
                const float near = std::min(d, e),
                            far = std::isinf(std::max(d, e)) ? near + 1 : std::max(d, e);
                // Only the nearer pixel of a pair is darkened, so the line lies on the object's
                // side of an edge. The limit grows with distance: at depth 2 it is 0.08, so a
                // neighbour at 2.1 draws a line and one at 2.05 does not.
                if (!std::isinf(d) && d <= e && (far - near) > 0.04f * near) jump = 1;
            }
            if (jump > 0) c *= 0.35f;
            image.set_pixel(x, y,
                            {std::uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255),
                             std::uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255),
                             std::uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255), 255});
        }
    return image;
}

}  // namespace content
