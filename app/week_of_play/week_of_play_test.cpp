// A week of play with the real runner: seven game days as a player lives them, start after start in
// one writable folder with the local server beside the game, each start through the loader as a
// player's is. Starts on different days and hours, absences of minutes, hours and more than ten days,
// the clock set back a day; purchases for coins and for diamonds, a chapter read to its end, idle
// claims, a top-up whose game ended between the payment and its credit, and what she makes handed
// over. After every step of every start it checks what must always hold: the day's clock moves; the
// idle pile stays within twelve hours' worth, and a full one does not grow; every change of the
// balances is one the player earned or paid, once; no item comes without its price or its hand-over,
// and no price is paid without its item; and nothing was logged as a warning or an error. It prints
// the week's table.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/week_of_play/play_runs.h"

namespace {

namespace fs = std::filesystem;
using play_runs::balances;

// Twelve hours of the pile at the best mood (factor 2) is the most it may ever hold.
constexpr double kPileDiamondsAtMost = 43200 * 0.0165 * 2.0 + 1e-6;
constexpr double kPileAffectionAtMost = 43200 * 0.2 * 2.0 + 1e-3;
constexpr int kFullPile = 43200;

// A returning adult player in normal play, with the starter clothes, the home cooking the shop keeps in
// stock, and the diamonds and coins of a new game.
constexpr const char* kPlayer = R"(set pref app_count i:1
set pref NewTrainGameInitValue i:4
set pref CertificationCode s:******19900405****
set pref isCertification i:1
set pref Gmae_data "s:{\"role_name\":\"Mirel\",\"m_dia\":500,\"ItemData\":{\"1000009\":1,\"10007\":1,\"1000010\":1,\"600005\":1,\"600006\":1,\"60010\":1,\"2000001\":50,\"2100001\":50}}"
quit
)";

// One thing a player does, as runner lines that end with the balances dumped.
struct step {
    enum class kind { start_up, claim, buy, chapter, top_up_then_quit, stay } what;
    std::string lines;
    int item = 0;  // what is bought, or the pack topped up
};

namespace act {

// The album's pop-up, when her day unlocked a picture, closed without its video offer.
constexpr const char* kClosePicture = "click if ui_root/room_screen/album_popup/gui/close\nwait 0.5\n";

// The start-up as a player goes through it: the loader's advert closed, her hand-over taken when she
// made something (the room screen comes once it is), the welcome-back offer declined.
step start_up() {
    return {step::kind::start_up,
            "wait for GameLoad/advert_panel/close_advert\n"
            "click GameLoad/advert_panel/close_advert\n"
            "click if GameLoad/login/screen/login_gui_ex/guest\n"
            "wait 8\n"
            "click if \"ui_root/gift_share(Clone)/ok\"\n"
            "wait 6\n"
            "click if \"ui_root/room_screen/OfflineReward(Clone)/no\"\n"
            "wait 6\n" +
                std::string(kClosePicture) +
                "wait for ui_root/room_screen/gui\n"
                "wait 1\n"
                "dump balances\n"};
}

// The idle collection claimed: its button, and the video offer declined when it comes.
step claim() {
    return {step::kind::claim, std::string(kClosePicture) +
                                   "click ui_root/room_screen/gui/Left/bt_Reward\n"
                                   "wait 0.3\n"
                                   "click if ui_root/collect_offer/no\n"
                                   "wait 4\n"
                                   "click if ui_root/receive_award/page/hide_give\n"
                                   "wait 1\n"
                                   "dump balances\n"};
}

// One item bought from a booth of the shop's select page, at the price its card shows.
step buy(int booth, int item) {
    return {step::kind::buy,
            kClosePicture + fmt::format("click ui_root/room_screen/gui/Right/bt_shop\n"
                                        "wait 1\n"
                                        "click ui_root/shop/select_page/select/{0}\n"
                                        "wait 2\n"
                                        "dump ui\n"
                                        "click ui_root/shop/shop_page/grid/{1}/buy\n"
                                        "wait 0.5\n"
                                        "click ui_root/shop/buy_dialog/ok\n"
                                        // furniture plays its little scene first, with the shop page away
                                        "wait for ui_root/shop/shop_page/grid 7\n"
                                        "wait 1.5\n"
                                        "click ui_root/shop/shop_page/top/close\n"
                                        "wait 1\n"
                                        "click ui_root/shop/select_page/close\n"
                                        "wait 1\n"
                                        "dump balances\n",
                                        booth, item),
            item};
}

// A chapter read to its end, replayed from the Memories page the room screen's chapter line opens: each
// line, then the first answer.
step chapter(int number) {
    std::string lines =
        kClosePicture + fmt::format(
                            "click ui_root/room_screen/gui/Top/bt_errand\n"
                            "wait 1.5\n"
                            "click ui_root/room_screen/holdings/memories_gui/page/cards/{}/player\n"
                            "wait 6\n",
                            number);
    for (int i = 0; i < 25; ++i)
        lines += "click if ui_root/speak/text_panel/skip\nwait 2\nclick if ui_root/speak/options/0\nwait 1\n";
    return {step::kind::chapter, lines + "wait for ui_root/room_screen/gui\ndump balances\n"};
}

// A bag of diamonds paid at the cashier, and the game quit on its "paid" page, before the credit.
step top_up_then_quit(int pack) {
    return {step::kind::top_up_then_quit,
            kClosePicture + fmt::format("click ui_root/room_screen/gui/Right/bt_shop\n"
                                        "wait 1\n"
                                        "click ui_root/shop/select_page/select/3\n"
                                        "wait 1\n"
                                        "dump ui\n"
                                        "click ui_root/recharge_page/gui/sheet/grid/{}\n"
                                        "wait for host_screen/payment_panel/sheet/pay\n"
                                        "click host_screen/payment_panel/sheet/pay\n"
                                        "wait for host_screen/payment_panel/sheet/done\n"
                                        "dump balances\n"
                                        "quit\n",
                                        pack),
            pack};
}

// Time in the room, her day going on.
step stay(int seconds) {
    return {step::kind::stay, fmt::format("wait {}\ndump balances\n", seconds)};
}

}  // namespace act

