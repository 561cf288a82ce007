/*
 * Paints a fixed list of panels and buttons and returns each under its name, with picked() laying
 * a badge and a tick over the panel it starts from.
 */
#include "tools/content/day_pictures.h"

#include <string>

#include "tools/content/shapes.h"

namespace content {

namespace {

void add(std::vector<NamedPicture>& out, std::string name, int w, int h, const Painter& painter) {
    out.push_back({std::move(name), paint(w, h, painter)});
}

// A tick in the top right corner of a picked card.
vec4 picked(vec2 uv, vec2 size) {
    vec4 c = panel(uv, size, "ffe3ee", "f2507f");
    const float aspect = size.x / size.y;
    // x is stretched by the aspect so the badge stays round: 240 by 180 gives 1.33, which puts its
    // centre at (1.13, 0.2).
    const vec2 p(uv.x * aspect, uv.y);
    const vec2 at(aspect - 0.2f, 0.2f);
    c = over(hex("f2507f", coverage(circle(p, at, 0.11f), 0.01f)), c);
    const float tick = std::min(stroke(p, at + vec2(-0.05f, 0.0f), at + vec2(-0.01f, 0.04f), 0.014f),
                                stroke(p, at + vec2(-0.01f, 0.04f), at + vec2(0.06f, -0.04f), 0.014f));
    return with_mark(c, tick);
}

}  // namespace

std::vector<NamedPicture> day_pictures() {
    std::vector<NamedPicture> out;
    // Each size stands twice, once for the pixels and once for the drawing. Change both together,
    // or the border is shaped for other proportions than the picture has.
    add(out, "sheet", 400, 300, [](vec2 uv) { return panel(uv, {400, 300}, "fff4f8", "f28fb1"); });
    add(out, "row", 512, 84, [](vec2 uv) { return panel(uv, {512, 84}, "fff7fa", "f2bcd0"); });
    add(out, "card", 240, 180, [](vec2 uv) { return panel(uv, {240, 180}, "fff7fa", "f28fb1"); });
    add(out, "card_on", 240, 180, [](vec2 uv) { return picked(uv, {240, 180}); });
    add(out, "card_locked", 240, 180, [](vec2 uv) { return panel(uv, {240, 180}, "e9e7ef", "a9a6b8"); });
    add(out, "qmv_ui_an01", 240, 84, [](vec2 uv) { return button(uv, {240, 84}, "f2709d"); });
    add(out, "qmv_ui_an03", 240, 84, [](vec2 uv) { return button(uv, {240, 84}, "a9a6b8"); });
    return out;
}

}  // namespace content
