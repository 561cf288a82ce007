/*
 * Exposes a scene change as the callable method "Go", with target, timing, colour and loading mode
 * read from registered fields.
 */
#include "extras/toys/TransitionDoor.h"

#include "engine/log.h"
#include "extras/toys/Transition.h"

void TransitionDoor::describe(engine::Fields& f) {
    f.add("level", &TransitionDoor::level);
    f.add("duration", &TransitionDoor::duration);
    f.add("colour", &TransitionDoor::colour);
    f.add("background", &TransitionDoor::background);
}

void TransitionDoor::describe_methods(engine::Methods& m) {
    m.add("Go", &TransitionDoor::go);
}

void TransitionDoor::go() {
    // The extra press is dropped, not queued: canvas() stays set until the running fade reaches
    // Transition::finish().
    if (Transition::canvas()) return;  // one fade at a time: a second press waits for the first
    engine::logf("TransitionDoor: to {}", level);
    if (background) {
        Transition::AsyncLoadLevel(level, duration, colour.r, colour.g, colour.b, colour.a);
    } else {
        Transition::LoadLevel(level, duration, colour.r, colour.g, colour.b, colour.a);
    }
}
