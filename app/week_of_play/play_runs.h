#pragma once
// The real game and its local server as separate programs, for a test that lives through many starts:
// one start of roomlife on a script (its output and log kept), the local server started once beside
// it, and what a start's dumps say.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace play_runs {

// One start of the game program: its exit status, standard output and standard error.
struct start_result {
    int status = -1;
    std::string out, err;
};
// Runs `program` with `args` to its end (killed after `timeout_seconds`), its output in files of `work`.
[[nodiscard]] start_result run(const std::filesystem::path& program, const std::vector<std::string>& args,
                               const std::filesystem::path& work, int timeout_seconds);

// The local server on a free port, stopped (by its process id) when this goes.
class local_server {
  public:
    local_server(const std::filesystem::path& program, const std::filesystem::path& folder);
    ~local_server();
    local_server(const local_server&) = delete;
    local_server& operator=(const local_server&) = delete;
    [[nodiscard]] bool up() const { return m_port > 0 && !m_public_key.empty(); }
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] const std::string& public_key() const { return m_public_key; }

  private:
    int m_pid = -1;
    int m_port = 0;
    std::string m_public_key;
};

// What one "dump balances" line says.
struct balances {
    std::string clock;  // hh:mm:ss of the device
    int game_time = 0, days = 0, mood = 0;
    int diamonds = 0, coins = 0, affection = 0;
    double pile_diamonds = 0, pile_affection = 0;
    int pile_seconds = 0;
    std::string activity;  // the script reference she plays, "-" for none
    bool produce = false;  // something she made waits to be handed over
    std::map<int, int> items;
    std::map<std::string, int> album;  // unlocked pictures and the diamonds each paid
};
// Every "balances:" line of an output, in order.
[[nodiscard]] std::vector<balances> balances_in(const std::string& out);

}  // namespace play_runs
