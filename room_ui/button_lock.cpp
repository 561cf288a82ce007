/*
 * Each enable sets the sprite's "_bw" to 0 if the collider is on, or to 1 if it is off or absent;
 * later collider changes wait for the next enable.
 */
#include "room_ui/button_lock.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"

void button_lock::on_enable() {
    auto* sprite = object().get_component<engine::UISprite>();
    if (!sprite) return;
    const auto* collider = object().get_component<engine::UIBoxCollider>();
    const bool unlocked = collider && collider->enabled();
    sprite->set_material_float("_bw", unlocked ? 0.0f : 1.0f);
}
