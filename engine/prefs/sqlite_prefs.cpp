#include "engine/prefs/sqlite_prefs.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include <fmt/chrono.h>
#include <sqlite3.h>

#include "engine/log.h"
#include "engine/net/url.h"

namespace engine {
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A failed step of opening: the SQLite code and its message.
struct OpenError {
    int code;
    std::string message;
    // Damage means the file is not usable as our store; anything else (rights, space) is the system's.
    [[nodiscard]] bool is_damage() const {
        const int primary = code & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
               primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
    }
};

OpenError error_of(sqlite3* db) {
    return {sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

std::optional<OpenError> prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
        return error_of(db);
    out.reset(s);
    return std::nullopt;
}

std::atomic<std::uint64_t> g_checkpoints{0};
std::atomic<std::uint64_t> g_checkpoint_nanoseconds{0};

// Checkpoints the write-ahead log into the database file on a thread of its own, with a connection
// of its own, so that the syncs they make never hold up the game. A request made while one runs is
// served once it is over; requests closer together than kGap are served as one. A checkpoint that
// fails keeps its message for the main thread to log (a listener of the log may not be thread-safe).
class Checkpointer {
  public:
    static constexpr std::chrono::milliseconds kGap{500};

    explicit Checkpointer(Db db) : m_db(std::move(db)), m_thread([this] { run(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void request() {
        {
            std::lock_guard lock(m_mutex);
            m_requested = true;
        }
        m_wake.notify_all();
    }
    // The message of a checkpoint that failed since the last call, once.
    std::optional<std::string> take_failure() {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_failure, std::nullopt);
    }

  private:
    void run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_requested || m_stopping; });
            if (m_stopping) return;
            m_requested = false;
            lock.unlock();
            // Passive: it copies what no reader still needs and never waits for the game's writes.
            const auto begun = std::chrono::steady_clock::now();
            const int rc =
                sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            g_checkpoint_nanoseconds += std::uint64_t(
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - begun)
                    .count());
            ++g_checkpoints;
            lock.lock();
            if (rc != SQLITE_OK && rc != SQLITE_BUSY) m_failure = sqlite3_errmsg(m_db.get());
            m_wake.wait_for(lock, kGap, [this] { return m_stopping; });
        }
    }

    Db m_db;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stopping = false;
    std::optional<std::string> m_failure;
    std::thread m_thread;  // last: it starts once everything above is made
};

class SqlitePrefBackend final : public PrefBackend {
  public:
    struct Statements {
        Statement put, remove, remove_all, begin, commit, rollback;
    };

    SqlitePrefBackend(Db db, Statements statements, std::unique_ptr<Checkpointer> checkpointer)
        : m_db(std::move(db)), m_s(std::move(statements)), m_checkpointer(std::move(checkpointer)) {}

    ~SqlitePrefBackend() override {
        if (m_in_transaction) commit();
        m_checkpointer.reset();
        // At the end the whole log goes into the database and is emptied, on this thread: quitting
        // is the one moment a sync may take its time.
        if (sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
            SQLITE_OK)
            log_errorf("cannot checkpoint preferences: {}", sqlite3_errmsg(m_db.get()));
        m_s = {};  // statements go before the connection
    }

    void put(const std::string& key, const PrefValue& value) override {
        sqlite3_stmt* s = m_s.put.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(s, 2, kInt);
            sqlite3_bind_int(s, 3, *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(s, 2, kFloat);
            sqlite3_bind_double(s, 3, *f);
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_int(s, 2, kString);
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        run(s, "save preference", key);
    }

    void remove(const std::string& key) override {
        sqlite3_stmt* s = m_s.remove.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        run(s, "delete preference", key);
    }

    void remove_all() override { run(m_s.remove_all.get(), "delete all preferences", {}); }

    void begin() override { m_in_transaction = run(m_s.begin.get(), "begin saving preferences", {}); }

    void commit() override {
        if (!m_in_transaction) return;
        m_in_transaction = false;
        if (!run(m_s.commit.get(), "save preferences", {}))
            run(m_s.rollback.get(), "roll back preferences", {});
    }

    // Every write is committed when it returns (so it survives the process being killed); what is
    // left is getting it past a power loss, which the checkpointer does off this thread.
    void flush() override {
        if (auto failure = m_checkpointer->take_failure())
            log_errorf("cannot checkpoint preferences: {}", *failure);
        m_checkpointer->request();
    }

  private:
    bool run(sqlite3_stmt* s, std::string_view what, std::string_view key) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE) {
            m_failing = false;
            return true;
        }
        if (!m_failing) {
            m_failing = true;
            log_errorf("cannot {} {}: {}", what, key, sqlite3_errmsg(m_db.get()));
        }
        return false;
    }

    Db m_db;
    Statements m_s;
    std::unique_ptr<Checkpointer> m_checkpointer;
    bool m_in_transaction = false;
    // Set while writes fail, so a full disk gives one log line rather than one per write.
    bool m_failing = false;
};

