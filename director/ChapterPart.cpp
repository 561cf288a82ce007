/*
 * Fills a chapter card from a table row: it hides the state buttons, writes number, title and
 * picture, then shows the one button the unlock rules choose. Children the card lacks are skipped.
 */
#include "director/ChapterPart.h"

#include <string>

#include "core/game_data.h"
#include "engine/files/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/texture.h"

namespace {

// Indexed by chapter_state, so the order must match the enum's values; a new state needs its entry
// here.
constexpr const char* kStateButtons[] = {"lock", "player", "unlock", "show"};

const char* button_of(chapter_state state) {
    return kStateButtons[int(state)];
}

}  // namespace

// An icon "x" is asked for as "memory_pic/x" with the ending ".jpg". The chapter caption uses this
// too, so card and caption show the same picture.
std::shared_ptr<engine::Texture> chapter_picture(const s_t_memory& row) {
    return game_data::_instance().get_asset_res<engine::Texture>("memory_pic/" + row.m_icon, "memory_pic",
                                                                 ".jpg");
}

void ChapterPart::InitPart(const s_t_memory& row, MemoryType memoryType, int level) {
    engine::SceneObject& card = object();
    // Cards are reused, so the button of the previous chapter has to go first.
    for (const char* name : kStateButtons) {
        if (engine::SceneObject* button = card.find_child(name)) button->set_active(false);
    }
    card.set_name(std::to_string(row.m_id));
    if (auto* index = card.find_child("chapter_index")) {
        if (auto* label = index->get_component<engine::UILabel>()) label->set_text(std::to_string(row.m_id));
    }
    if (auto* slogan = card.find_child("chapter_slogen")) {
        if (auto* label = slogan->get_component<engine::UILabel>())
            label->set_text(language_text(row.m_slogan));
    }
    if (auto* picture = card.find_child("chapter_tex")) {
        if (auto* texture = picture->get_component<engine::UITexture>())
            texture->set_main_texture(chapter_picture(row));
    }
    if (engine::SceneObject* shown = card.find_child(button_of(chapter_state_of(row, memoryType, level))))
        shown->set_active(true);
}
