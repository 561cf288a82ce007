#include "engine/prefs/sqlite_prefs.h"

#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include <fmt/chrono.h>
#include <sqlite3.h>

#include "engine/log.h"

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

class SqlitePrefBackend final : public PrefBackend {
public:
    SqlitePrefBackend(Db db, Statement put, Statement remove, Statement remove_all)
        : m_db(std::move(db)), m_put(std::move(put)), m_remove(std::move(remove)), m_remove_all(std::move(remove_all)) {}

    ~SqlitePrefBackend() override {
        // Finalise statements before the connection closes.
        m_put.reset();
        m_remove.reset();
        m_remove_all.reset();
    }

    void put(const std::string& key, const PrefValue& value) override {
        sqlite3_stmt* s = m_put.get();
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
        sqlite3_stmt* s = m_remove.get();
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        run(s, "delete preference", key);
    }

    void remove_all() override { run(m_remove_all.get(), "delete all preferences", {}); }

    void flush() override {
        // A checkpoint syncs the log, copies it into the database file and syncs that too.
        const int rc = sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc != SQLITE_OK) log_errorf("cannot save preferences: {}", sqlite3_errmsg(m_db.get()));
    }

private:
    void run(sqlite3_stmt* s, std::string_view what, std::string_view key) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (rc == SQLITE_DONE) {
            m_failing = false;
        } else if (!m_failing) {
            m_failing = true;
            log_errorf("cannot {} {}: {}", what, key, sqlite3_errmsg(m_db.get()));
        }
    }

    Db m_db;
    Statement m_put, m_remove, m_remove_all;
    // Set while writes fail, so a full disk gives one log line rather than one per write.
    bool m_failing = false;
};

std::optional<OpenError> prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
        return OpenError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
    out.reset(s);
    return std::nullopt;
}

std::optional<OpenError> check_integrity(sqlite3* db) {
    Statement check;
    if (auto error = prepare(db, "PRAGMA quick_check", check)) return error;
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return OpenError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") return OpenError{SQLITE_CORRUPT, verdict ? verdict : "?"};
    return std::nullopt;
}

// Read-only: a database holding anything but our table belongs to someone else and must not be
// changed, not even switched to the write-ahead log.
std::optional<OpenError> check_schema(sqlite3* db) {
    Statement count;
    if (auto error = prepare(db, "SELECT count(*) FROM sqlite_master", count)) return error;
    if (sqlite3_step(count.get()) != SQLITE_ROW) return OpenError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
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
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                log_warningf("preference {} holds an int out of range; ignored", key);
                continue;
            }
            values[std::move(key)] = static_cast<std::int32_t>(v);
        } else if (kind == kFloat) {
            values[std::move(key)] = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (kind == kString) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            values[std::move(key)] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
        } else {
            log_warningf("preference {} has unknown kind {}; ignored", key, kind);
        }
    }
    if (rc != SQLITE_DONE) return OpenError{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
    return std::nullopt;
}

struct Opened {
    PrefMap values;
    std::unique_ptr<SqlitePrefBackend> backend;
};

std::variant<Opened, OpenError> try_open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return OpenError{rc, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    auto fail = [&] { return OpenError{sqlite3_extended_errcode(raw), sqlite3_errmsg(raw)}; };

    if (auto error = check_integrity(raw)) return *error;
    if (auto error = check_schema(raw)) return *error;
    if (sqlite3_exec(raw, detail::kPrefsSetupSql, nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    Opened opened;
    if (auto error = read_all(raw, opened.values)) return *error;
    Statement put, remove, remove_all;
    if (auto error = prepare(raw, detail::kPrefsPutSql, put)) return *error;
    if (auto error = prepare(raw, "DELETE FROM prefs WHERE key = ?1", remove)) return *error;
    if (auto error = prepare(raw, "DELETE FROM prefs", remove_all)) return *error;
    opened.backend = std::make_unique<SqlitePrefBackend>(std::move(db), std::move(put), std::move(remove),
                                                         std::move(remove_all));
    return opened;
}

std::string utc_stamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y%m%dT%H%M%SZ}", now);
}

// Moves the damaged file and its log files aside under a name that is not taken, so that nothing of
// it is lost and SQLite can still open the aside copy with its log.
bool set_aside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + utc_stamp();
    std::string aside = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec) || std::filesystem::exists(aside + "-wal", ec); ++n)
        aside = fmt::format("{}-{}", base, n);
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        log_errorf("cannot move damaged preferences {} aside: {}", file.string(), ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, ec)) std::filesystem::rename(companion, aside + suffix, ec);
    }
    log_errorf("preferences {} are damaged; moved to {} and starting empty", file.string(), aside);
    return true;
}

}  // namespace

std::unique_ptr<PrefStore> open_sqlite_prefs(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto result = try_open(file);
    if (auto* error = std::get_if<OpenError>(&result); error && error->is_damage()) {
        log_errorf("cannot read preferences {}: {}", file.string(), error->message);
        if (set_aside(file)) result = try_open(file);
    }
    if (auto* opened = std::get_if<Opened>(&result))
        return std::make_unique<PrefStore>(std::move(opened->values), std::move(opened->backend));
    log_errorf("cannot open preferences {}: {}; they are kept in memory only", file.string(),
               std::get<OpenError>(result).message);
    return std::make_unique<PrefStore>();
}

}  // namespace engine
