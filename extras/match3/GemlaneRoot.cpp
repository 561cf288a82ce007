/*
 * Switches the screen between the page that asked for the puzzle, the level scene and the game.
 * Control runs from OpenPlayPanel to the level scene's start popup, then through StartPlayGame
 * into GameScene, and back through ClosePlayPanel. CallTarget carries the page from opening to
 * closing.
 */
#include "extras/match3/GemlaneRoot.h"
#include "extras/extras_neighbours.h"

#include "engine/log.h"
#include "engine/scene/scene_object.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/LevelScene.h"
#include "extras/match3/PuzzleMatchManager.h"

void GemlaneRoot::describe(engine::Fields& f) {
    f.add("CallTarget", &GemlaneRoot::CallTarget);
    f.add("levelScene", &GemlaneRoot::levelScene);
    f.add("gemlane", &GemlaneRoot::gemlane);
    f.add("m_open_on_start", &GemlaneRoot::m_open_on_start);
}

void GemlaneRoot::describe_methods(engine::Methods& m) {
    m.add("OpenPlayPanel", &GemlaneRoot::OpenPlayPanel);
    m.add("StartPlayGame", &GemlaneRoot::StartPlayGame);
    m.add("ClosePlayPanel", &GemlaneRoot::ClosePlayPanel);
}

void GemlaneRoot::awake() {
    (void)claim_instance();
    // References already set are kept; the search by name just fills the empty ones.
    if (!levelScene) {
        if (auto* o = object().find_descendant("LevelScene"))
            levelScene = engine::Ref<LevelScene>(o->get_component<LevelScene>());
    }
    if (!gemlane) {
        if (auto* o = object().find_descendant("Gemlane")) gemlane = o->ref();
    }
    if (!levelScene || !gemlane)
        engine::log_error("GemlaneRoot: the panel has no \"LevelScene\" or no \"Gemlane\"");
    // Both parts are hidden here and not in start, since start may open the panel right away.
    if (gemlane) gemlane->set_active(false);
    if (levelScene) levelScene->object().set_active(false);
}

void GemlaneRoot::start() {
    if (m_open_on_start) OpenPlayPanel(nullptr);
}

void GemlaneRoot::on_destroy() {
    (void)release_instance();
}

bool GemlaneRoot::is_open() const {
    // Either part counts, because StartPlayGame shows the game without hiding the level scene.
    return (levelScene && levelScene->object().active_self()) || (gemlane && gemlane->active_self());
}

void GemlaneRoot::OpenPlayPanel(engine::SceneObject* caller) {
    // A null caller, as start passes, hides nothing and leaves CallTarget as it was.
    if (caller) {
        CallTarget = caller->ref();
        caller->set_active(false);
    }
    if (!levelScene) return;
    levelScene->object().set_active(true);
    const PuzzleMatchManager* manager = PuzzleMatchManager::_instance.get();
    if (!manager) {
        engine::log_error("GemlaneRoot: no PuzzleMatchManager; the puzzle cannot open");
        return;
    }
    levelScene->OnButtonPressed(manager->lastSelectedLevel, manager->lastSelectedMap);
}

void GemlaneRoot::StartPlayGame() {
    // The game's root is switched on before its scene is looked up and started, so the level
    // begins on active objects.
    if (gemlane) gemlane->set_active(true);
    if (auto* scene = GameScene::find()) scene->StartPlayerGame();
}

void GemlaneRoot::ClosePlayPanel() {
    if (CallTarget) CallTarget->set_active(true);
    if (levelScene) levelScene->object().set_active(false);
    if (gemlane) gemlane->set_active(false);
    if (PuzzleMatchManager::_instance) PuzzleMatchManager::_instance->UpdateBlock();
    // The room is optional: a scene that holds only the mini-game can close the panel without one.
    if (extras_room_screen* room = extras_neighbours::room_screen.get()) room->UpdateDia();
}
