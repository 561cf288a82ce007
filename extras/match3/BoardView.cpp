/*
 * Shows a match-3 game as sprites and turns presses and drags into moves. The rules live in
 * match3::Game: input only asks it for a swap, a booster or the specials, and update() then
 * fetches the resulting steps one at a time and plays each as tweens, waiting until m_busy_until
 * before the next. Tiles are found by their id, ice and stone by their cell index. show() must
 * come first, and the game it is given has to stay alive until clear() or the next show(), as only
 * a pointer is kept. Once the last step has been shown, on_move_done is called.
 */
#include "extras/match3/BoardView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/event_system.h"  // UIEventReceiver
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "extras/match3/SoundManager.h"
#include "extras/match3/SparkBurst.h"
#include "extras/match3/tile_pictures.h"

using match3::Pos;

namespace {

// Seconds each kind of step takes to show.
constexpr float kSwapSeconds = 0.16f;
// The time for one way; a refused swap goes there and back and takes twice this.
constexpr float kBounceSeconds = 0.12f;
constexpr float kClearSeconds = 0.26f;
constexpr float kBlastSeconds = 0.36f;
constexpr float kFallPerCell = 0.055f;
constexpr float kFallBase = 0.08f;
constexpr float kShuffleSeconds = 0.45f;

// Draw order inside the board's panel.
constexpr int kCellDepth = 1;
// Ice lies under the tile and stone over it, so a tile stays visible on ice.
constexpr int kIceDepth = 2;
constexpr int kTileDepth = 4;
constexpr int kStoneDepth = 5;
constexpr int kSelectionDepth = 6;
constexpr int kEffectDepth = 8;

// A cell's hit area: it hands presses and drags to the view.
class BoardCell final : public engine::Behaviour, public engine::UIEventReceiver {
  public:
    static constexpr const char* component_type_name = "BoardCell";
    engine::Ref<BoardView> view;
    Pos pos;

    // Only the press counts; the release is ignored.
    void on_ui_press(bool down) override {
        if (down && view) view->press(pos);
    }
    void on_ui_drag(engine::Vec2 delta) override {
        if (view) view->drag(pos, delta);
    }
};

engine::UISprite& add_sprite(engine::SceneObject& o, const std::string& name, int size, int depth) {
    auto& s = o.add_component<engine::UISprite>();
    s.set_atlas(kMatch3Atlas);
    s.set_sprite_name(name);
    s.set_size(size, size);
    s.set_depth(depth);
    return s;
}

// Moves an object along a path of points, a tween per straight stretch, one after the other; the
// stretches' tweens go once they are done.
float tween_path(engine::SceneObject& o, const std::vector<engine::Vec3>& points, float per_unit,
                 float base) {
    // Points on a straight line are merged, so that a long fall is one tween. The path (0,0),
    // (0,-1), (0,-2), (1,-3) keeps (0,0), (0,-2) and (1,-3). There must be at least one point;
    // with just one the object is only placed and the result is 0.
    std::vector<engine::Vec3> corners{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const bool last = i + 1 == points.size();
        const engine::Vec3 d1 = points[i] - points[i - 1];
        const engine::Vec3 d2 = last ? d1 : points[i + 1] - points[i];
        // A turn, or going back the way it came.
        if (last || engine::dot(engine::normalize(d1), engine::normalize(d2)) < 0.999f)
            corners.push_back(points[i]);
    }
    o.transform().set_local_position(corners.front());
    float delay = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // per_unit is seconds per unit of distance, so each stretch keeps the same pace; the base
        // is added once, to the first stretch.
        const float seconds =
            engine::distance(corners[i - 1], corners[i]) * per_unit + (i == 1 ? base : 0.0f);
        auto& t = o.add_component<engine::TweenPosition>();
        t.set_group(int(i));
        t.from = corners[i - 1];
        t.to = corners[i];
        t.set_duration(seconds);
        // All the tweens are added now and each waits for the sum of those before it, which is
        // also the total returned.
        t.set_delay(delay);
        // A single stretch speeds up like a fall. With corners the pace is even, as easing each
        // stretch would make the tile start anew at every corner.
        t.set_method(corners.size() == 2 ? engine::Tweener::Method::ease_in
                                         : engine::Tweener::Method::linear);
        t.add_on_finished([&t] { engine::destroy(&t); }, true);
        delay += seconds;
    }
    return delay;
}

}  // namespace

