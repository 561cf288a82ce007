/*
 * Registers two runner-script commands: "match3" seeds or plays the mini-game, and "dump match3"
 * prints its state. The scene is looked up at each use, so no pointer is kept between calls. Moves
 * go through the board view's try_swap and need a level in play, while seeding needs only the
 * scene. A handler returns false when it refuses its line.
 */
#include "extras/match3/match3_commands.h"

#include <charconv>
#include <cstdio>

#include <fmt/format.h>

#include "core/game_player.h"
#include "engine/log.h"
#include "engine/runner/script_commands.h"
#include "extras/match3/BoardView.h"
#include "extras/match3/GameScene.h"
#include "extras/match3/LivesSystem.h"
#include "extras/match3/PuzzleMatchManager.h"

namespace {

template <class N>
bool number(const std::string& word, N& out) {
    // A number too large for N is an error too, and on any error out keeps its old value.
    return std::from_chars(word.data(), word.data() + word.size(), out).ec == std::errc();
}

// The game scene with a level in play and its board, or null (logged).
GameScene* playing(const char* command) {
    GameScene* scene = GameScene::find();
    if (!scene || !scene->game() || !scene->board) {
        engine::log_errorf("{}: no level is being played", command);
        return nullptr;
    }
    return scene;
}

std::string describe_game() {
    std::string out = "== match3 ==\n";
    // The manager, the scene and the game may each be absent. The dump leaves out what it can't
    // read, still prints the player's values, and ends at "game: none" without a game.
    const auto* manager = PuzzleMatchManager::_instance.get();
    if (manager) {
        out += fmt::format("level: {} map: {}\n", manager->lastSelectedLevel, manager->lastSelectedMap);
        if (manager->livesSystem) out += fmt::format("lives: {}\n", manager->livesSystem->lives());
    }
    const game_player& player = game_player::_instance();
    out += fmt::format("diamonds: {}\naffection: {}\ngold: {}\n", player.get_dia(),
                       player.GetGoodFeelingValue(), player.get_gold());
    GameScene* scene = GameScene::find();
    const match3::Game* game = scene ? scene->game() : nullptr;
    if (!game) return out + "game: none\n";
    // Indexed by the game's status value, so the order here must match that enum's.
    static constexpr const char* status[] = {"playing", "won", "out of limit"};
    out += fmt::format("score: {}\nstars: {}\nlimit left: {}\nstatus: {}\n", game->score(), game->stars(),
                       game->limit_left(), status[int(game->status())]);
    for (const auto& g : game->goals()) {
        out += fmt::format("goal {}{}: {}/{}\n", match3::goal_kind_name(g.goal.kind),
                           g.goal.kind == match3::GoalKind::collect
                               ? " " + std::string(match3::colour_name(g.goal.colour))
                               : "",
                           g.done, g.needed());
    }
    return out + "board:\n" + game->board().to_text();
}

}  // namespace

void register_match3_script_commands() {
    engine::ScriptCommands::add("match3", [](const engine::ScriptCall& call) {
        // The words come after the command's own name: "match3 seed 7" arrives as "seed" and "7",
        // hence the size of 2 below.
        const std::string what = call.words.empty() ? "" : call.words[0];
        if (what == "seed" && call.words.size() == 2) {
            std::int64_t seed = 0;
            GameScene* scene = GameScene::find();
            if (!number(call.words[1], seed) || seed <= 0 || !scene) {
                engine::log_error(
                    "match3 seed: usage: match3 seed <n>, n > 0, with the mini-game in the scene");
                return false;
            }
            // Only stored here; a board already in play is not rebuilt.
            scene->m_seed = seed;
            return true;
        }
        if (what == "move" && call.words.size() == 1) {
            GameScene* scene = playing("match3 move");
            if (!scene) return false;
            const auto m = scene->game()->hint();
            // The order matters: the hint must exist before its cells are read, and the board must
            // be idle before the swap is tried.
            if (!m || !scene->board->idle() || !scene->board->try_swap(m->a, m->b)) {
                engine::log_error("match3 move: the board takes no move now");
                return false;
            }
            return true;
        }
        if (what == "swap" && call.words.size() == 5) {
            GameScene* scene = playing("match3 swap");
            int c[4];
            for (int i = 0; i < 4; ++i) {
                // A word that doesn't parse clears scene, so the return below is taken before c,
                // which may be partly unset, is used.
                if (!number(call.words[std::size_t(i) + 1], c[i])) scene = nullptr;
            }
            if (!scene) return false;
            // The result is ignored on purpose: a swap that slides back is still a command carried
            // out, unlike a refused "move".
            scene->board->try_swap({c[0], c[1]}, {c[2], c[3]});
            return true;
        }
        engine::log_error("match3: usage: match3 seed <n> | match3 move | match3 swap <x> <y> <x2> <y2>");
        return false;
    });
    engine::ScriptCommands::add("dump match3", [](const engine::ScriptCall&) {
        std::fputs(describe_game().c_str(), stdout);
        // Flushed at once so that the dump isn't held in the buffer while the program runs on.
        std::fflush(stdout);
        return true;
    });
}
