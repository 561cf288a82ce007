/*
 * Hands the interface kit's component types to ComponentRegistry, one add call per type, so that
 * data can name them, as a prefab's "type": "UIPanel" does. It holds no state of its own: the
 * template argument alone tells the registry which type to add.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/component_type.h"
#include "engine/ui/anchor.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/event_listener.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/table.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture.h"
#include "engine/ui/toggle.h"
#include "engine/ui/typewriter_effect.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"

namespace engine {

void register_ui_components() {
    ComponentRegistry::add<UIRoot>();
    ComponentRegistry::add<UIPanel>();
    ComponentRegistry::add<UIWidget>();
    ComponentRegistry::add<UISprite>();
    ComponentRegistry::add<UITexture>();
    ComponentRegistry::add<UILabel>();
    ComponentRegistry::add<UIGrid>();
    ComponentRegistry::add<UITable>();
    ComponentRegistry::add<UIButton>();
    ComponentRegistry::add<UIToggle>();
    ComponentRegistry::add<UIProgressBar>();
    // UISlider, like UIDragScrollView and UISpringPanel below, has no header of its own name in
    // the list above; its declaration arrives through one of the other kit headers.
    ComponentRegistry::add<UISlider>();
    ComponentRegistry::add<UIInput>();
    ComponentRegistry::add<UIScrollView>();
    ComponentRegistry::add<UIScrollBar>();
    ComponentRegistry::add<UIAnchor>();
    ComponentRegistry::add<UIDragScrollView>();
    ComponentRegistry::add<UISpringPanel>();
    ComponentRegistry::add<UIEventListener>();
    ComponentRegistry::add<UIBoxCollider>();
    ComponentRegistry::add<TypewriterEffect>();
}

}  // namespace engine