void BoardView::describe(engine::Fields& f) {
    f.add("cellSize", &BoardView::cellSize);
    f.add("frame", &BoardView::frame);
}

void BoardView::awake() {
    // Missing roots are created here, so the three lookups below find a child whether or not the
    // scene supplied it.
    for (const char* name : {"cells", "tiles", "effects"}) {
        if (!object().find_child(name)) object().create_child(name);
    }
    m_cells = object().find_child("cells")->ref();
    m_tiles = object().find_child("tiles")->ref();
    m_effects = object().find_child("effects")->ref();
}

// The board is centred on this object, and its rows count downwards while local y goes up. With 8
// by 8 cells of size 100, cell (0,0) lies at (-350, 350) and cell (7,7) at (350, -350). Without a
// game the result is the origin.
engine::Vec3 BoardView::cell_position(Pos p) const {
    if (!m_game) return engine::Vec3(0.0f);
    const auto& b = m_game->board();
    return {(float(p.x) - float(b.width() - 1) * 0.5f) * float(cellSize),
            (float(b.height() - 1) * 0.5f - float(p.y)) * float(cellSize), 0.0f};
}

engine::SceneObject* BoardView::tile_object(std::uint32_t id) const {
    const auto it = m_tile_objects.find(id);
    return it == m_tile_objects.end() ? nullptr : it->second.get();
}

// Drops all that belongs to the game shown. A move still running is forgotten without a call to
// on_move_done, and an armed booster is disarmed.
void BoardView::clear() {
    for (const auto& root : {m_cells, m_tiles, m_effects}) {
        if (!root) continue;
        for (const auto& c : root->children()) engine::destroy(c.get());
    }
    m_tile_objects.clear();
    m_ice.clear();
    m_stone.clear();
    m_selection.reset();
    m_selected.reset();
    m_booster.reset();
    m_move_running = false;
    m_busy_until = 0;
    m_game = nullptr;
}

void BoardView::show(match3::Game& game) {
    clear();
    m_game = &game;
    const auto& b = game.board();
    // One slot per cell, indexed y * width + x as in update_blockers(); cells without ice or stone
    // keep an empty slot.
    m_ice.assign(std::size_t(b.width() * b.height()), {});
    m_stone.assign(m_ice.size(), {});
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const Pos p{x, y};
            const match3::Cell& c = b.at(p);
            // A hole gets no object and so no hit area: it cannot be pressed.
            if (c.hole) continue;
            engine::SceneObject& cell = m_cells->create_child(fmt::format("cell_{}_{}", x, y));
            cell.transform().set_local_position(cell_position(p));
            add_sprite(cell, (x + y) % 2 ? "cell_dark" : "cell_light", cellSize, kCellDepth);
            // Added after the sprite, from which it takes its size.
            cell.add_component<engine::UIBoxCollider>().fit_to_widget();
            auto& hit = cell.add_component<BoardCell>();
            hit.view = engine::Ref<BoardView>(this);
            hit.pos = p;
            const std::size_t i = std::size_t(y * b.width() + x);
            if (c.ice > 0) {
                // Ice and stone hang under their cell because they stay put. Tiles get a root of
                // their own, since they travel between cells.
                engine::SceneObject& ice = cell.create_child("ice");
                add_sprite(ice, ice_sprite(c.ice), cellSize - 4, kIceDepth);
                m_ice[i] = ice.ref();
            }
            if (c.stone > 0) {
                engine::SceneObject& stone = cell.create_child("stone");
                add_sprite(stone, stone_sprite(c.stone), cellSize - 4, kStoneDepth);
                m_stone[i] = stone.ref();
            }
            if (!c.tile.empty()) make_tile(c.tile, cell_position(p));
        }
    }
    // The board's panel shows only the board, so new tiles appear as they drop in over its top edge.
    if (auto* panel = object().get_component<engine::UIPanel>()) {
        panel->set_clip_region({0.0f, 0.0f, float(b.width() * cellSize), float(b.height() * cellSize)});
    }
    if (frame) frame->set_size(b.width() * cellSize + 24, b.height() * cellSize + 24);
    // Created once and hidden; select() moves it about and switches it on and off.
    engine::SceneObject& selection = m_effects->create_child("selection");
    add_sprite(selection, "selection", cellSize + 4, kSelectionDepth);
    selection.set_active(false);
    m_selection = selection.ref();
}

