#pragma once
// GemlaneRoot: the mini-game's panel over the room, on a copy of the template "ui/gemlane" that a scene
// places (the template's level scene and kit root are its descendants). Opening it hides the page that
// asked for it and
// shows the level scene with the start popup of the level to play; playing shows the kit's root (the
// board and the game scene); closing puts the page back and hides both.
//
// The room's diamond label is refreshed on closing (extras/extras_neighbours.h).

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/methods.h"
#include "engine/scene/ref.h"

class LevelScene;

class GemlaneRoot : public engine::Behaviour,
                    public scene_singleton<GemlaneRoot, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "GemlaneRoot";
    static void describe(engine::Fields& f);
    static void describe_methods(engine::Methods& m);

    engine::Ref<engine::SceneObject> CallTarget;  // the page that opened the panel, hidden meanwhile
    engine::Ref<LevelScene> levelScene;           // else the descendant named "LevelScene"
    engine::Ref<engine::SceneObject> gemlane;     // else the descendant named "Gemlane"
    bool m_open_on_start = false;                 // scenes that are only the mini-game open it at once

    void OpenPlayPanel(engine::SceneObject* caller);
    void StartPlayGame();
    void ClosePlayPanel();
    [[nodiscard]] bool is_open() const;

    void awake() override;
    void start() override;
    void on_destroy() override;
};
