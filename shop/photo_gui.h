#pragma once
// photo_gui: the pose-item shop of photo mode, a grid page with one booth "Pose" listing the pose
// items (type 19). An owned (or free) pose card plays its pose at once and the page closes through
// "use_item"; a pose not owned yet is bought first, like any card of the shop. Closing shows the page
// that opened it again (photo mode).

#include <memory>
#include <vector>

#include "core/IMessage.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "shop/sBoothTypes.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

class photo_gui : public engine::Behaviour, public IMessage {
  public:
    static constexpr const char* component_type_name = "photo_gui";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    static constexpr const char* kCardPool = "ui/shop_card";
    static constexpr int kPoseType = 19;

    engine::Ref<engine::SceneObject> m_boothRes, m_boothRoot, m_pack_res, m_root, m_drag_view;
    engine::Ref<engine::UILabel> m_gold, m_dia;
    engine::Ref<engine::SceneObject> m_selectedType;
    engine::Ref<engine::SceneObject> m_callTarget;

    void start() override;
    void on_destroy() override;
    void on_enable() override;
    void message(const std::shared_ptr<s_message>& message) override;

    // Hides and remembers the caller, builds the one booth and lists the poses.
    void open_shop(engine::SceneObject* caller);
    void show_type(int type);
    void select(engine::SceneObject* tab);
    // "close".
    void click(engine::SceneObject* button);
    void close_shop();
    void UpdateDia();

    // The ids a listing of the type gives cards to: type -1 the two film items.
    [[nodiscard]] static std::vector<int> listed_items(int type);
};