engine::SceneObject& BoardView::make_tile(const match3::Tile& tile, engine::Vec3 at) {
    engine::SceneObject& o = m_tiles->create_child(std::to_string(tile.id));
    o.transform().set_local_position(at);
    add_sprite(o, tile_sprite(tile), cellSize - 8, kTileDepth);
    // Later steps name tiles by id, so this entry is how they find the object again.
    m_tile_objects[tile.id] = o.ref();
    return o;
}

// Input has to wait for three things: on_move_done still owed, steps left in the game, and an
// animation still on screen.
bool BoardView::idle() const {
    return !m_move_running && (!m_game || !m_game->busy()) && engine::time().time() >= m_busy_until;
}

void BoardView::busy_for(float seconds) {
    // The later end wins: if the view is busy until 10.36, a call at 10.0 for 0.16 s leaves 10.36
    // in place.
    m_busy_until = std::max(m_busy_until, engine::time().time() + double(seconds));
}

void BoardView::arm_booster(std::optional<match3::Booster> booster) {
    m_booster = booster;
    // With the selection gone, the next press can only be the booster's target. Passing an empty
    // value disarms it.
    select(std::nullopt);
}

void BoardView::select(std::optional<Pos> p) {
    m_selected = p;
    if (!m_selection) return;
    m_selection->set_active(p.has_value());
    if (p) {
        m_selection->transform().set_local_position(cell_position(*p));
        auto& pulse = engine::TweenScale::begin(*m_selection, 0.5f, engine::Vec3(1.08f));
        pulse.set_style(engine::Tweener::Style::ping_pong);
    }
}

void BoardView::press(Pos p) {
    if (!m_game || !m_input || !idle() || m_game->status() != match3::GameStatus::playing) return;
    if (m_booster) {
        const match3::Booster b = *m_booster;
        // A target the game refuses leaves the booster armed, so the player can pick another cell.
        if (!m_game->use_booster(b, p)) return;
        m_booster.reset();
        // Set before the callback below, so that code called from there finds the view no longer
        // idle.
        m_move_running = true;
        SoundManager::play("Booster");
        if (on_booster_used) on_booster_used(b);
        return;
    }
    m_dragged = false;
    m_drag_total = engine::Vec2(0.0f);
    // Second press of a swap made by two taps. Marking the drag as done keeps the rest of this
    // gesture from starting another swap.
    if (m_selected && match3::adjacent(*m_selected, p)) {
        const Pos from = *m_selected;
        select(std::nullopt);
        m_dragged = true;
        try_swap(from, p);
        return;
    }
    // A cell that cannot be moved leaves the earlier selection as it was.
    if (!m_game->board().movable(p)) return;
    select(p);
}

void BoardView::drag(Pos from, engine::Vec2 delta) {
    // A drag counts only from the selected cell and only until it has caused one swap.
    if (!m_game || !m_input || m_dragged || !m_selected || !(*m_selected == from)) return;
    // The event system reports each step of the drag; together they are the way from the press.
    m_drag_total += delta;
    const engine::Vec2 moved = m_drag_total;
    // A quarter of a cell tells a drag from a shaky tap: with cells of 80, one axis must reach 20.
    if (std::max(std::fabs(moved.x), std::fabs(moved.y)) < float(cellSize) * 0.25f) return;
    // The longer axis wins, and an exact tie goes to the vertical. A way of (30, -12) means the
    // cell to the right; (-5, 25) points up and so means the row above, y - 1.
    const Pos to = std::fabs(moved.x) > std::fabs(moved.y) ? Pos{from.x + (moved.x > 0 ? 1 : -1), from.y}
                                                           : Pos{from.x, from.y + (moved.y > 0 ? -1 : 1)};
    m_dragged = true;
    select(std::nullopt);
    try_swap(from, to);
}

