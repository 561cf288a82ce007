/*
 * Runs other programs with their output sent to files and reads those files back as text. A run
 * polls its child until it exits or its time is up, while the server object keeps its child alive
 * for its own lifetime and learns the port and key from what the child prints. Because files take
 * the output, a child can't stall on a full pipe while nobody reads. Parsing the balances is
 * separate and needs only the text.
 */
#include "app/week_of_play/play_runs.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; spawn passes it on so that children inherit the
// environment.
extern char** environ;

namespace play_runs {

namespace {

std::string read_all(const std::filesystem::path& path) {
    // A file that can't be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts `program` with its output in the two files; its process id, or -1.
int spawn(const std::filesystem::path& program, const std::vector<std::string>& args,
          const std::filesystem::path& out, const std::filesystem::path& err) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // With no input to read, a child that reads standard input gets end of file at once and
    // doesn't wait on the terminal.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of `all`, so `all` must stay unchanged and alive until
    // posix_spawn returns.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns 0 or an error number; it doesn't use -1 for failure.
    const int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

}  // namespace

start_result run(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& work, int timeout_seconds) {
    start_result result;
    const auto out = work / "start.out", err = work / "start.err";
    const int pid = spawn(program, args, out, err);
    if (pid < 0) return result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs; any other result ends the loop,
    // with status filled in if the child was reaped.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be reaped, or it would stay behind as a zombie; this
            // wait also sets the status read below.
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An exit code of 3 gives 3. A child ended by a signal, the timeout's SIGKILL included, gives
    // -1, but its output so far is still returned.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_all(out);
    result.err = read_all(err);
    return result;
}

local_server::local_server(const std::filesystem::path& program, const std::filesystem::path& folder) {
    const auto out = folder / "server.out";
    m_pid = spawn(program,
                  {"--port", "0", "--sign-key", (folder / "sign.pem").string(), "--orders",
                   (folder / "orders.json").string()},
                  out, folder / "server.err");
    // Waits at most 400 * 25 ms, about 10 seconds, and ends early once both port and key are
    // known. A failed spawn skips the loop, so callers must check up() before using either value.
    for (int i = 0; i < 400 && m_pid > 0 && !up(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::istringstream lines(read_all(out));
        for (std::string line; std::getline(lines, line);) {
            constexpr std::string_view listening = "roomlife-devserver: listening on 127.0.0.1:";
            constexpr std::string_view key = "order signing public key: ";
            if (line.starts_with(listening)) m_port = std::stoi(line.substr(listening.size()));
            if (line.starts_with(key)) m_public_key = line.substr(key.size());
        }
    }
}

local_server::~local_server() {
    // This guard matters: kill with -1 would signal every process the caller is permitted to
    // signal.
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    int status = 0;
    // Blocks until the server has exited, so it no longer writes to its folder once the destructor
    // returns.
    waitpid(m_pid, &status, 0);
}

std::vector<balances> balances_in(const std::string& out) {
    // A value that is not there ("-") reads as 0.
    const auto number = [](const std::string& word) {
        try {
            return std::stod(word);
        } catch (const std::exception&) {
            return 0.0;
        }
    };
    std::vector<balances> all;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("balances: ")) continue;
        // 10 is the length of the "balances: " prefix.
        std::istringstream words(line.substr(10));
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        balances b;
        // Each word is tried as a name with the next word as its value, so field order is free and
        // unknown names are ignored. In "clock 08:00:00 days 2", i = 0 sets the clock, i = 1
        // matches nothing and i = 2 sets the days.
        for (std::size_t i = 0; i + 1 < w.size(); ++i) {
            const std::string& name = w[i];
            const std::string& value = w[i + 1];
            if (name == "clock") b.clock = value;
            if (name == "game_time") b.game_time = int(number(value));
            if (name == "days") b.days = int(number(value));
            if (name == "mood") b.mood = int(number(value));
            if (name == "diamonds") b.diamonds = int(number(value));
            if (name == "coins") b.coins = int(number(value));
            if (name == "affection") b.affection = int(number(value));
            if (name == "activity") b.activity = value;
            if (name == "produce") b.produce = value == "1";
            // This name takes three values, hence the wider bound; a line cut short leaves the
            // pile at zero.
            if (name == "pile" && i + 3 < w.size()) {
                b.pile_diamonds = number(w[i + 1]);
                b.pile_affection = number(w[i + 2]);
                b.pile_seconds = int(number(w[i + 3]));
            }
            if (name == "album" && value != "-") {
                std::istringstream entries(value);
                for (std::string entry; std::getline(entries, entry, ',');) {
                    // "a:20,b:30" becomes two entries, and a piece without a colon is dropped.
                    const auto colon = entry.find(':');
                    if (colon != std::string::npos)
                        b.album[entry.substr(0, colon)] = int(number(entry.substr(colon + 1)));
                }
            }
            // No test for "-" is needed here, since it has no colon and adds nothing. If an item
            // number appears twice, the later count wins.
            if (name == "items") {
                std::istringstream entries(value);
                for (std::string entry; std::getline(entries, entry, ',');) {
                    const auto colon = entry.find(':');
                    if (colon != std::string::npos)
                        b.items[int(number(entry.substr(0, colon)))] = int(number(entry.substr(colon + 1)));
                }
            }
        }
        all.push_back(std::move(b));
    }
    return all;
}

}  // namespace play_runs
