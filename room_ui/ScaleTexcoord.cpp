/*
 * Hands a sprite's atlas rectangle to a shader as four floats. The waking step reads the frame,
 * works out the shares and sets m_found only once a material is there too; until then the
 * per-frame step writes nothing.
 */
#include "room_ui/ScaleTexcoord.h"

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

void ScaleTexcoord::describe(engine::Fields& f) {
    f.add("wr", &ScaleTexcoord::wr);
    f.add("hr", &ScaleTexcoord::hr);
    f.add("offX", &ScaleTexcoord::offX);
    f.add("offY", &ScaleTexcoord::offY);
}

void ScaleTexcoord::awake() {
    s = engine::Ref<engine::UISprite>(object().get_component<engine::UISprite>());
    const engine::UISpriteFrame* frame = s ? s->frame() : nullptr;
    if (!frame) {
        engine::log_errorf("ScaleTexcoord: \"{}\" has no sprite of an atlas to show", object().name());
        return;
    }
    // The frame's rectangle is already in shares of the sheet, y from the bottom.
    const engine::Vec4 rect = frame->uv_rect;
    wr = rect.z;
    offX = rect.x;
    hr = rect.w;
    // The top edge is the bottom plus the height: a frame at y 0.25 with height 0.5 gives offY
    // 0.75.
    offY = rect.y + rect.w;
    auto* renderer = object().get_component<engine::Renderer>();
    if (!renderer || !renderer->shared_material()) {
        engine::log_errorf("ScaleTexcoord: \"{}\" has no material to show its sprite on", object().name());
        return;
    }
    m_found = true;
}

void ScaleTexcoord::update() {
    // This guard is what lets the next lines use the renderer and its material without testing
    // them for null.
    if (!m_found) return;
    // Checked when it woke; a renderer is not taken off an object.
    const auto material = object().get_component<engine::Renderer>()->shared_material();
    material->set_float("_WidthRate", wr);
    material->set_float("_HeightRate", hr);
    material->set_float("_XOffset", offX);
    material->set_float("_YOffset", offY);
}