bool BoardView::try_swap(Pos a, Pos b) {
    if (!m_game || !idle() || !m_game->board().movable(a) || !m_game->board().movable(b) ||
        !match3::adjacent(a, b)) {
        return false;
    }
    const std::uint32_t ida = m_game->board().tile(a).id, idb = m_game->board().tile(b).id;
    // An accepted swap is not shown here: update() fetches its steps and play_swap() moves the
    // sprites.
    if (m_game->swap(a, b)) {
        m_move_running = true;
        return true;
    }
    // No move: there and back again.
    SoundManager::play("Invalid");
    // One cell takes kBounceSeconds at this pace, so there and back is 0.24 s, the same time
    // busy_for() blocks below.
    const float per_unit = kBounceSeconds / float(cellSize);
    for (auto [id, from, to] : {std::tuple{ida, a, b}, std::tuple{idb, b, a}}) {
        if (engine::SceneObject* o = tile_object(id))
            tween_path(*o, {cell_position(from), cell_position(to), cell_position(from)}, per_unit, 0);
    }
    busy_for(kBounceSeconds * 2);
    return false;
}

void BoardView::update() {
    // Nothing is fetched while a step is still showing, so steps never overlap in their blocking
    // time.
    if (!m_game || engine::time().time() < m_busy_until) return;
    if (m_game->busy()) {
        if (auto s = m_game->step()) {
            play(*s);
            return;
        }
    }
    if (m_move_running) {
        // Cleared before the callback, which may start a further move, for example through
        // set_off_specials(), and set the flag again.
        m_move_running = false;
        if (on_move_done) on_move_done();
    }
}

bool BoardView::set_off_specials() {
    if (!m_game || !m_game->set_off_specials()) return false;
    // Makes update() call on_move_done again once these steps have been shown.
    m_move_running = true;
    return true;
}

void BoardView::play(const match3::Step& step) {
    switch (step.kind) {
        case match3::StepKind::swap:
            play_swap(step);
            break;
        case match3::StepKind::clear:
            play_clear(step);
            break;
        case match3::StepKind::fall:
            play_moves(step, false);
            break;
        case match3::StepKind::shuffle:
            play_moves(step, true);
            break;
    }
}

void BoardView::play_swap(const match3::Step& step) {
    // The board is read as it stands after the swap: the tile it now holds at p slides to p from
    // wherever its sprite is.
    for (Pos p : {step.swap.a, step.swap.b}) {
        if (engine::SceneObject* o = tile_object(m_game->board().tile(p).id)) {
            engine::TweenPosition::begin(*o, kSwapSeconds, cell_position(p))
                .set_method(engine::Tweener::Method::ease_in_out);
        }
    }
    SoundManager::play("Swap");
    busy_for(kSwapSeconds);
}

void BoardView::play_clear(const match3::Step& step) {
    for (const match3::ClearedTile& c : step.cleared) {
        const auto it = m_tile_objects.find(c.tile.id);
        if (it == m_tile_objects.end()) continue;
        if (engine::SceneObject* o = it->second.get()) {
            engine::TweenScale::begin(*o, kClearSeconds, engine::Vec3(0.0f))
                .set_method(engine::Tweener::Method::ease_in);
            engine::destroy(o, kClearSeconds);
            SparkBurst::Settings sparks;
            sparks.count = 5;
            sparks.distance = float(cellSize) * 0.7f;
            sparks.duration = 0.4f;
            sparks.size = cellSize / 3;
            sparks.colour = gem_glow(c.tile);
            sparks.depth = kEffectDepth;
            // The sparks hang under the effects root, not the tile: they last 0.4 s, while the
            // tile is gone after 0.26 s.
            SparkBurst::emit(*m_effects, cell_position(c.at), sparks);
        }
        // Forgotten at once although the object still shrinks, so no later step can pick up a tile
        // that is on its way out.
        m_tile_objects.erase(it);
    }
    float seconds = kClearSeconds;
    for (const match3::Blast& b : step.blasts) {
        flash(b);
        seconds = kBlastSeconds;
    }
    for (const match3::ClearedTile& m : step.made) {
        // A made tile may carry an id that is still mapped; the old object goes so that the id
        // leads to the new one alone.
        engine::SceneObject* old = tile_object(m.tile.id);
        if (old) engine::destroy(old);
        engine::SceneObject& o = make_tile(m.tile, cell_position(m.at));
        o.transform().set_local_scale(engine::Vec3(0.0f));
        // Delay and growth take 0.1 + 0.36 = 0.46 s, longer than this step blocks. The next step
        // may therefore move the tile while it grows, which works because position and scale have
        // separate tweens.
        auto& pop = engine::TweenScale::begin(o, kClearSeconds + 0.1f, engine::Vec3(1.0f));
        pop.set_delay(0.1f);
        pop.set_method(engine::Tweener::Method::bounce_out);
    }
    update_blockers(step);
    // The points rise from the first cleared tile; a step that clears none shows no points.
    if (!step.cleared.empty()) float_points(step.points, cell_position(step.cleared.front().at));
    // Each link of a chain sounds a little higher.
    SoundManager::play("Match", std::min(1.0f + 0.08f * float(step.chain - 1), 1.5f));
    busy_for(seconds);
}

