#pragma once
// The preference store: small persistent values by key, each a 32-bit int, a float or a string. A key
// keeps the kind it was last written with; reading it as another kind gives the caller's default.
//
// The store keeps every value in memory and passes each write to its backend at once: none (in-memory,
// for tests), or an SQLite file (sqlite_prefs.h) where each write is its own transaction, so a process
// killed after a write returned loses nothing. Writes inside a batch (PrefBatch) make one transaction,
// committed when the outermost batch ends: a kill leaves all of them or none. `save` is a commit point
// that does not wait for the disk: the backend makes the writes durable against power loss off the
// caller's thread.
//
// engine::prefs() is the store the game uses. It starts in memory; the runner installs the player's
// file with use_player_prefs() and tests install what they need with set_prefs.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// Where a store keeps its values. Calls come only after the store changed its own copy; a backend that
// fails logs and carries on, so the game keeps running on the values in memory.
class PrefBackend {
  public:
    virtual ~PrefBackend() = default;
    virtual void put(const std::string& key, const PrefValue& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void remove_all() = 0;
    // Everything written so far should reach the disk soon; it must not hold up the caller.
    virtual void flush() = 0;
    // The writes between begin and commit are one transaction.
    virtual void begin() {}
    virtual void commit() {}
};

class PrefStore {
  public:
    // In memory only.
    PrefStore() = default;
    // Starts with `values` and keeps them in `backend`.
    PrefStore(PrefMap values, std::unique_ptr<PrefBackend> backend)
        : m_values(std::move(values)), m_backend(std::move(backend)) {}

    [[nodiscard]] bool has_key(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    [[nodiscard]] std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
    [[nodiscard]] float get_float(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string get_string(std::string_view key, std::string_view fallback = {}) const;

    void set_int(std::string_view key, std::int32_t value) { set(key, value); }
    void set_float(std::string_view key, float value) { set(key, value); }
    void set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void delete_key(std::string_view key);
    void delete_all();
    // A commit point: inside a batch it waits for the batch's end; it never waits for the disk.
    void save();

    // Batches nest; the outermost one commits. Prefer PrefBatch, which cannot forget to end.
    void begin_batch();
    void end_batch();

    // For dumps and debugging: every key in order, and a key's value of whatever kind.
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] const PrefValue* find(std::string_view key) const;

  private:
    void set(std::string_view key, PrefValue value);

    PrefMap m_values;
    std::unique_ptr<PrefBackend> m_backend;
    int m_batch_depth = 0;
    bool m_save_pending = false;  // save() was asked for inside a batch
};

// The writes made while it lives are one transaction (a save point of the game: its keys all reach
// the file together or not at all).
class PrefBatch {
  public:
    explicit PrefBatch(PrefStore& store) : m_store(store) { m_store.begin_batch(); }
    ~PrefBatch() { m_store.end_batch(); }
    PrefBatch(const PrefBatch&) = delete;
    PrefBatch& operator=(const PrefBatch&) = delete;

  private:
    PrefStore& m_store;
};

// The installed store (a fresh in-memory one until something is installed).
[[nodiscard]] PrefStore& prefs();
// Replaces the installed store; null installs a fresh in-memory store.
void set_prefs(std::unique_ptr<PrefStore> store);
// Installs the player's store file in the writable folder ("prefs.db").
void use_player_prefs();

}  // namespace engine
