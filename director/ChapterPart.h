#pragma once
// ChapterPart: one chapter card of the chapter browser (Memories_gui). It shows the chapter's number,
// title and picture and offers exactly one of four state buttons, "player", "show", "unlock" or
// "lock", by the chapters' unlock rules (core/chapter_rules.h); a press on one reaches the browser's
// click. Filling names the card's object by the chapter id, which the browser reads back. It keeps no
// state between fillings.
//
// Children (fixed names): the four buttons, the labels "chapter_index" and "chapter_slogen" (spelled
// so), and the picture "chapter_tex" (a UITexture).

#include <memory>

#include "core/chapter_rules.h"
#include "core/table_rows.h"
#include "engine/scene/component.h"

namespace engine {
class Texture;
}

class ChapterPart : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "ChapterPart";

    // `level`: the affection level the room screen shows, 0 before it has worked one out.
    void InitPart(const s_t_memory& row, MemoryType memoryType, int level);
};

// The chapter picture of a row: its icon in the asset bundle "memory_pic"; null when the bundle lacks it.
[[nodiscard]] std::shared_ptr<engine::Texture> chapter_picture(const s_t_memory& row);
