#pragma once
// BoardView: the board of the game scene as the player sees and touches it. It draws the cells,
// blockers and tiles of a Game as sprites of the atlas "match3" and plays each step of a move with
// tweens before asking for the next: tiles slide on a swap, cleared gems shrink in a burst of sparks,
// specials flash across their rows, columns or squares, tiles fall into the gaps and new ones drop in
// from above, and a shuffle flies the gems to their new places. Sounds go with each step.
//
// Input: pressing a tile selects it; dragging it towards a neighbour, or pressing a neighbour next,
// swaps them. A swap that is no move slides there and back. While a booster is armed, pressing a
// tile sets it off there instead. Each cell is an object "cells/cell_<x>_<y>" with a hit area, so
// scripts click cells as a player taps them.

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "extras/match3/board/game.h"

namespace engine {
class UISprite;
}

class BoardView : public engine::Behaviour {
  public:
    static constexpr const char* component_type_name = "BoardView";
    static void describe(engine::Fields& f);

    int cellSize = 84;
    engine::Ref<engine::UISprite> frame;  // behind the board, outside its clipping; sized to the board

    // Builds the objects of a new game's board (the game outlives the view's use of it).
    void show(match3::Game& game);
    void clear();
    // No step is playing and no move is running.
    [[nodiscard]] bool idle() const;
    void set_input_enabled(bool enabled) { m_input = enabled; }
    // A booster to set off at the next pressed tile; nothing disarms it.
    void arm_booster(std::optional<match3::Booster> booster);
    [[nodiscard]] std::optional<match3::Booster> armed_booster() const { return m_booster; }

    // What a press on a cell does (the cells' hit areas call these).
    void press(match3::Pos p);
    void drag(match3::Pos from, engine::Vec2 delta);
    // A swap as the player makes it: a move plays out, anything else slides there and back.
    bool try_swap(match3::Pos a, match3::Pos b);
    // The end sequence of a won level: the specials left on the board go off; false when none is left.
    bool set_off_specials();

    // Called when a move (or booster) has played out and the board is still.
    std::function<void()> on_move_done;
    // Called when an armed booster went off at a cell.
    std::function<void(match3::Booster)> on_booster_used;

    [[nodiscard]] engine::Vec3 cell_position(match3::Pos p) const;
    [[nodiscard]] engine::SceneObject* tile_object(std::uint32_t id) const;

    void awake() override;
    void update() override;

  private:
    void play(const match3::Step& step);
    void play_swap(const match3::Step& step);
    void play_clear(const match3::Step& step);
    void play_moves(const match3::Step& step, bool shuffle);
    void update_blockers(const match3::Step& step);
    engine::SceneObject& make_tile(const match3::Tile& tile, engine::Vec3 at);
    void select(std::optional<match3::Pos> p);
    void busy_for(float seconds);
    void flash(const match3::Blast& blast);
    void float_points(int points, engine::Vec3 at);

    match3::Game* m_game = nullptr;
    engine::Ref<engine::SceneObject> m_cells;    // backgrounds, ice and stone, hit areas
    engine::Ref<engine::SceneObject> m_tiles;    // one object per tile, named by its id
    engine::Ref<engine::SceneObject> m_effects;  // sparks, flashes, points
    engine::Ref<engine::SceneObject> m_selection;
    std::unordered_map<std::uint32_t, engine::Ref<engine::SceneObject>> m_tile_objects;
    std::vector<engine::Ref<engine::SceneObject>> m_ice;    // per cell, or empty
    std::vector<engine::Ref<engine::SceneObject>> m_stone;  // per cell, or empty
    std::optional<match3::Pos> m_selected;
    bool m_dragged = false;           // the press already swapped by dragging
    engine::Vec2 m_drag_total{0.0f};  // the way the pointer went since the press
    bool m_input = true;
    bool m_move_running = false;  // a move started and has not yet been reported done
    double m_busy_until = 0;      // scaled time when the step now playing has been shown
    std::optional<match3::Booster> m_booster;
};
