/*
 * Connects a Typewriter, which does the timing and cutting of the text, to the label on the same
 * object. Each update first takes over the label's text if a reset asked for it, then advances the
 * typewriter and writes the visible part back.
 */
#include "engine/ui/typewriter_effect.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace engine {

void TypewriterEffect::describe(Fields& f) {
    f.add("chars_per_second", &TypewriterEffect::m_chars_per_second);
    f.add("on_finished", &TypewriterEffect::m_on_finished);
}

void TypewriterEffect::awake() {
    m_typewriter.set_chars_per_second(m_chars_per_second);
    m_typewriter.set_on_finished([this] {
        // The bindings may destroy the object and this effect with it. The reference then tests
        // false, and the callbacks, a member of the effect, are left alone.
        Ref<SceneObject> keep = object().ref();
        call_bindings(m_on_finished, Value());
        if (keep) finished_callbacks();
    });
}

void TypewriterEffect::set_chars_per_second(float cps) {
    m_chars_per_second = cps;
    m_typewriter.set_chars_per_second(cps);
}

UILabel* TypewriterEffect::label() const {
    return object().get_component<UILabel>();
}

void TypewriterEffect::take_label_text() {
    m_take_label_text = false;
    const UILabel* l = label();
    m_typewriter.set_text(l ? l->text() : std::string());
}

void TypewriterEffect::set_full_text(std::string text) {
    m_take_label_text = false;
    m_typewriter.set_text(std::move(text));
    show();
}

void TypewriterEffect::reset_to_beginning() {
    // The label is read later, so a caller may reset first and set the new line afterwards.
    m_take_label_text = true;
    m_typewriter.reset();
}

void TypewriterEffect::finish() {
    if (m_take_label_text) take_label_text();
    m_typewriter.finish();
    show();
}

bool TypewriterEffect::is_active() const {
    return m_take_label_text || !m_typewriter.is_finished();
}

void TypewriterEffect::update() {
    if (m_take_label_text) take_label_text();
    // Read before the advance, so the update that brings out the last character is still shown.
    // After that the label is no longer overwritten.
    const bool was_finished = m_typewriter.is_finished();
    m_typewriter.update(time().unscaled_delta());
    if (!was_finished || !m_typewriter.is_finished()) show();
}

void TypewriterEffect::show() {
    if (UILabel* l = label()) l->set_text(m_typewriter.visible_text());
}

}  // namespace engine