void BoardView::flash(const match3::Blast& blast) {
    const engine::Vec3 at = cell_position(blast.at);
    const auto& b = m_game->board();
    auto beam = [&](bool row) {
        engine::SceneObject& o = m_effects->create_child(row ? "row_flash" : "column_flash");
        // The board's centre is the local origin, so a beam over a whole row needs only the row's
        // y, and one over a column only its x.
        o.transform().set_local_position(row ? engine::Vec3(0.0f, at.y, 0.0f)
                                             : engine::Vec3(at.x, 0.0f, 0.0f));
        auto& s = add_sprite(o, row ? "beam_h" : "beam_v", cellSize, kEffectDepth);
        if (row)
            s.set_size(b.width() * cellSize, cellSize);
        else
            s.set_size(cellSize, b.height() * cellSize);
        o.transform().set_local_scale(row ? engine::Vec3(1.0f, 0.3f, 1.0f) : engine::Vec3(0.3f, 1.0f, 1.0f));
        // The beam widens during the first half of its life but fades over all of it, and is
        // destroyed as the fade ends.
        engine::TweenScale::begin(o, kBlastSeconds * 0.5f, engine::Vec3(1.0f))
            .set_method(engine::Tweener::Method::ease_out);
        engine::TweenAlpha::begin(o, kBlastSeconds, 0.0f).set_method(engine::Tweener::Method::ease_in);
        engine::destroy(&o, kBlastSeconds);
    };
    auto ring = [&](float cells) {
        engine::SceneObject& o = m_effects->create_child("ring");
        o.transform().set_local_position(at);
        add_sprite(o, "ring", cellSize, kEffectDepth);
        o.transform().set_local_scale(engine::Vec3(0.4f));
        engine::TweenScale::begin(o, kBlastSeconds, engine::Vec3(cells))
            .set_method(engine::Tweener::Method::ease_out);
        engine::TweenAlpha::begin(o, kBlastSeconds, 0.0f).set_method(engine::Tweener::Method::ease_in);
        engine::destroy(&o, kBlastSeconds);
    };
    // What went off decides the flash: a line, a square, or every cell it reached.
    const bool full_row = std::ranges::count(blast.area, blast.at.y, &Pos::y) >= b.width();
    const bool full_column = std::ranges::count(blast.area, blast.at.x, &Pos::x) >= b.height();
    switch (blast.tile.kind) {
        case match3::TileKind::horizontal:
        case match3::TileKind::vertical:
            if (full_row) beam(true);
            if (full_column) beam(false);
            SoundManager::play("Line");
            break;
        case match3::TileKind::bomb:
            // Up to 9 cells, as in a 3 by 3 square, give the small ring, more give the large one.
            // Beams need over 25 cells, so that a 5 by 5 square on a board 5 wide is not taken for
            // a full line.
            ring(blast.area.size() > 9 ? 5.0f : 3.0f);
            if (full_row && blast.area.size() > 25) beam(true);
            if (full_column && blast.area.size() > 25) beam(false);
            SoundManager::play("Bomb");
            break;
        default: {
            ring(2.0f);
            SparkBurst::Settings sparks;
            sparks.count = 3;
            sparks.distance = float(cellSize) * 0.5f;
            sparks.size = cellSize / 2;
            sparks.colour = engine::Color{1.0f, 1.0f, 0.85f, 1.0f};
            sparks.depth = kEffectDepth;
            for (Pos p : blast.area) SparkBurst::emit(*m_effects, cell_position(p), sparks);
            SoundManager::play("ColourBomb");
        }
    }
}

