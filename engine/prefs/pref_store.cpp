/*
 * Answers reads from a map in memory and forwards writes to the backend if there is one. Batches
 * are counted, so only the outermost reaches the backend, and a save asked for inside one waits
 * until it has been committed. One process-wide store sits behind prefs() and is replaced whole by
 * set_prefs.
 */
#include "engine/prefs/pref_store.h"

#include <utility>

#include "engine/files/writable_folder.h"
#include "engine/log.h"
#include "engine/prefs/sqlite_prefs.h"

namespace engine {
namespace {

// Made on first use and never left null, since set_prefs puts a fresh store in place of null;
// prefs() relies on that.
std::unique_ptr<PrefStore>& installed() {
    static std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>();
    return store;
}

// Null both for an absent key and for a value of another kind, so the getters fall back alike in
// either case.
template <class T>
const T* find_kind(const PrefMap& values, std::string_view key) {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::int32_t PrefStore::get_int(std::string_view key, std::int32_t fallback) const {
    const auto* value = find_kind<std::int32_t>(m_values, key);
    return value ? *value : fallback;
}

float PrefStore::get_float(std::string_view key, float fallback) const {
    const auto* value = find_kind<float>(m_values, key);
    return value ? *value : fallback;
}

std::string PrefStore::get_string(std::string_view key, std::string_view fallback) const {
    const auto* value = find_kind<std::string>(m_values, key);
    return value ? *value : std::string(fallback);
}

void PrefStore::set(std::string_view key, PrefValue value) {
    auto found = m_values.find(key);
    if (found == m_values.end()) found = m_values.emplace(std::string(key), PrefValue{}).first;
    found->second = std::move(value);
    if (m_backend) m_backend->put(found->first, found->second);
}

void PrefStore::delete_key(std::string_view key) {
    auto found = m_values.find(key);
    if (found == m_values.end()) return;
    // The backend is told first: found->first is the map's own key and is gone after the erase.
    if (m_backend) m_backend->remove(found->first);
    m_values.erase(found);
}

void PrefStore::delete_all() {
    m_values.clear();
    if (m_backend) m_backend->remove_all();
}

void PrefStore::save() {
    if (m_batch_depth > 0) {
        m_save_pending = true;
        return;
    }
    if (m_backend) m_backend->flush();
}

void PrefStore::begin_batch() {
    if (m_batch_depth++ == 0 && m_backend) m_backend->begin();
}

void PrefStore::end_batch() {
    // With two nested batches the depth goes 1, 2, 1, 0 and only the last step commits; an end
    // without a begin does nothing.
    if (m_batch_depth == 0 || --m_batch_depth > 0) return;
    if (m_backend) m_backend->commit();
    // The depth is already 0 here, so save() flushes instead of marking itself pending again.
    if (std::exchange(m_save_pending, false)) save();
}

std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, value] : m_values) keys.push_back(key);
    return keys;
}

const PrefValue* PrefStore::find(std::string_view key) const {
    auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : &found->second;
}

PrefStore& prefs() {
    return *installed();
}

void set_prefs(std::unique_ptr<PrefStore> store) {
    // Destroys the previous store, so references obtained from prefs() earlier must not be used
    // afterwards.
    installed() = store ? std::move(store) : std::make_unique<PrefStore>();
}

void use_player_prefs() {
    const auto file = writable_path("prefs.db");
    if (!file) {
        log_error("the preference file would lie outside the writable folder; preferences stay in memory");
        set_prefs(nullptr);
        return;
    }
    set_prefs(open_sqlite_prefs(*file));
}

}  // namespace engine
