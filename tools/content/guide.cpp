#include "tools/content/guide.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/content/shapes.h"

namespace content {

namespace {

using nlohmann::json;

constexpr const char* kInk = "4a3a7a";

std::vector<std::uint8_t> bytes_of(const json& doc) {
    const std::string text = doc.dump(1) + "\n";
    return {text.begin(), text.end()};
}

// The box: a cream card with a rose border and a little tail on its left, toward the mascot.
vec4 speak_box(vec2 uv, vec2 size) {
    const float aspect = size.x / size.y;
    const vec2 p(uv.x * aspect, uv.y);
    const Sdf shape = [=](vec2 q) {
        const float card = rounded_box(q, {aspect / 2 + 0.05f, 0.5f}, {aspect / 2 - 0.12f, 0.42f}, 0.16f);
        const float tail = convex(q, {{0.02f, 0.62f}, {0.3f, 0.46f}, {0.3f, 0.76f}});
        return smooth_min(card, tail, 0.04f);
    };
    const float d = shape(p);
    const vec4 shadow(0.2f, 0.1f, 0.3f, 0.3f * coverage(shape(p - vec2(0.0f, 0.035f)), 0.05f));
    vec4 c = mix_colour(hex("fffaf4"), hex("fdeef3"), uv.y);
    // Faint hearts in the corner, so the card is the guide's own.
    for (const vec2 at : {vec2(aspect - 0.32f, 0.26f), vec2(aspect - 0.2f, 0.36f)})
        c = over(vec4(vec3(hex("f7c6d6")), 0.7f * coverage(heart(p, at, 0.06f), 0.01f)), c);
    c = mix_colour(c, hex("f28fb1"), 1 - coverage(d + 0.03f, 0.01f));
    c.a = coverage(d, 0.01f);
    return over(c, shadow);
}

// A phone-message bubble: a rounded card with a small tail at the bottom, on the left for the other
// speaker, on the right for her.
vec4 speech_bubble(vec2 uv, vec2 size, bool right) {
    const float aspect = size.x / size.y;
    const vec2 p(uv.x * aspect, uv.y);
    const float tail_x = right ? aspect - 0.3f : 0.3f;
    const Sdf shape = [=](vec2 q) {
        const float card = rounded_box(q, {aspect / 2, 0.44f}, {aspect / 2 - 0.06f, 0.36f}, 0.2f);
        const float tail = convex(q, {{tail_x - 0.12f, 0.76f}, {tail_x + 0.12f, 0.76f}, {tail_x, 0.96f}});
        return smooth_min(card, tail, 0.03f);
    };
    const float d = shape(p);
    vec4 c = right ? hex("ffe3ec") : hex("fffaf4");
    c = mix_colour(c, hex("f28fb1"), 1 - coverage(d + 0.03f, 0.01f));
    c.a = coverage(d, 0.01f);
    return c;
}

vec4 close_mark(vec2 uv) {
    vec4 c = round_button(uv, hex("f28fb1"));
    const float cross = std::min(stroke(uv, {0.36f, 0.36f}, {0.64f, 0.64f}, 0.045f),
                                 stroke(uv, {0.64f, 0.36f}, {0.36f, 0.64f}, 0.045f));
    return with_mark(c, cross);
}

// The mascot: a round, soft, rabbit-eared helper with a star on a feeler; `talking` opens her mouth.
vec4 mascot(vec2 uv, bool talking) {
    vec4 c(0);
    const vec4 fur = hex("fff6fa"), shade = hex("f3d6e4"), ink = hex(kInk), rose = hex("f28fb1");
    const auto fill = [&](float d, vec4 colour) {
        c = over(vec4(vec3(colour), colour.a * coverage(d, 0.008f)), c);
    };
    // The feeler and its star.
    fill(stroke(uv, {0.5f, 0.2f}, {0.56f, 0.09f}, 0.012f), rose);
    fill(star_shape(uv, {0.57f, 0.08f}, 0.06f, 0.028f, 5), hex("ffd36b"));
    // Ears, tipped in pink.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 at(0.5f + side * 0.2f, 0.24f);
        fill(ellipse_distance(uv, at, {0.075f, 0.15f}) - 0.012f, ink);
        fill(ellipse_distance(uv, at, {0.075f, 0.15f}), fur);
        fill(ellipse_distance(uv, at + vec2(0, 0.02f), {0.035f, 0.1f}), hex("ffc2d6"));
    }
    // The body: a ball with an outline, shaded toward the bottom right.
    const float body = ellipse_distance(uv, {0.5f, 0.58f}, {0.36f, 0.33f});
    fill(body - 0.012f, ink);
    const float light = std::clamp(
        0.5f + glm::dot(glm::normalize(uv - vec2(0.5f, 0.58f) + vec2(1e-4f)), -kLight) * 0.5f, 0.0f, 1.0f);
    fill(body, mix_colour(shade, fur, 0.35f + 0.65f * light));
    // Eyes with their shine, blushing cheeks.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 eye(0.5f + side * 0.12f, 0.55f);
        fill(ellipse_distance(uv, eye, {0.045f, 0.06f}), ink);
        fill(circle(uv, eye + vec2(-0.015f, -0.022f), 0.016f), vec4(1));
        fill(ellipse_distance(uv, {0.5f + side * 0.22f, 0.65f}, {0.055f, 0.03f}), hex("ff8fb1", 0.55f));
    }
    // The mouth: a small smile, or open while she talks.
    if (talking) {
        const float mouth = ellipse_distance(uv, {0.5f, 0.68f}, {0.05f, 0.04f});
        fill(mouth, hex("c0506a"));
        fill(std::max(ellipse_distance(uv, {0.5f, 0.7f}, {0.03f, 0.02f}), mouth), hex("ff9cbc"));
    } else {
        float smile = 1e9f;
        vec2 last(0.45f, 0.66f);
        for (int i = 1; i <= 12; ++i) {
            const float x = 0.45f + 0.1f * float(i) / 12, s = (x - 0.5f) / 0.05f;
            const vec2 at(x, 0.66f + 0.025f * (1 - s * s));
            smile = std::min(smile, stroke(uv, last, at, 0.008f));
            last = at;
        }
        fill(smile, ink);
    }
    // Two little paws waving at the bottom.
    for (float side : {-1.0f, 1.0f}) {
        const vec2 paw(0.5f + side * 0.17f, 0.86f);
        fill(ellipse_distance(uv, paw, {0.07f, 0.05f}) - 0.012f, ink);
        fill(ellipse_distance(uv, paw, {0.07f, 0.05f}), fur);
    }
    return c;
}

