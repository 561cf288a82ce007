/*
 * Unfolds and folds a set of menu entries from one button and passes a pressed entry to the makeup
 * or pose page, whichever m_type selects. start() hooks the entries' own buttons to selectMode,
 * while click and OnSelect are exposed by name through describe_methods. m_bIsShow decides which
 * way the next press goes, so showFolder and hideFolder change it together with the entries.
 */
#include "editors/folder_popList.h"

#include "core/sys.h"
#include "editors/MakeupPage.h"
#include "editors/PosePage.h"
#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

void folder_popList::describe(engine::Fields& f) {
    f.add("m_new", &folder_popList::m_new);
    f.add("m_save", &folder_popList::m_save);
    f.add("m_edit", &folder_popList::m_edit);
    f.add("m_import", &folder_popList::m_import);
    f.add("m_share", &folder_popList::m_share);
    f.add("m_type", &folder_popList::m_type);
}

void folder_popList::describe_methods(engine::Methods& m) {
    m.add("click", &folder_popList::click);
    m.add("OnSelect", &folder_popList::OnSelect);
}

template <class Each>
void folder_popList::each_entry(Each&& each) const {
    // Empty references are skipped, so a menu without import or share needs no special case in the
    // callers.
    for (const auto* entry : {&m_new, &m_save, &m_edit, &m_import, &m_share})
        if (engine::SceneObject* object = entry->get()) each(*object);
}

bool folder_popList::is_entry(const engine::SceneObject* object) const {
    bool found = false;
    each_entry([&](engine::SceneObject& entry) {
        // Climbs from the object through its parents, so a label inside an entry counts as that
        // entry. A null object skips the loop and gives false.
        for (const engine::SceneObject* at = object; at; at = at->parent()) found = found || at == &entry;
    });
    return found;
}

void folder_popList::start() {
    // The callbacks keep a reference and resolve it at press time instead of capturing `this`, so
    // a press that outlives the menu does nothing.
    engine::Ref<folder_popList> self(this);
    each_entry([&](engine::SceneObject& entry) {
        if (auto* button = entry.get_component<engine::UIButton>())
            button->click_callbacks.add([self](engine::SceneObject& pressed) {
                if (folder_popList* menu = self.get()) menu->selectMode(&pressed);
            });
    });
}

void folder_popList::click(engine::SceneObject* button) {
    if (!button || button->name() != object().name()) return;
    if (m_bIsShow)
        hideFolder();
    else
        showFolder();
}

void folder_popList::showFolder() {
    each_entry([](engine::SceneObject& entry) {
        entry.set_active(true);
        sys::add_scale_anim(entry, 0.15f, 0.0f, 1.0f, 0.0f);
    });
    m_bIsShow = true;
}

void folder_popList::hideFolder() {
    each_entry([](engine::SceneObject& entry) { entry.set_active(false); });
    m_bIsShow = false;
}

void folder_popList::selectMode(engine::SceneObject* entry) {
    if (m_type == eFileType_MAKEUP) {
        if (MakeupPage* page = MakeupPage::_instance.get()) page->folderEvent(entry);
    } else if (m_type == eFileType_POSE) {
        if (PosePage* page = PosePage::_instance.get()) page->folderEvent(entry);
    }
    // Sound and folding follow even when no page was there to take the entry.
    if (sys* hub = sys::_instance.get()) hub->play_sound("sound/Others/mouse_1");
    hideFolder();
}

// The active flag of m_edit stands for the whole menu here, not m_bIsShow; without m_edit, losing
// the selection folds nothing.
void folder_popList::OnSelect(bool selected) {
    // A press on one of the entries moves the selection to it; that press must still reach it.
    if (selected || !m_edit || !m_edit->active_self()) return;
    if (is_entry(engine::ui_events().selected())) return;
    hideFolder();
}
