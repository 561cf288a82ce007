#pragma once
// The pieces above core that the system hub reaches: the design file lists (editors), the object pool
// (the room interface), the heroine's looks (heroine), the dance page (not built yet) and the
// backdrops (extras); and the login screen (services), which the loader opens. Each port gives the live piece
// or null while it is not in the scene; the hub then logs it and does the safe thing. Plugged in
// app/registration.cpp.
//
// Main thread only.

#include <functional>
#include <string>

#include "core/neighbour_link.h"

namespace engine {
class SceneObject;
}

// FileManager's lists of saved designs, by kind (eFileType).
class core_design_lists {
  public:
    virtual ~core_design_lists() = default;
    virtual void addFileList(int type, const std::string& name) = 0;
};

// object_pool: takes a clone back, or destroys an object it did not make.
class core_object_pool {
  public:
    virtual ~core_object_pool() = default;
    virtual void take_back(engine::SceneObject& object) = 0;
};

// The heroine "girl01": her hair colour from an item's colour text, and her makeup and pupils.
class core_heroine_looks {
  public:
    enum class look { lip_gloss, eyebrow, eye_shadow, pupils };
    virtual ~core_heroine_looks() = default;
    virtual void set_hair_colour(const std::string& colour) = 0;
    virtual void set_look(look kind, const std::string& value) = 0;
};

// The dance page: starts the dance show of a script reference.
class core_dance {
  public:
    virtual ~core_dance() = default;
    virtual void play_dance(const std::string& reference) = 0;
};

// SkyboxManager: shows the backdrop of that name.
class core_backdrops {
  public:
    virtual ~core_backdrops() = default;
    virtual void changeBox(const std::string& name) = 0;
};

// The login screen of the loader scene: shows itself and runs `then` once when the player goes on
// (signed in, or as a guest).
class core_login_screen {
  public:
    virtual ~core_login_screen() = default;
    virtual void open_login(std::function<void()> then) = 0;
};

struct core_neighbours {
    static inline neighbour_link<core_design_lists> design_lists{"core.design_lists"};
    static inline neighbour_link<core_object_pool> object_pool{"core.object_pool"};
    static inline neighbour_link<core_heroine_looks> heroine_looks{"core.heroine_looks"};
    static inline neighbour_link<core_dance> dance{"core.dance"};
    static inline neighbour_link<core_backdrops> backdrops{"core.backdrops"};
    static inline neighbour_link<core_login_screen> login_screen{"core.login_screen"};
};
