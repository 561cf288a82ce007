/*
 * Makes the story director's component types known to the engine's component registry, in one call
 * that adds them one after another. The call takes no input and reports no result.
 */
#include "director/director_components.h"

#include "director/AppearPage.h"
#include "director/ChapterPanelManager.h"
#include "director/ChapterPart.h"
#include "director/Memories_gui.h"
#include "director/NewbieGuideManager.h"
#include "director/PromptPage.h"
#include "director/come_phone_gui.h"
#include "director/director.h"
#include "director/director_object.h"
#include "director/director_test_component.h"
#include "director/director_trigger.h"
#include "director/select_vehicle_gui.h"
#include "director/select_y_n.h"
#include "director/speak_gui_ex.h"
#include "director/speak_show_gui.h"
#include "engine/scene/component_type.h"

// The list is written out by hand: a new component type is registered by this call only once it
// has its own line here and a header that declares it.
void register_director_components() {
    engine::ComponentRegistry::add<director>();
    engine::ComponentRegistry::add<director_trigger>();
    engine::ComponentRegistry::add<director_object>();
    engine::ComponentRegistry::add<director_objects>();
    engine::ComponentRegistry::add<director_test>();
    engine::ComponentRegistry::add<speak_gui_ex>();
    engine::ComponentRegistry::add<speak_show_gui>();
    engine::ComponentRegistry::add<come_phone_gui>();
    engine::ComponentRegistry::add<select_vehicle_gui>();
    engine::ComponentRegistry::add<select_y_n>();
    engine::ComponentRegistry::add<NewbieGuideManager>();
    engine::ComponentRegistry::add<PromptPage>();
    engine::ComponentRegistry::add<Memories_gui>();
    // No include above bears this type's name, nor that of director_objects; both arrive through
    // other headers, so check for them before dropping an include.
    engine::ComponentRegistry::add<ChapterPage>();
    engine::ComponentRegistry::add<ChapterPart>();
    engine::ComponentRegistry::add<ChapterPanelManager>();
    engine::ComponentRegistry::add<AppearPage>();
}
