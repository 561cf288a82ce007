#pragma once
// ChapterPanelManager: the backdrop of chapter scenes. A bus handler that, on a running script's
// request, lays a painted picture of the asset bundle "background" behind the scene and shows or
// hides a picture of the heroine in it. Its object stands before the chapter camera, on the layer
// only that camera draws, so the room's own view never shows it.
//
// Children (fixed names): "background" and "Girl_Texture", each a SpriteRenderer. Both keep the
// state the last request gave them.
//
// The pictures come from the game data store's bundle (the writable folder's, else the game's own),
// which the store keeps open.
//
// Bus: "load_background" [picture name], "show_chapter_girl", "hide_chapter_girl".

#include <memory>
#include <string>

#include "core/IMessage.h"
#include "core/scene_singleton.h"
#include "engine/scene/component.h"

class ChapterPanelManager : public engine::Behaviour,
                            public IMessage,
                            public scene_singleton<ChapterPanelManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "ChapterPanelManager";
    static constexpr const char* kBundle = "background";

    // Puts the bundle's picture of that name on "background" and shows it; a name the bundle does not
    // hold leaves the backdrop without a picture.
    void load_background(const std::string& name);

    void awake() override;
    void start() override;
    void on_destroy() override;
    void message(const std::shared_ptr<s_message>& message) override;
};
