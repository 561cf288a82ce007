#pragma once
// The preference store kept in one SQLite file (write-ahead log, one transaction per write). A file
// that is damaged or not a database is renamed aside ("prefs.db.corrupt-<UTC time>", with its log
// files) and the store starts empty; the damaged file is never written to. When even a fresh file
// cannot be made (no space, no rights) the store runs in memory and says so in the log.

#include <filesystem>
#include <memory>

#include "engine/prefs/pref_store.h"

namespace engine {

[[nodiscard]] std::unique_ptr<PrefStore> open_sqlite_prefs(const std::filesystem::path& file);

namespace detail {
// Shared with the benchmark that compares the store against bare SQLite.
inline constexpr const char* kPrefsSetupSql =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
inline constexpr const char* kPrefsPutSql = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
}  // namespace detail

}  // namespace engine
