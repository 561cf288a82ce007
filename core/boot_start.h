#pragma once
// The boot scene (build index 0): AndroidOnStart loads the loader scene "AndroidStart" 0.5 s after it
// starts; IOSDesStart does the same on iOS, at once when the data of this version were already
// unpacked ("ver"). Both sit in the one boot scene and each acts on its own platform only.
// StartGame is a marker of the boot's start with a static _instance.

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"
#include "engine/scene/task.h"

class AndroidOnStart : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "AndroidOnStart";

    void start() override;
    // Waits 0.5 s, loads build index 1 in the background and lets it in once it is built.
    engine::Task LoadScence();
};

class IOSDesStart : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "IOSDesStart";
    // The preference recording the data version that was unpacked on this device.
    static constexpr const char* kVersionKey = "ver";

    static void describe_methods(engine::Methods& m);

    void start() override;
    // Loads "AndroidStart" at once.
    void StartGame();
    // Unpacks the data of this version (our build has nothing packed), records the version and goes on.
    void decompressFunc();
};

class StartGame : public engine::Behaviour, public scene_singleton<StartGame, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "StartGame";
    void awake() override;
    void on_destroy() override;
};
