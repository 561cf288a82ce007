#include "core/UIManager.h"

#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"

void UIManager::describe_methods(engine::Methods& m) {
    m.add("RegisterDeviceInfo", &UIManager::RegisterDeviceInfo);
}

void UIManager::awake() {
    (void)claim_instance();
    engine::Device& d = engine::device();
    d.set_target_frame_rate(60);
    // Render 640 pixels wide, keeping the screen's shape within the rounding.
    if (d.screen_width() > 0) {
        const float scale = 640.0f / static_cast<float>(d.screen_width());
        d.set_resolution(static_cast<int>(scale * static_cast<float>(d.screen_width())),
                         static_cast<int>(scale * static_cast<float>(d.screen_height())), true);
    }
}

void UIManager::start() {
    invoke("RegisterDeviceInfo", 0.1f);
}

void UIManager::RegisterDeviceInfo() {
    const auto* sprite = object().get_component<engine::UISprite>();
    if (!sprite) {
        engine::log_errorf("UIManager: no UI sprite on \"{}\" to take the interface size from", name());
        return;
    }
    Device_Width = sprite->width();
    Device_Height = sprite->height();
}

int UIManager::ScreenRatio() const {
    return ScreenRatio(Device_Width);
}

int UIManager::ScreenRatio(int w) {
    if (w >= 439 && w <= 450) return 1959;
    if (w >= 451 && w <= 463) return 199;
    if (w >= 464 && w <= 500) return 189;
    if (w >= 701 && w <= 740) return 32;
    return 169;  // 521 to 559 and every other width
}

void UIManager::on_destroy() {
    // Only the registered one lets go; the object goes with it when only the component was destroyed.
    if (release_instance()) engine::destroy(&object());
}