// One start of the week.
struct start {
    const char* clock;    // the device's date and time
    const char* absence;  // the gap before it
    std::vector<step> steps;
};

// The number a label of a card shows in a ui dump: the card named `card`, its label `label`.
std::optional<int> card_number(const std::string& ui, int card, const std::string& label) {
    const std::size_t at = ui.find(fmt::format(" {} [UISprite", card));
    if (at == std::string::npos) return std::nullopt;
    const std::regex number(label + R"re( \[UILabel\] text="(-?\d+)")re");
    std::smatch m;
    const std::string rest = ui.substr(at, 2000);
    if (!std::regex_search(rest, m, number)) return std::nullopt;
    return std::stoi(m[1]);
}

// Whether a shop card's price is in coins (else diamonds).
bool priced_in_coins(const std::string& ui, int card) {
    const std::size_t at = ui.find(fmt::format(" {} [UISprite", card));
    const std::string rest = at == std::string::npos ? "" : ui.substr(at, 2000);
    const std::size_t coin = rest.find("coin [UISprite]"), dia = rest.find("dia [UISprite]");
    return coin != std::string::npos && (dia == std::string::npos || coin < dia);
}

// Every match of a pattern's first number in a text, in order.
std::vector<std::pair<int, int>> numbers_of(const std::string& text, const std::regex& pattern) {
    std::vector<std::pair<int, int>> found;
    for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m)
        found.emplace_back(std::stoi((*m)[1]), m->size() > 2 && (*m)[2].matched ? std::stoi((*m)[2]) : 0);
    return found;
}

class WeekOfPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        work = fs::temp_directory_path() / fmt::format("roomlife-week-of-play-{}", ::getpid());
        fs::remove_all(work);
        fs::create_directories(game());
        fs::create_directories(work / "server");
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work);
    }
    [[nodiscard]] fs::path game() const { return work / "game"; }

    play_runs::start_result run(const std::string& clock, const std::string& script, const char* scene) {
        const fs::path file = work / "start.script";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--headless", "--language",    "ChineseSimplified",
                                      "--writable", game().string(), "--clock",
                                      clock,        "--step",        "0.1",
                                      "--seconds",  "400",           "--script",
                                      file.string()};
        if (scene) args.insert(args.end(), {"--scene", scene});
        return play_runs::run(ROOMLIFE_GAME, args, work, 120);
    }

    // What a step may change of the balances and items, against what it did change: `before` and
    // `after` are the dumps around it, `said` what the game printed and logged meanwhile.
    void check_step(const step& s, const balances& before, const balances& after, const std::string& ui,
                    const std::string& err) {
        int dia = 0, coins = 0;
        std::map<int, int> added;  // items that may come
        switch (s.what) {
            case step::kind::start_up: {
                dia = pending_top_up;  // a top-up paid before the game ended is credited now, once
                if (pending_top_up) events.push_back(fmt::format("top-up of {} credited", pending_top_up));
                pending_top_up = 0;
                static const std::regex handed(R"(StartGiftSharePage: she handed over item (\d+))");
                for (const auto& [item, _] : numbers_of(err, handed)) {
                    ++added[item];
                    ++hand_overs;
                    events.push_back(fmt::format("she handed over {}", item));
                }
                break;
            }
            case step::kind::claim: {
                static const std::regex paid(R"(CollectScript: paid (\d+) diamonds and (\d+) affection)");
                const auto claims = numbers_of(err, paid);
                ASSERT_EQ(claims.size(), 1u) << "one claim, paid once";
                dia = claims[0].first;
                const int shown = int(std::ceil(before.pile_diamonds));
                EXPECT_TRUE(dia == shown || dia == shown + 1) << "paid " << dia << " for a pile of " << shown;
                EXPECT_EQ(after.affection - before.affection, claims[0].second);
                EXPECT_LT(after.pile_seconds, 60) << "the pile is emptied";
                ++claimed;
                events.push_back(fmt::format("claimed {} diamonds", dia));
                break;
            }
            case step::kind::buy: {
                const auto price = card_number(ui, s.item, "cost");
                ASSERT_TRUE(price) << "no price shown for item " << s.item;
                const bool in_coins = priced_in_coins(ui, s.item);
                (in_coins ? coins : dia) = -*price;
                events.push_back(
                    fmt::format("bought {} for {} {}", s.item, *price, in_coins ? "coins" : "diamonds"));
                added[s.item] = 1;
                EXPECT_EQ(after.items.count(s.item) ? after.items.at(s.item) : 0,
                          (before.items.count(s.item) ? before.items.at(s.item) : 0) + 1)
                    << "the item comes with its price";
                ++bought;
                break;
            }
            case step::kind::top_up_then_quit: {
                const auto diamonds = card_number(ui, s.item, "diamonds");
                ASSERT_TRUE(diamonds) << "no diamonds shown for pack " << s.item;
                pending_top_up += *diamonds;
                events.push_back(fmt::format("paid pack {} ({} diamonds), quit", s.item, *diamonds));
                break;
            }
            case step::kind::chapter:
                events.push_back("chapter read");
                break;
            case step::kind::stay:
                break;
        }
        // A picture her day unlocked paid its diamonds with its unlock, once.
        for (const auto& [picture, reward] : after.album) {
            if (before.album.count(picture)) continue;
            dia += reward;
            events.push_back(fmt::format("album picture {} ({} diamonds)", picture, reward));
        }
        EXPECT_EQ(after.diamonds - before.diamonds, dia) << "diamonds";
        EXPECT_EQ(after.coins - before.coins, coins) << "coins";
        // No item comes without its price or hand-over; her meals and activities may use some up.
        for (const auto& [item, count] : after.items) {
            const int was = before.items.count(item) ? before.items.at(item) : 0;
            const int may = added.count(item) ? added.at(item) : 0;
            EXPECT_LE(count, was + may) << "item " << item << " came from nowhere";
        }
        // The pile: within twelve hours' worth, and a full one stays as it was until it is claimed.
        EXPECT_LE(after.pile_seconds, kFullPile);
        EXPECT_LE(after.pile_diamonds, kPileDiamondsAtMost);
        EXPECT_LE(after.pile_affection, kPileAffectionAtMost);
        if (before.pile_seconds == kFullPile && s.what != step::kind::claim) {
            EXPECT_EQ(after.pile_seconds, kFullPile);
            EXPECT_DOUBLE_EQ(after.pile_diamonds, before.pile_diamonds) << "a full pile grew";
            EXPECT_DOUBLE_EQ(after.pile_affection, before.pile_affection) << "a full pile grew";
        }
    }

    fs::path work;
    int pending_top_up = 0;  // diamonds paid at the cashier and not yet credited
    int claimed = 0, bought = 0, hand_overs = 0;
    std::vector<std::string> events;  // what the start did, for the table
};

