/*
 * Answers bus messages by changing two named children of its object: the backdrop's picture and
 * the heroine's picture. It listens from start until on_destroy, and message sorts the requests by
 * key, passing a backdrop's name on to load_background.
 */
#include "director/ChapterPanelManager.h"

#include "core/cmessage_center.h"
#include "core/game_data.h"
#include "engine/files/asset_bundle.h"
#include "engine/files/texture.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

void ChapterPanelManager::awake() {
    (void)claim_instance();
}

void ChapterPanelManager::start() {
    cmessage_center::join(this);
}

void ChapterPanelManager::on_destroy() {
    cmessage_center::leave(this);
    (void)release_instance();
}

void ChapterPanelManager::message(const std::shared_ptr<s_message>& message) {
    const std::string& key = message->m_type;
    if (key == "load_background") {
        // A request without a picture name is ignored, and the backdrop stays as it was.
        if (!message->m_string.empty()) load_background(message->m_string[0]);
    } else if (key == "show_chapter_girl" || key == "hide_chapter_girl") {
        // One branch serves both keys; the comparison sets the state outright, so repeating a
        // request changes nothing.
        if (engine::SceneObject* girl = object().find_child("Girl_Texture"))
            girl->set_active(key == "show_chapter_girl");
    }
}

void ChapterPanelManager::load_background(const std::string& name) {
    engine::SceneObject* backdrop = object().find_child("background");
    auto* renderer = backdrop ? backdrop->get_component<engine::SpriteRenderer>() : nullptr;
    if (!renderer) {
        engine::log_error("ChapterPanelManager: no \"background\" sprite renderer to show a backdrop on");
        return;
    }
    const auto bundle = game_data::_instance().GetAssetBundle(kBundle);
    if (!bundle) {
        engine::log_errorf("ChapterPanelManager: no \"{}\" bundle; the backdrop \"{}\" stays away", kBundle,
                           name);
        // Without a bundle an earlier picture is hidden too, rather than left behind a scene that
        // asked for another.
        backdrop->set_active(false);
        return;
    }
    std::shared_ptr<engine::Texture> picture;
    if (bundle->contains(name)) picture = bundle->load<engine::Texture>(name);
    if (!picture)
        engine::log_warningf("ChapterPanelManager: the backdrop bundle has no picture \"{}\"", name);
    // A missing picture arrives here as null and replaces the old one, so no stale backdrop
    // remains.
    renderer->set_picture(std::move(picture));
    backdrop->set_active(true);
}
