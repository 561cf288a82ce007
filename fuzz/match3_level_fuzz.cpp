// The match-3 kit's level and configuration files on arbitrary bytes: whatever reads as a level
// writes its board back to the same text, makes a board with a move and no ready match, and plays a
// few moves that leave every open place filled and nothing lined up; whatever reads as a
// configuration stays within its ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "extras/match3/board/game.h"
#include "extras/match3/board/game_configuration.h"
#include "extras/match3/board/level.h"

namespace {

void check_board(const match3::Board& board) {
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            if (board.open({x, y}) && board.tile({x, y}).empty()) std::abort();
        }
    }
    if (match3::has_match(board)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto config = match3::read_game_configuration(text, error)) {
        if (config->maxLives < 1 || config->coinPacks.empty() || config->coinPacks.size() > 6) std::abort();
        for (const auto& pack : config->coinPacks) {
            if (pack.coins <= 0 || pack.cost <= 0) std::abort();
        }
    }
    const auto level = match3::read_level(text, error);
    if (!level) return 0;
    if (level->goals.empty() || level->goals.size() > 4) std::abort();
    for (const auto& g : level->goals) {
        if (g.amount <= 0) std::abort();
    }
    const auto again = match3::Board::from_text(level->board.to_text());
    if (!again || again->to_text() != level->board.to_text()) std::abort();

    match3::Game game(*level, size);
    if (!game.ready()) return 0;
    if (game.moves().empty()) std::abort();
    check_board(game.board());
    for (int i = 0; i < 3 && game.status() == match3::GameStatus::playing; ++i) {
        const auto move = game.hint();
        if (!move || !game.swap(move->a, move->b)) std::abort();
        game.settle();
        check_board(game.board());
    }
    return 0;
}