std::optional<OpenError> check_integrity(sqlite3* db) {
    Statement check;
    if (auto error = prepare(db, "PRAGMA quick_check", check)) return error;
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return error_of(db);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok")
        return OpenError{SQLITE_CORRUPT, verdict ? verdict : "?"};
    return std::nullopt;
}

// A database holding anything but our one table belongs to someone else and must not be changed,
// not even switched to the write-ahead log: it is set aside like any foreign file.
std::optional<OpenError> check_schema(sqlite3* db) {
    Statement others;
    if (auto error =
            prepare(db,
                    "SELECT count(*) FROM sqlite_master WHERE NOT (type = 'table' AND name = 'prefs')"
                    " AND name NOT LIKE 'sqlite_autoindex_prefs_%'",
                    others))
        return error;
    if (sqlite3_step(others.get()) != SQLITE_ROW) return error_of(db);
    if (sqlite3_column_int(others.get(), 0) != 0)
        return OpenError{SQLITE_ERROR, "not a preference store (other tables)"};
    Statement count;
    if (auto error = prepare(db, "SELECT count(*) FROM sqlite_master", count)) return error;
    if (sqlite3_step(count.get()) != SQLITE_ROW) return error_of(db);
    if (sqlite3_column_int(count.get(), 0) == 0) return std::nullopt;  // a new, empty file
    Statement ours;
    if (auto error = prepare(db, "SELECT key, kind, value FROM prefs", ours))
        return OpenError{SQLITE_ERROR, "not a preference store (" + error->message + ")"};
    return std::nullopt;
}

std::optional<OpenError> read_all(sqlite3* db, PrefMap& values) {
    Statement select;
    if (auto error = prepare(db, "SELECT key, kind, value FROM prefs", select)) return error;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        const auto* key_text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(key_text ? key_text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        const int kind = sqlite3_column_int(s, 1);
        if (kind == kInt) {
            const auto v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max()) {
                log_warningf("preference {} holds an int out of range; ignored", key);
                continue;
            }
            values[std::move(key)] = static_cast<std::int32_t>(v);
        } else if (kind == kFloat) {
            values[std::move(key)] = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (kind == kString) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            values[std::move(key)] =
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
        } else {
            log_warningf("preference {} has unknown kind {}; ignored", key, kind);
        }
    }
    if (rc != SQLITE_DONE) return error_of(db);
    return std::nullopt;
}

