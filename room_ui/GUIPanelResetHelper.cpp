/*
 * Reads the panel's offset and position once, at construction, so build it before the panel
 * scrolls; ResetScroll does nothing if the panel is null.
 */
#include "room_ui/GUIPanelResetHelper.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/panel.h"

GUIPanelResetHelper::GUIPanelResetHelper(engine::UIPanel* panel) : _panel(panel) {
    if (!panel) return;
    _initPanelClipOffset = panel->clip_offset();
    _initPanelLocalPos = panel->transform().local_position();
}

void GUIPanelResetHelper::ResetScroll() {
    engine::UIPanel* panel = _panel.get();
    if (!panel) return;
    panel->set_clip_offset(_initPanelClipOffset);
    panel->transform().set_local_position(_initPanelLocalPos);
}