TEST_F(WeekOfPlay, SevenGameDaysHold) {
    play_runs::local_server server(ROOMLIFE_DEVSERVER, work / "server");
    ASSERT_TRUE(server.up());
    std::ofstream(game() / "settings.json")
        << fmt::format(R"({{"version_folder_url": "http://127.0.0.1:{0}/oss/", "account_server_port": {0}, )"
                       R"("order_signing_public_key": "{1}"}})",
                       server.port(), server.public_key());
    std::ofstream(game() / "host_standins.json")
        << R"({"ads": {"outcome": "completed", "seconds": 2}, "payment": {"outcome": "ask"}})";
    ASSERT_EQ(run("2026-03-14 07:50:00", kPlayer, "demo").status, 0);
    // What she holds as the week begins, read back as a start reads it.
    const auto prepared = run("2026-03-14 07:51:00", "dump balances\nquit\n", "demo");
    ASSERT_EQ(prepared.status, 0) << prepared.err;
    std::optional<balances> last = play_runs::balances_in(prepared.out).at(0);

    using namespace act;
    const std::vector<start> week = {
        {"2026-03-14 08:00:00", "first", {claim(), buy(1, 200001), stay(60)}},
        {"2026-03-14 08:07:00", "5 minutes", {buy(2, 300001), stay(45)}},
        {"2026-03-14 14:30:00", "6 hours", {claim(), stay(60)}},
        {"2026-03-15 07:40:00", "17 hours", {chapter(1), stay(30)}},
        {"2026-03-17 12:00:00", "2 days", {claim(), stay(30), top_up_then_quit(80001)}},
        {"2026-03-16 12:10:00", "clock set back a day", {stay(90)}},
        {"2026-03-18 19:00:00", "2 days", {buy(1, 200001), stay(60)}},
        {"2026-03-30 10:00:00", "11.6 days", {stay(60)}},
        {"2026-03-31 08:30:00", "22 hours", {claim(), stay(60)}},
    };

    std::string table =
        "| game day | start | away | diamonds | coins | affection | pile (diamonds, affection, s) | "
        "her activity | what happened |\n|---|---|---|---|---|---|---|---|---|\n";
    for (const start& s : week) {
        SCOPED_TRACE(s.clock);
        std::string script;
        std::vector<step> steps{start_up()};
        steps.insert(steps.end(), s.steps.begin(), s.steps.end());
        for (const step& one : steps) script += one.lines;
        const auto result = run(s.clock, script, nullptr);
        EXPECT_EQ(result.status, 0) << result.err;
        // Nothing went wrong on the way.
        std::istringstream lines(result.err);
        for (std::string line; std::getline(lines, line);)
            EXPECT_FALSE(line.starts_with("warning: ") || line.starts_with("error: ")) << line;

        // Each step ends with its balances: the output between two dumps is what the step showed.
        const std::vector<balances> seen = play_runs::balances_in(result.out);
        ASSERT_EQ(seen.size(), steps.size()) << result.out;
        std::vector<std::string> shown(steps.size());
        {
            std::istringstream out(result.out);
            std::size_t i = 0;
            for (std::string line; std::getline(out, line);) {
                if (line.starts_with("balances: ")) {
                    ++i;
                } else if (i < shown.size()) {
                    shown[i] += line + "\n";
                }
            }
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            check_step(steps[i], *last, seen[i], shown[i], result.err);
            last = seen[i];
        }
        // The day's clock moves.
        const int played = (seen.back().game_time - seen.front().game_time + 86400) % 86400;
        EXPECT_GT(played, 20) << "her day stood still from " << seen.front().clock << " to "
                              << seen.back().clock;
        table += fmt::format("| {} | {} | {} | {} | {} | {} | {:.1f}, {:.0f}, {} | {} | {} |\n", last->days,
                             s.clock, s.absence, last->diamonds, last->coins, last->affection,
                             last->pile_diamonds, last->pile_affection, last->pile_seconds, last->activity,
                             fmt::join(std::exchange(events, {}), "; "));
    }
    // The week had all it should: claims, purchases, her hand-over, and the top-up credited.
    EXPECT_GE(claimed, 3);
    EXPECT_EQ(bought, 3);
    EXPECT_GE(hand_overs, 1) << "she made nothing all week";
    EXPECT_EQ(pending_top_up, 0) << "the top-up was never credited";
    std::fputs(table.c_str(), stdout);
}

}  // namespace