void add(std::vector<NamedPicture>& out, std::string name, int w, int h, const Painter& painter) {
    out.push_back({std::move(name), paint(w, h, painter)});
}

}  // namespace

std::vector<NamedPicture> guide_atlas_pictures() {
    std::vector<NamedPicture> out;
    add(out, "speak_box", 820, 210, [](vec2 uv) { return speak_box(uv, {820, 210}); });
    add(out, "bt_pink", 240, 80, [](vec2 uv) { return button(uv, {240, 80}, "f2709a"); });
    add(out, "bt_blue", 240, 80, [](vec2 uv) { return button(uv, {240, 80}, "6f9ae8"); });
    add(out, "bt_close", 64, 64, close_mark);
    add(out, "speech_left", 280, 96, [](vec2 uv) { return speech_bubble(uv, {280, 96}, false); });
    add(out, "speech_right", 280, 96, [](vec2 uv) { return speech_bubble(uv, {280, 96}, true); });
    return out;
}

std::vector<NamedPicture> guide_mascot_pictures() {
    std::vector<NamedPicture> out;
    add(out, "waltman", 256, 256, [](vec2 uv) { return mascot(uv, false); });
    add(out, "waltman - say", 256, 256, [](vec2 uv) { return mascot(uv, true); });
    return out;
}

std::vector<std::uint8_t> speak_box_show_clip() {
    const auto curve = [](const char* path, const char* component, const char* property, json keys) {
        return json{{"path", path},
                    {"component", component},
                    {"property", property},
                    {"interpolation", "linear"},
                    {"keys", std::move(keys)}};
    };
    const json pop = {{0, 0.6}, {0.18, 1.08}, {0.3, 1}};
    return bytes_of({{"length", 0.3},
                     {"wrap", "clamp_forever"},
                     {"curves",
                      {curve("", "UIPanel", "alpha", {{0, 0}, {0.2, 1}}), curve("Mascot", "", "scale.x", pop),
                       curve("Mascot", "", "scale.y", pop)}}});
}

std::vector<std::uint8_t> speak_box_controller() {
    // The shown state has no clip, so the box keeps the pose the animation ended in.
    return bytes_of(
        {{"parameters", {{{"name", "IsShow"}, {"type", "trigger"}}}},
         {"states", {{{"name", "shown"}}, {{"name", "show"}, {"clip", "ui/anim/speak_box_show"}}}},
         {"default_state", "shown"},
         {"transitions",
          {{{"from", "any"}, {"to", "show"}, {"conditions", {{{"parameter", "IsShow"}}}}, {"duration", 0}},
           {{"from", "show"},
            {"to", "shown"},
            {"has_exit_time", true},
            {"exit_time", 1.0},
            {"duration", 0}}}}});
}

}  // namespace content
