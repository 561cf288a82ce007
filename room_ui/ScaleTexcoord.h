#pragma once
// ScaleTexcoord: shows the sprite `s` (the UISprite on its object) on its renderer's material, whose
// shader "Sprites/AtlasRect" reads the sprite's place on the packed sheet as four shares of the
// sheet: its width wr, height hr, left edge offX and top edge offY (from the bottom). They are worked
// out once when it wakes and written every frame, since the material is the sheet's, shared by every
// sprite on it (the last writer in a frame wins). A missing sprite or renderer is logged and leaves
// the material alone. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/sprite.h"

class ScaleTexcoord : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "ScaleTexcoord";
    static void describe(engine::Fields& f);

    float wr = 1, hr = 1, offX = 0, offY = 1;
    engine::Ref<engine::UISprite> s;

    void awake() override;
    void update() override;

  private:
    bool m_found = false;
};
