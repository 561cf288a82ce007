#pragma once
// The album's pop-up: it shows a picture with its caption. When the day reaches a picture still
// locked it unlocks it: the picture's diamonds are paid with the unlock in one save point (once,
// whatever stops the game), its date is the game day of the unlock, and it offers twice as much more
// for a video, paid only once the video was watched. Album cells open their pictures in it too.
// Room-scene singleton (the room screen's "album_popup"); its page m_gui is shown and hidden.

#include <memory>
#include <string>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "room_ui/room_neighbours.h"

namespace engine {
class SceneObject;
class Texture;
class UILabel;
class UITexture;
}  // namespace engine
struct s_t_value;

// The picture of an album row for the heroine shown (the bundle "<role>photo"); null when missing.
[[nodiscard]] std::shared_ptr<engine::Texture> album_picture(const s_t_value& row);

class AlbumShaer : public engine::Behaviour,
                   public room_album,
                   public scene_singleton<AlbumShaer, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "AlbumShaer";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> m_gui;  // the pop-up
    engine::Ref<engine::UITexture> m_photo;
    engine::Ref<engine::UILabel> m_data;        // caption
    engine::Ref<engine::UILabel> m_reward;      // the diamonds the unlock paid
    engine::Ref<engine::SceneObject> m_select;  // the video offer: "ok", "no"
    engine::Ref<engine::SceneObject> m_lock;
    int m_dia = 0;

    // The day's unlock: false (nothing shown or paid) while the room screen is covered or the new
    // game is not past its guide, so the day tries again later.
    bool ShowAlbumMessage(const s_t_value& row) override;
    // An album cell's picture: its caption key (none for empty), the lock icon by the flag.
    void ShowAlbumMessage(std::shared_ptr<engine::Texture> picture, const std::string& key, bool locked);
    void click(engine::SceneObject* button);
    void Close();
    [[nodiscard]] bool showing() const;

    void awake() override;
    void on_destroy() override;

  private:
    void open(std::shared_ptr<engine::Texture> picture, const std::string& caption);
    void watch_for_more(int more);

    engine::Ref<engine::SceneObject> m_hidden_hud;  // the room screen's HUD root this pop-up hid
};
