/*
 * Puts the heroine's model into the scene once and then gets her standing. start() looks for an
 * existing model, otherwise loads, names, places and initializes a new one, and hands it to the
 * stand_by() task, which waits over several frames for her clips.
 */
#include "heroine/room_heroine.h"

#include "core/game_data.h"
#include "engine/anim/animation.h"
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
    f.add("m_stand", &room_heroine::m_stand);
    f.add("m_idles", &room_heroine::m_idles);
}

// An object named `m_name` counts as her only if it carries a unit; one without it does not stop a
// new model from being made.
void room_heroine::start() {
    // She may be there already: kept by the story director across scene loads, or brought in before.
    if (engine::SceneObject* there = engine::find_object(m_name); there && there->get_component<unit>())
        return;
    const auto prefab = game_data::_instance().get_asset_res<engine::Prefab>(m_path, "unit", "");
    if (!prefab) {
        engine::log_error("room_heroine: no heroine at " + m_path);
        return;
    }
    engine::SceneObject& girl = engine::instantiate(*prefab);
    girl.set_name(m_name);
    girl.transform().set_position(transform().position());
    girl.transform().set_rotation(transform().rotation());
    auto* model = girl.get_component<unit>();
    if (!model) return;
    model->InitUnit();
    if (!m_stand.empty()) (void)start_task(stand_by(engine::Ref<unit>(model)));
}

// Looks for the stand clip once a frame, for at most ten frames, then logs a warning. The model is
// held by a Ref and tested after each wait, because she may be destroyed in between. The idles are
// added only once the stand clip has been found and played.
engine::Task room_heroine::stand_by(engine::Ref<unit> model) {
    // Her script's clips are added in her first frames.
    for (int frame = 0; frame < 10; ++frame) {
        co_await engine::next_frame();
        if (!model) co_return;
        const auto* clips = model->object().get_component<engine::Animation>();
        if (!clips || !clips->has(m_stand)) continue;
        model->play_anim(m_stand, 1, engine::Animation::default_fade, 2);
        for (const std::string& idle : m_idles) model->add_rand_anim(idle);
        co_return;
    }
    engine::log_warning("room_heroine: she has no clip " + m_stand + " to stand in");
}
