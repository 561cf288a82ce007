/*
 * Lives are kept as a count and a due stamp in the preferences, with no copy in memory, so every
 * query reads the store. Each frame regain turns elapsed clock time into lives, and all changes of
 * the count go through set_lives, which stores, drops the stamp at the maximum and tells the
 * listeners. Time spent with the game closed is made up by the same path on the first start.
 */
#include "extras/match3/LivesSystem.h"

#include <algorithm>
#include <charconv>

#include "core/timer.h"
#include "engine/prefs/pref_store.h"
#include "extras/match3/PuzzleMatchManager.h"

namespace {

constexpr const char* kLives = "num_lives";
constexpr const char* kNextLife = "next_life_time";

// The stamp is kept as decimal text so that all 64 bits survive. Empty text, trailing characters
// or a number out of range give 0, which callers treat as "no clock running".
std::uint64_t next_life_stamp() {
    const std::string text = engine::prefs().get_string(kNextLife);
    std::uint64_t stamp = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    return ec == std::errc() && end == text.data() + text.size() ? stamp : 0;
}

void set_next_life_stamp(std::uint64_t stamp) {
    engine::prefs().set_string(kNextLife, std::to_string(stamp));
}

// Seconds from the configuration, widened to 64 bits before the multiplication so it can't
// overflow an int. Without a manager the configuration's defaults apply.
std::uint64_t life_period_ms() {
    const auto* manager = PuzzleMatchManager::_instance.get();
    return std::uint64_t(manager ? manager->gameConfig.timeToNextLife
                                 : match3::GameConfiguration{}.timeToNextLife) *
           1000;
}

}  // namespace

int LivesSystem::max_lives() const {
    const auto* manager = PuzzleMatchManager::_instance.get();
    return manager ? manager->gameConfig.maxLives : match3::GameConfiguration{}.maxLives;
}

// A count never stored reads as full, and a stored one above a since lowered maximum is cut to it.
int LivesSystem::lives() const {
    return std::clamp(engine::prefs().get_int(kLives, max_lives()), 0, max_lives());
}

int LivesSystem::seconds_to_next_life() const {
    if (lives() >= max_lives()) return 0;
    const std::uint64_t due = next_life_stamp(), now = timer::now();
    // Rounded up, so the display reaches 0 only when the life is due: 1 ms left shows 1, 1001 ms
    // shows 2.
    return due > now ? int((due - now + 999) / 1000) : 0;
}

void LivesSystem::start() {
    regain();
}

void LivesSystem::update() {
    regain();
}

// A clock already running is left alone, so losing a second life doesn't push back the first one's
// return.
void LivesSystem::RemoveLife() {
    if (lives() <= 0) return;
    // The clock for the next life starts with the first life lost.
    if (lives() >= max_lives() || next_life_stamp() == 0)
        set_next_life_stamp(timer::now() + life_period_ms());
    set_lives(lives() - 1);
}

void LivesSystem::RefillLives() {
    set_lives(max_lives());
}

// Listeners are called even if the number stays the same, as with a refill at the maximum.
void LivesSystem::set_lives(int n) {
    n = std::clamp(n, 0, max_lives());
    engine::prefs().set_int(kLives, n);
    if (n >= max_lives()) engine::prefs().delete_key(kNextLife);
    onLivesUpdated(n);
}

void LivesSystem::regain() {
    if (lives() >= max_lives()) return;
    const std::uint64_t due = next_life_stamp(), now = timer::now();
    // Lives are short but no usable stamp exists: a full period starts now, and no life is given
    // for the unknown time.
    if (due == 0) {
        set_next_life_stamp(now + life_period_ms());
        return;
    }
    if (now < due) return;
    // Every period that passed since gives a life back; the rest of one counts towards the next.
    const std::uint64_t period = life_period_ms();
    // With due 10000, period 5000 and now 21000, gained is 1 + 11000 / 5000 = 3 and the next stamp
    // is 25000, so the 1000 ms already waited still count.
    const std::uint64_t gained = 1 + (now - due) / period;
    const int lives_now =
        int(std::min<std::uint64_t>(std::uint64_t(lives()) + gained, std::uint64_t(max_lives())));
    // Written before set_lives, which deletes the stamp again if the lives are now full.
    set_next_life_stamp(due + gained * period);
    set_lives(lives_now);
}
