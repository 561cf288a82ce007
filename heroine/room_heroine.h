#pragma once
// room_heroine: brings the heroine into the room when it starts, as the story director and the day
// manager will: her template from the "unit" bundle through the store (the director's path
// "unit/girl01_prefab/girl01"), named "girl01", placed at this object, then set up (InitUnit), so she
// stands dressed in her own default outfit. It makes her once: a model of that name already there stays.
// Once her clips are on she stands in `m_stand` with the idle clips `m_idles` mixed in now and then,
// until a story gives her something else to do; with no `m_stand` she keeps her model's own clip (the
// editors hold her still so her face can be compared).

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

class unit;

class room_heroine : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "room_heroine";
    static void describe(engine::Fields& f);

    std::string m_path = "unit/girl01_prefab/girl01";
    std::string m_name = "girl01";
    std::string m_stand = "girl01_stand01";
    std::vector<std::string> m_idles = {"girl01_stand02", "girl01_stand03"};

    void start() override;

  private:
    engine::Task stand_by(engine::Ref<unit> model);
};
