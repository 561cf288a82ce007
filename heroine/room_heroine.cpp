#include "heroine/room_heroine.h"

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "heroine/unit.h"

void room_heroine::describe(engine::Fields& f) {
    f.add("m_path", &room_heroine::m_path);
    f.add("m_name", &room_heroine::m_name);
}

void room_heroine::start() {
    // She may be there already: kept by the story director across scene loads, or brought in before.
    if (engine::SceneObject* there = engine::find_object(m_name); there && there->get_component<unit>()) return;
    const auto prefab = game_data::_instance().get_asset_res<engine::Prefab>(m_path, "unit", "");
    if (!prefab) {
        engine::log_error("room_heroine: no heroine at " + m_path);
        return;
    }
    engine::SceneObject& girl = engine::instantiate(*prefab);
    girl.set_name(m_name);
    girl.transform().set_position(transform().position());
    girl.transform().set_rotation(transform().rotation());
    if (auto* model = girl.get_component<unit>()) model->InitUnit();
}