void BoardView::float_points(int points, engine::Vec3 at) {
    if (points <= 0) return;
    engine::SceneObject& o = m_effects->create_child("points");
    o.transform().set_local_position(at);
    auto& label = o.add_component<engine::UILabel>();
    label.set_text(fmt::format("+{}", points));
    label.set_font_size(34);
    label.set_overflow(engine::Overflow::resize_freely);
    label.set_depth(kEffectDepth + 1);
    // Rising takes 0.8 s and the fade fills its second half, 0.4 + 0.4, so the label is invisible
    // when destroyed. It does not hold up the next step.
    engine::TweenPosition::begin(o, 0.8f, at + engine::Vec3(0.0f, 60.0f, 0.0f))
        .set_method(engine::Tweener::Method::ease_out);
    auto& fade = engine::TweenAlpha::begin(o, 0.4f, 0.0f);
    fade.set_delay(0.4f);
    engine::destroy(&o, 0.8f);
}

void BoardView::update_blockers(const match3::Step& step) {
    const int w = m_game->board().width();
    for (const match3::BlockerHit& hit : step.blockers) {
        auto& slot = (hit.stone ? m_stone : m_ice)[std::size_t(hit.at.y * w + hit.at.x)];
        // An empty slot means there is nothing left to show for this cell.
        if (!slot) continue;
        // A blocker with layers left keeps its object and only changes its picture, with a short
        // shrink back to normal size as the sign of the hit.
        if (hit.layers_left > 0) {
            slot->get_component<engine::UISprite>()->set_sprite_name(hit.stone ? stone_sprite(hit.layers_left)
                                                                               : ice_sprite(hit.layers_left));
            engine::TweenScale::begin(*slot, 0.0f, engine::Vec3(1.15f));
            engine::TweenScale::begin(*slot, kClearSeconds, engine::Vec3(1.0f));
            continue;
        }
        engine::TweenAlpha::begin(*slot, kClearSeconds, 0.0f);
        engine::TweenScale::begin(*slot, kClearSeconds, engine::Vec3(1.3f));
        engine::destroy(slot.get(), kClearSeconds);
        // Emptied at once, while the object still fades, so that a further hit on this cell leaves
        // it alone.
        slot.reset();
        SparkBurst::Settings shards;
        shards.sprite = hit.stone ? "shard_stone" : "shard_ice";
        shards.count = 6;
        shards.distance = float(cellSize) * 0.6f;
        shards.size = cellSize / 4;
        shards.depth = kEffectDepth;
        SparkBurst::emit(*m_effects, cell_position(hit.at), shards);
    }
}

void BoardView::play_moves(const match3::Step& step, bool shuffle) {
    const float per_unit =
        (shuffle ? kShuffleSeconds / (3.0f * float(cellSize)) : kFallPerCell / float(cellSize));
    float longest = 0;
    for (const match3::TileMove& m : step.moves) {
        engine::SceneObject* o = tile_object(m.tile.id);
        // A tile without an object is new to the board. It starts at the first point of its path,
        // which may lie above the top row, where the clip region hides it.
        if (!o) o = &make_tile(m.tile, cell_position(m.path.front()));
        // The picture is set again from the step's tile, so the sprite shows the tile as it is
        // after the shuffle.
        if (shuffle) o->get_component<engine::UISprite>()->set_sprite_name(tile_sprite(m.tile));
        std::vector<engine::Vec3> points;
        for (Pos p : m.path) points.push_back(cell_position(p));
        if (shuffle) {
            // A shuffle goes straight to the last point and takes the same time for every tile,
            // however far it travels.
            engine::TweenPosition::begin(*o, kShuffleSeconds, points.back())
                .set_method(engine::Tweener::Method::ease_in_out);
            longest = kShuffleSeconds;
        } else {
            // The tiles all start together, so the slowest one decides how long the view stays
            // busy.
            longest = std::max(longest, tween_path(*o, points, per_unit, kFallBase));
        }
    }
    SoundManager::play(shuffle ? "Shuffle" : "Land");
    // A step without moves blocks for no time, and the next update() goes on.
    busy_for(longest);
}
