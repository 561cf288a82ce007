#pragma once
// The attribute page: her attributes in two groups built from the attribute-definition table
// (t_attribute_index), the plain numbers (type 1: charm, intelligence, ...) and the percentage bars
// (type 2: energy, fullness, ...), each row filled from the player record's attribute map when the
// page opens. The room screen's status button opens it over the room screen; its close button brings
// the caller back. The rows are made 0.5 s after the page starts. Main thread only.

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class AttributeItem : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "AttributeItem";
    static void describe(engine::Fields& f);

    enum : int { kNumber = 1, kBar = 2 };

    engine::Ref<engine::UILabel> m_value;
    engine::Ref<engine::UILabel> m_name;
    engine::Ref<engine::UISprite> m_background;  // the bar's full width
    engine::Ref<engine::UISprite> m_ground;      // the bar's fill
    int m_Max_value = 0;
    int m_type = 0;
    int m_id = 0;

    // Names the row's object by the id and shows the name.
    void Init(int id, int type, int maxValue, const std::string& name);
    // A number shows as it is; a bar fills its share of the maximum (hidden at half a unit or less)
    // and says the value followed by "%".
    void SetValue(int value);
};

class AttributePage : public engine::Behaviour,
                      public scene_singleton<AttributePage, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "AttributePage";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    std::vector<engine::Ref<AttributeItem>> att_items;
    engine::Ref<engine::SceneObject> m_attribute_root;  // the grid of the numbers
    engine::Ref<engine::SceneObject> m_status_root;     // the grid of the bars
    engine::Ref<AttributeItem> m_attribute_item;        // a number row's template
    engine::Ref<AttributeItem> m_status_item;           // a bar row's template
    engine::Ref<engine::SceneObject> select_page;
    engine::Ref<engine::SceneObject> m_callTarget;
    engine::Vec3 m_item_vector{1, 1, 1};  // the bars' scale for the screen's width
    float m_design_width = 540;           // the interface width the rows are drawn for

    // Shows the page with the values of now, hides and remembers the caller; returns the page.
    engine::SceneObject* OpenView(engine::SceneObject* caller);
    // "close": hides the page and shows the caller again.
    void click(engine::SceneObject* button);
    // Makes the rows of the definition table (once).
    void BuildRows();

    void awake() override { (void)claim_instance(); }
    void start() override { invoke("BuildRows", 0.5f); }
    void on_destroy() override { (void)release_instance(); }

  private:
    void refresh();
    void add_rows(const engine::Ref<AttributeItem>& item_template, engine::SceneObject* root, int type,
                  engine::Vec3 scale);
};
