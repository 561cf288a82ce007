/*
 * Builds the head mesh with its blend shapes, the irises and separate mouth meshes, and paints the
 * skin, pupil and make-up pictures. Meshes and painters share one set of measures, angles in
 * radians around the head and heights in metres, so a painted eye or brow lies where the mesh
 * moves it. head_uv() and head_angle_height() convert between the picture and these measures.
 * EyeShape gives both the painted eye opening and the lids that close over it. head_mesh()
 * finishes the skin before it appends mouth and lids, since the skin's vertex count marks where
 * the pieces begin.
 */
#include "tools/content/face.h"

#include <algorithm>
#include <cmath>

#include "tools/content/figure.h"
#include "tools/content/paint.h"
#include "tools/content/skeleton.h"

namespace content {
namespace {

constexpr float k_pi = 3.14159265358979f;
constexpr float k_eye_angle = 0.41f;  // eye centres, radians either side of straight ahead
constexpr float k_eye_y = 1.463f;
constexpr float k_mouth_y = 1.399f;
constexpr float k_face_v = 0.875f;  // the painted head takes the upper 7/8 of the picture; the strip
                                    // below holds the lid and mouth pieces
constexpr float k_lid_offset = 0.0022f;
// Has to stay below k_lid_offset, so that a closing lid passes in front of the iris.
constexpr float k_iris_offset = 0.0012f;
constexpr float k_mouth_offset = 0.0008f;
constexpr float k_iris_radius = 0.0118f;

// Squeezes the band's v into the upper 7/8 of the picture; head_angle_height() has to undo exactly
// this. A band v of 0.5 becomes 0.4375.
vec2 head_uv(vec3 p) {
    vec2 uv = band_uv(p, head_band());
    uv.y *= k_face_v;
    return uv;
}

// Meant for uv.y below k_face_v; the painters deal with the strip of pieces before they call it.
vec2 head_angle_height(vec2 uv) {
    return band_angle_height({uv.x, uv.y / k_face_v}, head_band());
}

// The eye opening of one eye: corners, upper and lower contours over s in -1 (inner) .. 1 (outer).
struct EyeShape {
    // side is 1 or -1 and mirrors the eye, so s runs from the nose outwards on both. width is half
    // the opening in radians, while height scales the contours in metres.
    float side;
    float width;
    float height;
    [[nodiscard]] float centre() const { return side * k_eye_angle; }
    [[nodiscard]] float angle(float s) const { return centre() + side * s * width; }
    [[nodiscard]] float corner(float s) const {
        // The corners lie on a slanted line, the outer one higher. With a height of 0.0158 the
        // inner corner is 1.6 mm below k_eye_y and the outer 4 mm above it.
        const float inner = k_eye_y - 0.1f * height, outer = k_eye_y + 0.25f * height;
        return inner + (outer - inner) * (std::clamp(s, -1.0f, 1.0f) + 1) * 0.5f;
    }
    [[nodiscard]] float top(float s) const {
        // The clamp keeps 1 - c * c from going negative under the root. Beyond the corners top()
        // and bottom() both return the corner height, so the opening has no height there.
        const float c = std::clamp(s, -1.0f, 1.0f);
        return corner(c) + height * 1.1f * std::sqrt(1 - c * c) * (1 + 0.1f * c);
    }
    [[nodiscard]] float bottom(float s) const {
        const float c = std::clamp(s, -1.0f, 1.0f);
        return corner(c) - height * 0.85f * std::pow(1 - c * c, 0.7f);
    }
    // The inverse of angle(). With side -1 and width 0.2, angle(1) is -0.61, and s_of(-0.61) gives
    // 1 again.
    [[nodiscard]] float s_of(float angle) const { return (angle - centre()) * side / width; }
};

EyeShape eye(const FaceStyle& style, float side) {
    return {side, style.eye_width, style.eye_height};
}

// The brow line: 0 at its inner end, 1 at the outer end.
float brow_y(float b) {
    // Only the arch is clamped; the slight fall towards the outer end goes on past it. The middle,
    // b = 0.5, lies at 1.5 + 0.0065 - 0.001 = 1.5055.
    return 1.5f + 0.0065f * std::sin(k_pi * std::clamp(b, 0.0f, 1.0f)) - 0.002f * b;
}
float brow_param(float angle) {
    // The absolute value lets one formula serve both brows: 0.22 gives 0 and 0.64 gives 1.
    // face_picture() repeats these numbers and face_landmarks() hands out both ends, so they have
    // to change together.
    return (std::abs(angle) - 0.22f) / 0.42f;
}

// Returns 1 from lo to hi and eases to 0 over soft outside each end. With a window of 0 to 1 and
// soft 0.3, x = -0.15 gives 0.5.
float smooth_window(float x, float lo, float hi, float soft) {
    auto step = [](float e0, float e1, float v) {
        const float t = std::clamp((v - e0) / (e1 - e0), 0.0f, 1.0f);
        return t * t * (3 - 2 * t);
    };
    return step(lo - soft, lo, x) * (1 - step(hi, hi + soft, x));
}

// A mouth outline: half width, upper and lower half heights, corner lift, centre drop (metres).
struct MouthShape {
    // lift bends the corners up, or down when negative as in mouth_sad. drop is subtracted from
    // the height, so a positive one lowers the whole mouth.
    float w, up, down, lift, drop;
};
const MouthShape k_mouth_rest{0.011f, 0.0006f, 0.0007f, 0.0018f, 0.0f};

// Every mouth has 4 * 24 = 96 vertices in the same order, whatever its shape. The differences
// between shapes depend on this, as vertex v must mean the same spot in each.
constexpr int k_mouth_rings = 4, k_mouth_steps = 24;
constexpr int k_lid_columns = 13, k_lid_rows = 4;

// The skin's distance from the vertical axis at mouth height. Dividing a width in metres by it
// gives the angle that head_surface_point() takes.
float mouth_radius() {
    const vec3 p = head_surface_point(0, k_mouth_y, 0);
    return std::sqrt(p.x * p.x + p.z * p.z);
}

vec3 mouth_point(const MouthShape& m, int ring, int step) {
    // Ring 0 shrinks to the mouth's middle, so its 24 points coincide; the last ring is the
    // outline.
    const float r = float(ring) / float(k_mouth_rings - 1);
    const float phi = 2 * k_pi * float(step) / float(k_mouth_steps);
    const float c = std::cos(phi), s = std::sin(phi);
    const float x = m.w * r * c;
    // The lift grows with the square of the distance from the middle, so it leaves the centre
    // alone. On the resting outline step 0, a corner, is raised 1.8 mm, while steps 6 and 18 lie
    // 0.6 mm above and 0.7 mm below the centre line.
    const float y = -m.drop + m.lift * (r * c) * (r * c) + r * s * (s > 0 ? m.up : m.down);
    return head_surface_point(x / mouth_radius(), k_mouth_y + y, k_mouth_offset);
}

vec3 lid_point(const EyeShape& e, int column, int row, float closed) {
    // The band runs a little past both corners, to s = -1.08 and 1.08, so the shut lid covers
    // them.
    const float s = -1.08f + 2.16f * float(column) / float(k_lid_columns - 1);
    const float r = float(row) / float(k_lid_rows - 1);
    const float top = e.top(s) + 0.0006f;
    const float rest_bottom = top - 0.0018f;
    const float shut_bottom = e.bottom(s) - 0.0008f;
    // Only the lower edge follows closed; the top row stays where it is and the rows between
    // stretch. For the first style at s = 0 the lower edge goes from about 1.4804 at rest to
    // 1.4500 when shut, 0.8 mm below the eye's lower contour.
    const float bottom = rest_bottom + (shut_bottom - rest_bottom) * closed;
    return head_surface_point(e.angle(s), top + (bottom - top) * r, k_lid_offset);
}

// Expects the vertices column by column, each column's rows together, as head_mesh() pushes the
// lids. With 4 rows, the cell at column 1, row 0 joins base + 4, 5, 8 and 9.
void add_grid_triangles(MeshData& m, std::uint32_t base, int columns, int rows) {
    for (int c = 0; c + 1 < columns; ++c)
        for (int r = 0; r + 1 < rows; ++r) {
            const std::uint32_t a = base + std::uint32_t(c * rows + r), b = a + 1,
                                d = a + std::uint32_t(rows), e = d + 1;
            for (auto i : {a, d, b, b, d, e}) m.indices.push_back(i);
        }
}

// Faces triangles of a piece laid on the head outward.
void face_outward(MeshData& m, std::size_t first_index) {
    // Starts at first_index so that triangles already in the mesh keep their order.
    for (std::size_t t = first_index; t + 2 < m.indices.size(); t += 3) {
        const vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        // The gradient of the head's distance field points out of the head. A triangle whose own
        // normal goes against it is turned by swapping two corners; only the sign counts, so
        // neither vector needs unit length.
        if (glm::dot(glm::cross(b - a, c - a), sdf_gradient(head_field, (a + b + c) / 3.0f)) < 0)
            std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

// The mouth's blend shapes, by name.
const std::vector<std::pair<std::string, MouthShape>>& mouth_shapes() {
    // Each name here must also be in face_shape_names(), because head_mesh() finds the morph to
    // fill by that name.
    static const std::vector<std::pair<std::string, MouthShape>> shapes = {
        {"MouthOpen", {0.01f, 0.0025f, 0.0095f, 0.001f, 0.0012f}},
        {"mouth_a", {0.0125f, 0.0034f, 0.0115f, 0.0012f, 0.0018f}},
        {"mouth_o", {0.0072f, 0.0042f, 0.0078f, 0.0f, 0.0012f}},
        {"mouth_e", {0.013f, 0.0018f, 0.0055f, 0.0018f, 0.0006f}},
        {"mouth_i", {0.0135f, 0.001f, 0.003f, 0.0024f, 0.0f}},
        {"mouth_smile", {0.0135f, 0.0012f, 0.0045f, 0.0055f, -0.0006f}},
        {"mouth_sad", {0.0095f, 0.0005f, 0.0007f, -0.0026f, 0.0006f}}};
    return shapes;
}

// Needs a name from the list: for any other the result is the list's size, one past the last
// morph.
int shape_index(const std::string& name) {
    const auto& names = face_shape_names();
    return int(std::find(names.begin(), names.end(), name) - names.begin());
}

}  // namespace

// The eye is given as half its width in radians and a height in metres: 0.2 reaches 0.2 radians to
// either side of the eye's centre.
FaceStyle role_one_face() {
    return {"girl01_head", 0.2f, 0.0158f, hex("2b1b20"), hex("3a2621"), hex("ff8f9a", 0.32f)};
}

FaceStyle role_two_face() {
    return {"girl04_head", 0.19f, 0.0172f, hex("3b2418"), hex("7a4a30"), hex("ff9a80", 0.28f)};
}

// Gives the places that the mesh and the painters use, so other code can line up with them. The
// mouth's half width is turned from metres into an angle here, to match the eye and brow angles.
FaceLandmarks face_landmarks(const FaceStyle& style) {
    return {k_eye_angle,
            k_eye_y,
            style.eye_width,
            style.eye_height,
            0.22f,
            0.64f,
            brow_y(0.5f),
            k_mouth_y,
            k_mouth_rest.w / mouth_radius(),
            1.436f};
}

// The order fixes each morph's index. head_mesh() gives skin, mouth and lids this same list, so an
// index means the same shape in all three.
const std::vector<std::string>& face_shape_names() {
    static const std::vector<std::string> names = {
        "MouthOpen", "mouth_a", "mouth_o", "mouth_e", "mouth_i",    "mouth_smile", "mouth_sad",
        "blink",     "blink_L", "blink_R", "brow_up", "brow_angry", "brow_sad",    "cheek_up"};
    return names;
}

const std::vector<std::string>& mouth_morph_names() {
    static const std::vector<std::string> names = {"rest", "mouth_smile", "mouth_a", "mouth_sad", "mouth_o"};
    return names;
}

std::vector<MeshData> mouth_morph_meshes() {
    std::vector<MeshData> out;
    for (const auto& name : mouth_morph_names()) {
        // "rest" has no entry in mouth_shapes(), so it keeps this starting value.
        MouthShape shape = k_mouth_rest;
        for (const auto& [known, s] : mouth_shapes())
            if (known == name) shape = s;
        MeshData m;
        for (int ring = 0; ring < k_mouth_rings; ++ring)
            for (int step = 0; step < k_mouth_steps; ++step) {
                const vec3 p = mouth_point(shape, ring, step);
                // Pushed a further 0.4 mm outwards, level with the ground, so this mouth lies in
                // front of the one that is part of the head mesh.
                m.positions.push_back(p + glm::normalize(vec3(p.x, 0, p.z)) * 0.0004f);
            }
        for (int ring = 0; ring + 1 < k_mouth_rings; ++ring)
            for (int step = 0; step < k_mouth_steps; ++step) {
                // The modulo closes the ring: step 23 joins back to step 0.
                const int next = (step + 1) % k_mouth_steps;
                const auto a = std::uint32_t(ring * k_mouth_steps + step),
                           b = std::uint32_t(ring * k_mouth_steps + next);
                const auto c = a + k_mouth_steps, d = b + k_mouth_steps;
                for (auto i : {a, c, b, b, c, d}) m.indices.push_back(i);
            }
        out.push_back(std::move(m));
    }
    return out;
}

// The face is lit as one smooth egg: toon light falls in steps, and the true surface (cheeks meeting
// the cranium, the nose) would cut a step's edge diagonally across the cheek and the nose. Its sides,
// the back of the head and the neck keep their own normals, so they meet the body's shading.
vec3 face_shading_normal(vec3 p, vec3 surface_normal) {
    // Tall, so the chin does not tilt down out of the light either.
    const vec3 centre{0.0f, 1.46f, -0.01f}, radii{0.1f, 0.22f, 0.112f};
    // Dividing by the squared radii gives the direction of an ellipsoid's normal; the egg's size
    // does not matter once it is normalised.
    const vec3 egg = glm::normalize((p - centre) / (radii * radii));
    // The weight needs both a height on the face and a place towards the front. At y = 1.45 a
    // point with z = 0 is half egg, and from z = 0.03 forward it is all egg.
    const float face = smooth_window(p.y, 1.37f, 1.59f, 0.03f) * glm::smoothstep(-0.03f, 0.03f, p.z);
    return glm::normalize(glm::mix(surface_normal, egg, face));
}

MeshData head_mesh(const FaceStyle& style) {
    MeshData m = polygonise(head_field, {{-0.13f, 1.295f, -0.14f}, {0.13f, 1.64f, 0.16f}}, 0.004f, 4200);
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
        // Texture coordinates and normals are overwritten in place, so polygonise() must have
        // given each position one of both.
        m.uvs[v] = head_uv(m.positions[v]);
        m.normals[v] = face_shading_normal(m.positions[v], m.normals[v]);
    }
    // Taken before anything is appended: vertices below this count are skin, those from it on are
    // mouth or lids.
    const std::size_t surface_vertices = m.positions.size();
    // Every shape starts at zero for every vertex, so the loops below write only what moves.
    for (const auto& name : face_shape_names())
        m.morphs.push_back({name, std::vector<vec3>(surface_vertices, vec3(0))});

    // Brows and cheeks move the painted skin itself.
    for (std::size_t v = 0; v < surface_vertices; ++v) {
        const vec3 p = m.positions[v];
        // Leaves the back of the head still.
        if (p.z < 0.02f) continue;
        const float angle = std::atan2(p.x, p.z);
        const float b = brow_param(angle);
        // The pull fades with height from the brow line, to about 0.37 at 7.5 mm away, and eases
        // out past both ends. The skin around the brow so stretches with it instead of tearing off
        // at an edge.
        const float near_brow =
            std::exp(-std::pow((p.y - brow_y(b)) / 0.0075f, 2.0f)) * smooth_window(b, 0.0f, 1.0f, 0.3f);
        // 1 at the brow's inner end and 0 at the outer, to let the two ends move in opposite
        // directions.
        const float inner = std::clamp(1.0f - b, 0.0f, 1.0f);
        m.morphs[std::size_t(shape_index("brow_up"))].deltas[v] = vec3(0, 0.0032f, 0) * near_brow;
        // The inner end sinks 3.2 mm and moves 1.2 mm towards the nose, while the outer end rises
        // 1.2 mm. Halfway along, the height changes by -1.6 + 0.6 = -1 mm.
        m.morphs[std::size_t(shape_index("brow_angry"))].deltas[v] =
            vec3(-std::copysign(0.0012f, p.x) * inner, -0.0032f * inner + 0.0012f * (1 - inner), 0) *
            near_brow;
        m.morphs[std::size_t(shape_index("brow_sad"))].deltas[v] =
            vec3(0, 0.0032f * inner - 0.0015f * (1 - inner), 0) * near_brow;
        const float cheek = std::exp(-std::pow((std::abs(angle) - 0.52f) / 0.16f, 2.0f) -
                                     std::pow((p.y - 1.425f) / 0.014f, 2.0f));
        m.morphs[std::size_t(shape_index("cheek_up"))].deltas[v] = vec3(0, 0.0018f, 0.0006f) * cheek;
    }

    // The mouth: an outline laid on the skin, closed to a small smiling line at rest.
    const auto& mouths = mouth_shapes();
    MeshData mouth;
    for (int ring = 0; ring < k_mouth_rings; ++ring)
        for (int step = 0; step < k_mouth_steps; ++step) {
            mouth.positions.push_back(mouth_point(k_mouth_rest, ring, step));
            const float r = float(ring) / float(k_mouth_rings - 1),
                        phi = 2 * k_pi * float(step) / float(k_mouth_steps);
            // Maps the outline into u 0.30 to 0.56 and v 0.885 to 0.985, the patch face_picture()
            // paints as the inside of the mouth. It depends on ring and step alone, so the picture
            // opens up with the shape.
            mouth.uvs.push_back({0.30f + (0.5f + 0.5f * r * std::cos(phi)) * 0.26f,
                                 0.885f + (0.5f - 0.5f * r * std::sin(phi)) * 0.1f});
        }
    for (int ring = 0; ring + 1 < k_mouth_rings; ++ring)
        for (int step = 0; step < k_mouth_steps; ++step) {
            const int next = (step + 1) % k_mouth_steps;
            const auto a = std::uint32_t(ring * k_mouth_steps + step),
                       b = std::uint32_t(ring * k_mouth_steps + next);
            const auto c = a + k_mouth_steps, d = b + k_mouth_steps;
            for (auto i : {a, c, b, b, c, d}) mouth.indices.push_back(i);
        }
    for (const auto& name : face_shape_names())
        mouth.morphs.push_back({name, std::vector<vec3>(mouth.positions.size(), vec3(0))});
    for (const auto& [name, shape] : mouths) {
        auto& deltas = mouth.morphs[std::size_t(shape_index(name))].deltas;
        for (int ring = 0; ring < k_mouth_rings; ++ring)
            for (int step = 0; step < k_mouth_steps; ++step) {
                const std::size_t v = std::size_t(ring * k_mouth_steps + step);
                // Measured from the resting mouth, so the full weight of a shape gives exactly its
                // outline.
                deltas[v] = mouth_point(shape, ring, step) - mouth.positions[v];
            }
    }
    // The lids: a thin band along each upper lash line that closes down over the eye.
    MeshData lids;
    // The left eye comes first; the blink loop below counts on this order to find each eye's
    // vertices.
    for (float side : {1.0f, -1.0f}) {
        const EyeShape e = eye(style, side);
        const auto base = std::uint32_t(lids.positions.size());
        for (int c = 0; c < k_lid_columns; ++c)
            for (int r = 0; r < k_lid_rows; ++r) {
                lids.positions.push_back(lid_point(e, c, r, 0));
                // Stays within u 0.02 to 0.23, inside the lid's part of the strip. The lower rows
                // fall on the lash colour, so the lash line travels down with the lid.
                lids.uvs.push_back({0.02f + 0.21f * float(c) / float(k_lid_columns - 1),
                                    0.885f + 0.1f * float(r) / float(k_lid_rows - 1)});
            }
        add_grid_triangles(lids, base, k_lid_columns, k_lid_rows);
    }
    for (const auto& name : face_shape_names())
        lids.morphs.push_back({name, std::vector<vec3>(lids.positions.size(), vec3(0))});
    for (int eye_index = 0; eye_index < 2; ++eye_index) {
        const float side = eye_index == 0 ? 1.0f : -1.0f;
        const EyeShape e = eye(style, side);
        for (int c = 0; c < k_lid_columns; ++c)
            for (int r = 0; r < k_lid_rows; ++r) {
                // Repeats the order in which the lids were pushed, 52 vertices to an eye: the
                // second eye's column 2, row 3 is 52 + 8 + 3 = 63.
                const std::size_t v =
                    std::size_t(eye_index * k_lid_columns * k_lid_rows + c * k_lid_rows + r);
                const vec3 delta = lid_point(e, c, r, 1) - lids.positions[v];
                lids.morphs[std::size_t(shape_index("blink"))].deltas[v] = delta;
                // The same movement goes into the shape for both eyes and into that of its own
                // side, so a wink closes a lid just as far as a blink.
                lids.morphs[std::size_t(shape_index(side > 0 ? "blink_L" : "blink_R"))].deltas[v] = delta;
            }
    }
    for (MeshData* piece : {&mouth, &lids}) {
        // The index count has to be read before append(), as it tells face_outward() where the new
        // piece begins.
        const std::size_t first = m.indices.size();
        m.append(*piece);
        face_outward(m, first);
    }
    m.normals.resize(m.positions.size());
    // The pieces were built without normals, so they take the direction of the head's field where
    // they lie. The skin is left out to keep its egg shading.
    for (std::size_t v = surface_vertices; v < m.positions.size(); ++v)
        m.normals[v] = sdf_gradient(head_field, m.positions[v]);
    return m;
}

// Paints from back to front, each layer going over those before it, so the order of the steps
// decides what covers what. Only the white of the eye is painted; the iris is a mesh of its own.
engine::Image face_picture(const FaceStyle& style) {
    const vec4 skin = hex("fde4d6");
    const EyeShape eyes[2] = {eye(style, 1), eye(style, -1)};
    return paint(512, 512, [&](vec2 uv) {
        if (uv.y >= k_face_v) {
            // The strip of pieces: lid (skin, lash line at its lower edge) and the inside of the mouth.
            const float r = (uv.y - 0.885f) / 0.1f;
            // The bounds 0.25 and 0.6 lie a little outside the pieces' own coordinates, so a
            // filtered sample at a piece's edge does not pick up its neighbour's colour.
            if (uv.x < 0.25f) return mix_colour(skin, style.lash, (r - 0.62f) / 0.12f);
            if (uv.x < 0.6f) {
                const float x = (uv.x - 0.30f) / 0.26f;
                vec4 c = hex("5e1f2b");
                // The pale band along the top is full from r = 0.15 upwards at the middle and
                // weakens towards the sides, to 0.3 at x = 0.
                if (r < 0.2f)
                    c = mix_colour(c, hex("fbf6f2"), (0.2f - r) / 0.05f * (1.0f - std::abs(x - 0.5f) * 1.4f));
                if (r > 0.62f) c = mix_colour(c, hex("d9707c"), (r - 0.62f) / 0.1f);
                return c;
            }
            return skin;
        }
        const vec2 ah = head_angle_height(uv);
        const float angle = ah.x, y = ah.y;
        // The ellipses below are measured in angle and height, which differ in scale. The cheeks
        // multiply the height by 8, and the lips multiply the angle by 0.09 to get metres, so that
        // their radii are comparable.
        vec4 c = skin;
        // Warmer under the jaw and on the neck.
        c = mix_colour(c, hex("f2cfc0"), (1.36f - y) / 0.05f);
        // Cheeks.
        for (float s : {1.0f, -1.0f})
            c = over(vec4(vec3(style.blush),
                          style.blush.a * coverage(ellipse_distance({angle, y * 8}, {s * 0.56f, 1.425f * 8},
                                                                    {0.16f, 0.1f}),
                                                   0.08f)),
                     c);
        // Nose tip and nostrils: a small warm shadow.
        c = over(
            vec4(vec3(hex("e0a890")),
                 0.45f * coverage(ellipse_distance({angle, y}, {0.0f, 1.4305f}, {0.035f, 0.0025f}), 0.004f)),
            c);
        // Lips, soft and light, around the mouth line.
        c = over(vec4(vec3(hex("f29a9c")),
                      0.5f * coverage(ellipse_distance({angle * 0.09f, y}, {0, k_mouth_y - 0.0012f},
                                                       {0.0105f, 0.0038f}),
                                      0.002f)),
                 c);
        // Brows.
        for (float s : {1.0f, -1.0f}) {
            // Unlike brow_param() this keeps the sign, so each pass paints one side: an angle of
            // 0.43 gives 0.5 for s = 1 but -1.55 for s = -1, which is skipped.
            const float b = (angle * s - 0.22f) / 0.42f;
            if (b < -0.05f || b > 1.05f) continue;
            // Thins from 2.6 mm at the inner end to 1.17 mm at the outer; this is half the brow's
            // height, measured from its line.
            const float thick = 0.0026f * (1.0f - 0.55f * std::clamp(b, 0.0f, 1.0f));
            const float d = std::abs(y - brow_y(b)) - thick;
            const float ends = smooth_window(b, 0.0f, 1.0f, 0.05f);
            c = over(vec4(vec3(style.brow), 0.9f * ends * coverage(d, 0.0012f)), c);
        }
        // Eyes: white, a lash line on top with a flick at the outer corner, a fine lower lash, a crease.
        for (const EyeShape& e : eyes) {
            const float s = e.s_of(angle);
            // Wider than the opening, because the lash line and the flick reach past the corners.
            if (s < -1.3f || s > 1.4f) continue;
            const float top = e.top(s), bottom = e.bottom(s);
            const bool across = s > -1.0f && s < 1.0f;
            if (across && y < top && y > bottom) {
                // 0 at the upper lid and 1 at the lower. The test above ensures that top is higher
                // than bottom, so the division holds. The shade cast by the lid is gone a third of
                // the way down.
                const float depth = (top - y) / (top - bottom);
                c = mix_colour(hex("fbf8f8"), hex("c9c4d6"), 1.0f - depth * 3.0f);
            }
            const float lash = 0.0019f + 0.0016f * std::clamp(s, 0.0f, 1.0f);
            if (s > -1.05f && s < 1.15f) {
                // The larger of two edge distances gives the band between them, from 0.4 mm below
                // the contour up to the lash thickness, which grows from 1.9 mm to 3.5 mm towards
                // the outer corner.
                const float d_top = std::max(y - (e.top(s) + lash), e.top(s) - 0.0004f - y);
                c = over(vec4(vec3(style.lash), coverage(d_top, 0.0008f)), c);
            }
            // Flick beyond the outer corner.
            if (s > 0.85f && s < 1.35f) {
                // Rises from the outer corner as s grows, while its thickness runs out to nothing
                // at s = 1.35.
                const float fy = e.corner(1.0f) + 0.001f + (s - 1.0f) * 0.006f;
                c = over(vec4(vec3(style.lash),
                              coverage(std::abs(y - fy) - 0.0011f * (1.35f - s) / 0.5f, 0.0007f)),
                         c);
            }
            if (across && s > -0.6f) {
                const float d_low = std::abs(y - (bottom - 0.0006f)) - 0.00045f;
                c = over(vec4(vec3(hex("9a6458")), 0.7f * coverage(d_low, 0.0006f)), c);
            }
            if (across && s > -0.8f && s < 0.9f) {
                const float d_crease = std::abs(y - (top + 0.0058f)) - 0.0003f;
                c = over(vec4(vec3(hex("d9a496")), 0.55f * coverage(d_crease, 0.0006f)), c);
            }
        }
        return c;
    });
}

// Positions are stored relative to the eye's bone, so the mesh can hang on it and turn with it.
// Whatever asks the head's field about a point has to add the bone back first.
MeshData iris_mesh(float side) {
    MeshData m;
    const vec3 bone = bone_head(side > 0 ? "Bip01 L Eye" : "Bip01 R Eye");
    const float centre = side * k_eye_angle;
    const vec3 at_centre = head_surface_point(centre, k_eye_y, 0);
    // The skin's distance from the axis at the eye, used to turn the iris radius from metres into
    // an angle.
    const float radius_around = std::sqrt(at_centre.x * at_centre.x + at_centre.z * at_centre.z);
    constexpr int rings = 4, steps = 20;
    // Vertex 0 is the centre; the rings follow it, which is why the indices below start at 1.
    m.positions.push_back(head_surface_point(centre, k_eye_y + 0.0008f, k_iris_offset) - bone);
    m.uvs.push_back({0.5f, 0.5f});
    for (int r = 1; r <= rings; ++r)
        for (int s = 0; s < steps; ++s) {
            const float rr = float(r) / rings, phi = 2 * k_pi * float(s) / steps;
            const float dx = std::cos(phi) * rr, dy = std::sin(phi) * rr;
            m.positions.push_back(head_surface_point(centre + dx * k_iris_radius / radius_around,
                                                     k_eye_y + 0.0008f + dy * k_iris_radius * 1.08f,
                                                     k_iris_offset) -
                                  bone);
            // v runs down the picture while dy points up, hence the minus.
            m.uvs.push_back({0.5f + 0.5f * dx, 0.5f - 0.5f * dy});
        }
    for (int s = 0; s < steps; ++s) {
        const auto a = std::uint32_t(1 + s), b = std::uint32_t(1 + (s + 1) % steps);
        for (auto i : {0u, a, b}) m.indices.push_back(i);
    }
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < steps; ++s) {
            // Ring r starts at 1 + (r - 1) * 20. For r = 2 and s = 19 this gives a = 40 and b =
            // 21, the first vertex of the same ring.
            const auto a = std::uint32_t(1 + (r - 1) * steps + s),
                       b = std::uint32_t(1 + (r - 1) * steps + (s + 1) % steps);
            const auto c = a + steps, d = b + steps;
            for (auto i : {a, c, b, b, c, d}) m.indices.push_back(i);
        }
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        if (glm::dot(glm::cross(b - a, c - a), sdf_gradient(head_field, (a + b + c) / 3.0f + bone)) < 0)
            std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
    for (const auto& p : m.positions) m.normals.push_back(sdf_gradient(head_field, p + bone));
    return m;
}

std::vector<NamedPicture> pupil_pictures() {
    const std::vector<std::pair<std::string, const char*>> colours = {
        {"pupil01", "6b3f2a"}, {"pupil02", "2f6fb5"}, {"pupil03", "3f8a5a"},
        {"pupil04", "7a4fb0"}, {"pupil05", "b0353f"}, {"pupil06", "6f7784"}};
    std::vector<NamedPicture> out;
    for (const auto& [name, hex_colour] : colours) {
        const vec4 base = hex(hex_colour);
        out.push_back(
            {name, paint(128, 128, [&](vec2 uv) {
                 const vec2 p = uv - vec2(0.5f);
                 const float r = glm::length(p) * 2;
                 // The clear corners keep a dark tone of the iris colour, so smoothing at the rim
                 // does not blend in a foreign one.
                 if (r > 1.0f) return vec4(vec3(base) * 0.4f, 0.0f);
                 const float angle = std::atan2(p.y, p.x);
                 vec4 c = mix_colour(base * vec4(vec3(0.55f), 1), mix_colour(base, vec4(1), 0.35f),
                                     uv.y * 1.2f - 0.1f);
                 // Noise over angle and radius instead of x and y makes streaks that follow the
                 // iris round.
                 c = mix_colour(c, c * vec4(vec3(0.75f), 1), value_noise({angle * 6, r * 3}) * 0.6f);
                 c = mix_colour(c, base * vec4(vec3(0.3f), 1), (r - 0.82f) / 0.14f);  // dark rim
                 c = mix_colour(c, hex("140c10"),
                                coverage(ellipse_distance(uv, {0.5f, 0.52f}, {0.19f, 0.22f}), 0.03f));
                 c = over(vec4(1, 1, 1,
                               0.95f * coverage(ellipse_distance(uv, {0.36f, 0.3f}, {0.11f, 0.09f}), 0.03f)),
                          c);
                 c = over(vec4(1, 1, 1,
                               0.8f * coverage(ellipse_distance(uv, {0.64f, 0.7f}, {0.05f, 0.045f}), 0.02f)),
                          c);
                 // Set last, because it replaces whatever alpha the layers have built up.
                 c.a = coverage(r - 0.97f, 0.04f);
                 return c;
             })});
    }
    return out;
}

std::vector<NamedPicture> makeup_pictures(const FaceStyle& style, const std::string& role) {
    (void)role;
    const EyeShape eyes[2] = {eye(style, 1), eye(style, -1)};
    // Uses the size and mapping of face_picture(), so an overlay fits the face pixel for pixel.
    // The strip stays clear to keep make-up off the lid and mouth pieces.
    auto overlay = [&](auto&& fn) {
        return paint(512, 512, [&](vec2 uv) {
            if (uv.y >= k_face_v) return vec4(0);
            const vec2 ah = head_angle_height(uv);
            return fn(ah.x, ah.y);
        });
    };
    auto brows = [&](vec4 colour, float thickness, float arch, float taper) {
        return overlay([=](float angle, float y) {
            float a = 0;
            for (float s : {1.0f, -1.0f}) {
                // Spans angles 0.21 to 0.65, slightly more than the brow painted on the face.
                const float b = (angle * s - 0.21f) / 0.44f;
                if (b < -0.05f || b > 1.05f) continue;
                const float line = 1.499f + arch * std::sin(k_pi * std::clamp(b, 0.0f, 1.0f)) - 0.002f * b;
                // taper is the share of thickness lost by the outer end: 0.0034 with a taper of
                // 0.3 ends at 0.00238.
                const float d = std::abs(y - line) - thickness * (1.0f - taper * std::clamp(b, 0.0f, 1.0f));
                a = std::max(a, smooth_window(b, 0.0f, 1.0f, 0.04f) * coverage(d, 0.001f));
            }
            return vec4(vec3(colour), a * colour.a);
        });
    };
    auto shadow = [&](vec4 colour) {
        return overlay([=](float angle, float y) {
            float a = 0;
            for (const EyeShape& e : eyes) {
                const float s = e.s_of(angle);
                if (s < -1.2f || s > 1.4f) continue;
                // Height over the upper contour. The colour is full for the first 8 mm, gone at 12
                // mm, and also fades 4 mm down into the eye.
                const float above = y - e.top(std::clamp(s, -1.0f, 1.0f));
                a = std::max(
                    a, smooth_window(s, -0.9f, 1.15f, 0.3f) * smooth_window(above, 0.0f, 0.008f, 0.004f));
            }
            return vec4(vec3(colour), a * colour.a);
        });
    };
    auto lips = [&](vec4 colour) {
        return overlay([=](float angle, float y) {
            // The same centre as the painted lips but slightly larger radii, so the colour covers
            // them.
            const float d = ellipse_distance({angle * 0.09f, y}, {0, k_mouth_y - 0.0012f}, {0.011f, 0.0042f});
            float a = coverage(d, 0.0015f) * colour.a;
            vec3 rgb = vec3(colour);
            // A gloss highlight on the lower lip.
            const float gloss = coverage(
                ellipse_distance({angle * 0.09f, y}, {0.002f, k_mouth_y - 0.003f}, {0.0035f, 0.0008f}),
                0.001f);
            // Only the colour is lightened; alpha stays that of the lips, so the gloss cannot show
            // outside them.
            rgb = glm::mix(rgb, vec3(1), gloss * 0.6f);
            return vec4(rgb, a);
        });
    };
    return {
        {"eyebrow01", brows(style.brow, 0.0026f, 0.0065f, 0.55f)},
        {"eyebrow02", brows(style.brow * vec4(vec3(0.8f), 1), 0.0034f, 0.003f, 0.3f)},
        {"eyebrow03", brows(style.brow * vec4(vec3(1.25f), 0.9f), 0.0017f, 0.009f, 0.6f)},
        {"eyeshadow01", shadow(hex("f08fa8", 0.55f))},
        {"eyeshadow02", shadow(hex("9a6a52", 0.5f))},
        {"eyeshadow03", shadow(hex("f2a070", 0.5f))},
        {"lip01", lips(hex("d8283c", 0.85f))},
        {"lip02", lips(hex("ff6f61", 0.8f))},
        {"lip03", lips(hex("e88a96", 0.75f))},
    };
}

}  // namespace content
