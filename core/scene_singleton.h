#pragma once
// scene_singleton: a scene component that the whole game reaches through its class's static
// _instance. A class names what happens to a second copy where it declares itself one:
//
//   class sys : public engine::Behaviour, public scene_singleton<sys, singleton_rule::second_destroys_itself>
//
//   first_stays             the first stays _instance; a later one runs on, unreachable
//   second_destroys_itself  a later one destroys its own object (logged)
//   last_wins               every new one becomes _instance
//
// The component claims the place in its awake and lets go in its on_destroy; only the registered one
// empties _instance. _instance is a weak reference, so it reads empty once its object is gone, also
// across runs.

#include "engine/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref.h"

enum class singleton_rule { first_stays, second_destroys_itself, last_wins };

template <class T, singleton_rule Rule>
class scene_singleton {
  public:
    static inline engine::Ref<T> _instance;

  protected:
    // From awake: true when this one is _instance now.
    bool claim_instance() {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.get() != self) {
            if constexpr (Rule == singleton_rule::first_stays) return false;
            if constexpr (Rule == singleton_rule::second_destroys_itself) {
                engine::log_warningf("{}: a second one on \"{}\" removes its object",
                                     engine::component_type<T>().name, self->name());
                engine::destroy(&self->object());
                return false;
            }
        }
        _instance = engine::Ref<T>(self);
        return true;
    }

    // From on_destroy: true when this one was _instance (now empty).
    bool release_instance() {
        if (!is_instance()) return false;
        _instance.reset();
        return true;
    }

    [[nodiscard]] bool is_instance() const { return _instance.get() == static_cast<const T*>(this); }
};
