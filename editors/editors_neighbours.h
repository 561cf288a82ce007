#pragma once
// The pieces of the room the look editors reach but that are not built in this game yet: the shop
// with its wardrobe, makeup strip and ad offer, the room camera rig with its makeup close-up, and the
// camera rig that owns the photo camera (CharacterCameraCtrl; the room's main camera until then). The
// game's wiring (app/registration.cpp) plugs in a getter of the live piece once the piece exists;
// until then the editors log that it is missing and go on.

#include "core/neighbour_link.h"

namespace engine {
class Camera;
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
    // The pose-item shop (photo_gui) with its one booth "Pose" of item type 19; it tells
    // photo_page.closeShopGUI when it closes.
    virtual void open_pose_shop() = 0;
};

// CamRootControl: the room camera's presets.
class editors_room_camera {
public:
    virtual ~editors_room_camera() = default;
    virtual void MoveCamForMakeup() = 0;
    virtual void resetCam() = 0;
};

struct editors_neighbours {
    static inline neighbour_link<editors_shop> shop;
    static inline neighbour_link<editors_room_camera> room_camera;
    static inline neighbour_link<engine::Camera> photo_camera;
    // The room screen's main view (TrainMainPage.m_gui).
    static inline neighbour_link<engine::SceneObject> room_screen;
};
