/*
 * Turns the stage's start and its button clicks into "story,label" messages for the director. With
 * the default story, a button named hello posts "little_double,hello", so button names must match
 * labels; a null button posts nothing.
 */
#include "app/double_demo.h"

#include "director/director_ref.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace demo {

void DoubleStage::describe(engine::Fields& f) {
    f.add("m_story", &DoubleStage::m_story);
}

void DoubleStage::describe_methods(engine::Methods& m) {
    m.add("click", &DoubleStage::click);
}

void DoubleStage::start() {
    post_play_director(m_story + ",start");
}

void DoubleStage::click(engine::SceneObject* button) {
    if (button) post_play_director(m_story + "," + button->name());
}

void register_double_demo_components() {
    engine::ComponentRegistry::add<DoubleStage>();
}

}  // namespace demo
