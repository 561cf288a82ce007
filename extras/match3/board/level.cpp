/*
 * Turns the text of a level file into a Level, or refuses it with the reasons. read_level reads
 * the plain members, then the goals through read_goal, then the board, and gathers the faults in
 * one list. Checks that set members against each other, such as goal colours against the colours
 * in play, follow once both sides have been read. Only a file without faults reaches the last
 * step, where goals for every layer get their real amounts.
 */
#include "extras/match3/board/level.h"

#include <fmt/format.h>

#include "extras/match3/board/json_fields.h"

namespace match3 {

namespace {

constexpr int kMinSide = 3;

// Adds its faults to the list of the whole file. The index n counts from 0, the messages from 1.
std::optional<Goal> read_goal(const nlohmann::json& data, std::size_t n, std::vector<std::string>& faults) {
    const std::string where = fmt::format("goal {}", n + 1);
    if (!data.is_object()) {
        faults.push_back(where + " must be an object");
        return std::nullopt;
    }
    detail::Fields f(data, where, faults);
    // The list may already hold faults of other members, so only growth past this count means that
    // this goal is bad.
    const std::size_t before = faults.size();
    Goal g;
    const std::string type = f.text("type");
    if (type == "score") {
        g.kind = GoalKind::score;
        g.amount = f.integer("amount", 1, 10'000'000);
    } else if (type == "collect") {
        g.kind = GoalKind::collect;
        const std::string colour = f.text("colour");
        if (const auto c = colour_from_name(colour))
            g.colour = *c;
        else
            f.fault(fmt::format("\"{}\" is no colour", colour));
        g.amount = f.integer("amount", 1, 9999);
    } else if (type == "ice" || type == "stone") {
        g.kind = type == "ice" ? GoalKind::ice : GoalKind::stone;
        // Absent and 0 both give 0, which read_level later replaces with the board's layer count.
        g.amount = f.integer("amount", 0, 9999, 0);
    } else if (faults.size() == before) {
        // A missing "type" has already left a fault, so it does not get this second one.
        f.fault(fmt::format("\"{}\" is no goal type", type));
    }
    if (faults.size() != before) return std::nullopt;
    return g;
}

}  // namespace

int Level::stars_for(int score) const {
    int n = 0;
    // Reaching a score exactly earns its star: with 1000, 2000 and 3000, a score of 2000 gives 2.
    for (int s : stars) n += score >= s;
    return n;
}

std::optional<Level> read_level(std::string_view text, std::string& error) {
    const auto data = detail::parse_json(text, error);
    if (!data) return std::nullopt;
    std::vector<std::string> faults;
    detail::Fields f(*data, "", faults);
    Level level;
    level.id = f.integer("id", 1, 999);
    level.colours = f.integer("colours", 3, kMaxColours);
    const int limit_type = f.integer("limitType", 0, 1);
    level.limitType = LimitType(limit_type);
    // The upper bound depends on the kind of limit; a faulty limitType was read as 0 and so allows
    // up to 999.
    level.limit = f.integer("limit", 1, limit_type == 0 ? 999 : 3600);
    const std::vector<int> stars = f.integers("stars", 1, 10'000'000, 3);
    // A list that failed to read is empty here and skips the order check, so it is reported once.
    if (stars.size() == 3) {
        if (stars[0] < stars[1] && stars[1] < stars[2])
            std::copy(stars.begin(), stars.end(), level.stars.begin());
        else
            f.fault("\"stars\" must rise from one star to three");
    }
    if (const auto* goals = f.list("goals", true)) {
        if (goals->empty() || goals->size() > 4) f.fault("a level has one to four goals");
        for (std::size_t i = 0; i < goals->size() && i < 4; ++i) {
            if (auto g = read_goal((*goals)[i], i, faults)) level.goals.push_back(*g);
        }
    }
    if (const auto* rows = f.list("board", true)) {
        std::vector<std::string> lines;
        for (const auto& row : *rows) {
            if (row.is_string())
                lines.push_back(row.get<std::string>());
            else
                f.fault("\"board\" rows must be texts");
        }
        std::string board_error;
        if (auto board = Board::from_rows(lines, &board_error)) {
            if (board->width() < kMinSide || board->height() < kMinSide) {
                f.fault(fmt::format("the board is {} x {}; it needs at least {} x {}", board->width(),
                                    board->height(), kMinSide, kMinSide));
            }
            level.board = std::move(*board);
        } else if (lines.size() == rows->size()) {
            // A row that was no text is absent from lines and has its own fault, so the board's
            // error is added only when every row got through.
            f.fault("\"board\": " + board_error);
        }
    }
    for (int y = 0; y < level.board.height(); ++y) {
        for (int x = 0; x < level.board.width(); ++x) {
            const auto c = level.board.colour_at({x, y});
            // The colours in play are the first ones of the enum, so a colour's index must stay
            // below their number: blue is refused in a level of 3.
            if (c && int(*c) >= level.colours) {
                f.fault(fmt::format("board row {} cell {}: the colour {} is not in play", y + 1, x + 1,
                                    colour_name(*c)));
            }
        }
    }
    for (const Goal& g : level.goals) {
        // An amount of 0 passes these tests and is filled in further down.
        if (g.kind == GoalKind::ice && g.amount > level.board.ice_count())
            f.fault("the ice goal asks for more ice than the board has");
        if (g.kind == GoalKind::stone && g.amount > level.board.stone_count())
            f.fault("the stone goal asks for more stone than the board has");
        if (g.kind == GoalKind::collect && int(g.colour) >= level.colours)
            f.fault("the collect goal names a colour not in play");
    }
    if (!faults.empty()) {
        error = detail::join_faults(faults);
        return std::nullopt;
    }
    // "Every layer" goals count what the board starts with.
    for (Goal& g : level.goals) {
        if (g.kind == GoalKind::ice && g.amount == 0) g.amount = level.board.ice_count();
        if (g.kind == GoalKind::stone && g.amount == 0) g.amount = level.board.stone_count();
    }
    // Only ice and stone goals can still be 0, when the board has no such layer. GoalProgress
    // would count such a goal as complete from the start.
    std::erase_if(level.goals, [](const Goal& g) { return g.amount == 0; });
    if (level.goals.empty()) {
        error = "no goal is left to play for";
        return std::nullopt;
    }
    return level;
}

}  // namespace match3
