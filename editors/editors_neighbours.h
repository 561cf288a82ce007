#pragma once
// The piece of the room the look editors reach without depending on it: the shop with its wardrobe,
// makeup strip and ad offer. The game's wiring (app/registration.cpp) plugs in a getter of the live
// shop; in a scene without one the editors log that it is missing and go on.

#include "core/neighbour_link.h"

namespace engine {
class SceneObject;
}

// ShopManager: its pages hide the caller and show it again when they close.
class editors_shop {
  public:
    virtual ~editors_shop() = default;
    virtual void openDressGUI(engine::SceneObject* caller) = 0;
    virtual void openMakeupGUI(engine::SceneObject* caller) = 0;
    // The rewarded-ad offer dialog.
    virtual void Primaryclothing(engine::SceneObject* caller) = 0;
    // The pose-item shop (photo_gui) with its one booth "Pose" of item type 19, over the caller,
    // which it shows again when it closes.
    virtual void open_pose_shop(engine::SceneObject* caller) = 0;
};

struct editors_neighbours {
    static inline neighbour_link<editors_shop> shop{"editors.shop"};
};