std::variant<Db, OpenError> connect(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return OpenError{rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    // Closing must not checkpoint: a damaged file is never written to, and its log goes aside whole.
    // The store checkpoints itself when it closes.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return db;
}

struct Opened {
    PrefMap values;
    std::unique_ptr<SqlitePrefBackend> backend;  // null for a store that is only read
};

std::variant<Opened, OpenError> try_open(const std::filesystem::path& file) {
    auto connected = connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (auto* error = std::get_if<OpenError>(&connected)) return *error;
    Db db = std::move(std::get<Db>(connected));
    sqlite3* raw = db.get();

    if (auto error = check_integrity(raw)) return *error;
    if (auto error = check_schema(raw)) return *error;
    // SQLite opens a file it may not write read-only without a word; for us that is a store that
    // cannot be written.
    if (sqlite3_db_readonly(raw, "main") == 1)
        return OpenError{SQLITE_READONLY, "the file cannot be written"};
    if (sqlite3_exec(raw, detail::kPrefsSetupSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return error_of(raw);
    Opened opened;
    if (auto error = read_all(raw, opened.values)) return *error;
    SqlitePrefBackend::Statements s;
    for (auto [sql, out] :
         {std::pair{detail::kPrefsPutSql, &s.put}, std::pair{"DELETE FROM prefs WHERE key = ?1", &s.remove},
          std::pair{"DELETE FROM prefs", &s.remove_all}, std::pair{"BEGIN", &s.begin},
          std::pair{"COMMIT", &s.commit}, std::pair{"ROLLBACK", &s.rollback}}) {
        if (auto error = prepare(raw, sql, *out)) return *error;
    }
    auto second = connect(file.string(), SQLITE_OPEN_READWRITE);
    if (auto* error = std::get_if<OpenError>(&second)) return *error;
    // A connection learns that the file keeps a log only once it has read it.
    if (sqlite3_exec(std::get<Db>(second).get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        return error_of(std::get<Db>(second).get());
    opened.backend = std::make_unique<SqlitePrefBackend>(
        std::move(db), std::move(s), std::make_unique<Checkpointer>(std::move(std::get<Db>(second))));
    return opened;
}

// The values of a store that cannot be written (a read-only folder, a full disk): read-only, and
// when even that needs files it cannot make (the log's index), as an unchanging file.
std::variant<Opened, OpenError> try_read(const std::filesystem::path& file) {
    OpenError last{SQLITE_CANTOPEN, "not tried"};
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        auto connected = connect(file_url(file) + mode, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (auto* error = std::get_if<OpenError>(&connected)) {
            last = *error;
            continue;
        }
        sqlite3* raw = std::get<Db>(connected).get();
        Opened opened;
        std::optional<OpenError> error = check_integrity(raw);
        if (!error) error = check_schema(raw);
        if (!error) error = read_all(raw, opened.values);
        if (!error) return opened;
        last = *error;
    }
    return last;
}

std::string utc_stamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y%m%dT%H%M%SZ}", now);
}

bool is_there(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// An aside name whose journal went aside while its database did not (an interruption between the two
// renames): the database goes to that name too.
std::optional<std::string> waiting_aside_name(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with("-wal")) continue;
        const std::string database = entry.path().string().substr(0, entry.path().string().size() - 4);
        if (!is_there(database)) return database;
    }
    return std::nullopt;
}

// Moves the damaged file and its log aside under one name, so that nothing of it is lost and SQLite can
// still open the aside copy with its log. The log goes first: an interruption then leaves the database
// in place, which the next start finds damaged again and sends after its log, to the same name. (The
// other order would leave the log beside a new, empty store, which discards it.) The index (-shm) is
// only a cache of the log and is removed.
bool set_aside(const std::filesystem::path& file) {
    std::string aside;
    if (auto waiting = waiting_aside_name(file)) {
        aside = *waiting;
    } else {
        const std::string base = file.string() + ".corrupt-" + utc_stamp();
        aside = base;
        for (int n = 1; is_there(aside) || is_there(aside + "-wal"); ++n)
            aside = fmt::format("{}-{}", base, n);
    }
    std::error_code ec;
    const std::filesystem::path journal = file.string() + "-wal";
    if (is_there(journal)) std::filesystem::rename(journal, aside + "-wal", ec);
    if (!ec) std::filesystem::rename(file, aside, ec);
    if (ec) {
        log_errorf("cannot move damaged preferences {} aside: {}", file.string(), ec.message());
        return false;
    }
    std::filesystem::remove(file.string() + "-shm", ec);
    log_errorf("preferences {} are damaged; moved to {} and starting empty", file.string(), aside);
    return true;
}

// A FIFO, socket or device: neither a file nor a folder (a folder in the store's place only makes
// SQLite fail, and the store is then kept in memory).
bool is_odd(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

// A FIFO (or a socket or device) at one of the store's names would hold SQLite's first read for ever. Nothing
// can be kept in one: one beside the store goes, and one in its place sends it aside as a damaged store.
// False when the store's own name stays unusable.
bool clear_odd_names(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path beside = file.string() + suffix;
        if (!is_odd(beside)) continue;
        log_errorf("preferences {}: {} is not a regular file; removed", file.string(), beside.string());
        std::filesystem::remove(beside, ec);
    }
    if (!is_odd(file)) return true;
    log_errorf("cannot read preferences {}: it is not a regular file", file.string());
    return set_aside(file);
}

}  // namespace

std::unique_ptr<PrefStore> open_sqlite_prefs(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!clear_odd_names(file)) {
        log_errorf("cannot open preferences {}; they are kept in memory only", file.string());
        return std::make_unique<PrefStore>();
    }
    auto result = try_open(file);
    if (auto* error = std::get_if<OpenError>(&result); error && error->is_damage()) {
        log_errorf("cannot read preferences {}: {}", file.string(), error->message);
        if (set_aside(file)) result = try_open(file);
    }
    if (auto* opened = std::get_if<Opened>(&result))
        return std::make_unique<PrefStore>(std::move(opened->values), std::move(opened->backend));

    // Not damage: the folder or the disk will not take writes. The store is never set aside for that;
    // the player plays on with what it holds.
    const std::string why = std::get<OpenError>(result).message;
    if (is_there(file)) {
        auto read = try_read(file);
        if (auto* opened = std::get_if<Opened>(&read)) {
            log_warningf(
                "preferences {} cannot be written ({}); playing on with them in memory: progress will "
                "not be saved",
                file.string(), why);
            return std::make_unique<PrefStore>(std::move(opened->values), nullptr);
        }
        log_errorf("cannot read preferences {} either: {}", file.string(), std::get<OpenError>(read).message);
    }
    log_errorf("cannot open preferences {}: {}; they are kept in memory only", file.string(), why);
    return std::make_unique<PrefStore>();
}

CheckpointTotals checkpoint_totals() {
    return {g_checkpoints.load(), double(g_checkpoint_nanoseconds.load()) * 1e-9};
}

}  // namespace engine
