#pragma once
// The pieces of the room that story commands and the dialogue box call directly but that modules above
// the director own: the full-screen mask, the reward layer, the dance page, the schedule clock and the
// room screen's toggle. The game's wiring (app/registration.cpp) plugs in, once, a getter of the live
// piece; without one the call is skipped. Tests plug in stand-ins.

#include "core/neighbour_link.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
}

class story_room {
public:
    virtual ~story_room() = default;
    // The full-screen mask: fades out, or in to black with nothing after.
    virtual void maskOut() = 0;
    virtual void maskIn() = 0;
    // The reward layer: a super-reward bubble at a local position, and redeeming one.
    virtual void AddSuperReward(engine::Vec3 local_position) = 0;
    virtual void OnClickSuperGood() = 0;
    // The dance page ends its dance.
    virtual void danceEnd() = 0;
    // The schedule clock runs again after a story.
    virtual void StartTimeUpdate() = 0;
    // The room screen's hide-and-show toggle.
    virtual void ShowjumpGui() = 0;
    // The affection reward effect and its "+ n" tip under `parent`.
    virtual void InstantiateReward(engine::SceneObject& parent, int diamonds, int feel) = 0;
    virtual void FeelGetTips(engine::SceneObject& parent, int feel) = 0;
};

namespace director_neighbours {
inline neighbour_link<story_room> room;
}  // namespace director_neighbours
