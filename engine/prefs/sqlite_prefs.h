#pragma once
// The preference store kept in one SQLite file (write-ahead log, one transaction per write or per
// batch). Once a write returns it is committed and survives the process being killed; `save` asks a
// thread of the store's own to checkpoint the log into the database (which makes it survive a power
// loss too) without holding up the caller, and closing the store checkpoints the whole log.
//
// A file that is damaged, not a database or not exactly our store is renamed aside with its log
// ("prefs.db.corrupt-<UTC time>" and "...-wal", the log first, so no interruption separates them) and
// the store starts empty; the damaged file is never written to. A store that exists but cannot be
// written (a read-only folder, a full disk) is read and played with in memory, with one warning that
// progress will not be saved; it is never set aside for that. When no file can be read or made at all
// the store runs in memory and says so in the log.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/prefs/pref_store.h"

namespace engine {

[[nodiscard]] std::unique_ptr<PrefStore> open_sqlite_prefs(const std::filesystem::path& file);

// What the checkpoint threads of every store have done since the process began: the checkpoints made
// and the wall-clock seconds they took, syncs included (the price of durability, for benchmarks).
struct CheckpointTotals {
    std::uint64_t checkpoints = 0;
    double seconds = 0;
};
[[nodiscard]] CheckpointTotals checkpoint_totals();

namespace detail {
// Shared with the benchmark that compares the store against bare SQLite. Commits never checkpoint on
// the connection that makes them: the store's checkpointer does that on its own thread.
inline constexpr const char* kPrefsSetupSql =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT "
    "ROWID;";
inline constexpr const char* kPrefsPutSql =
    "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
}  // namespace detail

}  // namespace engine
