#pragma once
// The album page, one of the room screen's collection pop-ups: a grid of the unlocked pictures
// (AlbumShow cells, with the game day each was unlocked on), rebuilt every time it shows and removed
// when it hides, and the share of the album unlocked. A cell opens its picture in the pop-up.

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine
struct s_t_value;

class AlbumShow : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "AlbumShow";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::UITexture> m_photo;
    engine::Ref<engine::UILabel> m_time;
    engine::Ref<engine::SceneObject> m_Mask;
    std::string m_value;    // a locked cell's hint key
    std::string m_caption;  // an unlocked cell's caption key

    // An unlocked picture: its date, picture and caption, no mask.
    void InitData(const s_t_value& row);
    void click(engine::SceneObject* button);
};

class Album_gui : public engine::Behaviour, public scene_singleton<Album_gui, singleton_rule::last_wins> {
  public:
    static constexpr const char* component_type_name = "Album_gui";
    static void describe(engine::Fields& f);

    engine::Ref<engine::SceneObject> m_pack_res;    // the cell template
    engine::Ref<engine::UISprite> m_schedule;       // the progress bar, in a sprite of the full width
    engine::Ref<engine::UILabel> m_scheduleNum;     // "40%"
    engine::Ref<engine::SceneObject> m_items_view;  // the clipped panel holding the cells
    engine::Ref<engine::SceneObject> m_empty;       // says the album has no picture yet
    float m_viewWidth = 1000;                       // the grid's width
    float m_columnStep = 145;                       // the least distance between columns
    float m_rowStep = 245;
    float rootY = -20;  // the grid's top
    float m_offsetX = 143;
    int m_HmaxCount = 1;
    std::vector<engine::Vec3> m_pos;
    bool isUpdate = false;

    // Rebuilds the grid and the progress.
    void show_type();
    // Columns and their spacing from the width.
    void init();
    // Back to the top of the grid.
    void InitY();

    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
};
