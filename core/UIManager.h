#pragma once
// UIManager: fixes the frame rate and the rendering resolution when the room's interface is made,
// and gives the pages the size of the interface and a layout class of the screen's shape.
//
// The size is read from the UI sprite on the same object 0.1 s after start-up ("RegisterDeviceInfo"),
// when the interface has laid itself out; until then both are 0.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

// The first one made is _instance; a later one is kept but not registered.
class UIManager : public engine::Behaviour, public scene_singleton<UIManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "UIManager";
    static void describe_methods(engine::Methods& m);

    int Device_Width = 0;
    int Device_Height = 0;

    // The layout class pages place their items by: 1959, 199, 189, 169 or 32.
    [[nodiscard]] int ScreenRatio() const;
    [[nodiscard]] static int ScreenRatio(int device_width);
    void RegisterDeviceInfo();

    void awake() override;
    void start() override;
    void on_destroy() override;
};
