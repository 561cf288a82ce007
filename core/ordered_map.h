#pragma once
// ordered_map<V>: a map from text to V that enumerates its entries in the order they were first set.
// The player record's maps are written into the save document in that order, so a record that is
// loaded and saved again gives the same document. Lookups go through a hash index, so loading a
// document with thousands of entries stays linear.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class V>
class ordered_map {
  public:
    using entry = std::pair<std::string, V>;

    [[nodiscard]] const V* find(const std::string& key) const {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    [[nodiscard]] V* find(const std::string& key) {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    [[nodiscard]] bool contains(const std::string& key) const { return m_index.count(key) != 0; }

    // Replaces the value in its place, or appends a new entry.
    void set(const std::string& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
    }

    // Removes the entry; later entries keep their order.
    void erase(const std::string& key) {
        const auto it = m_index.find(key);
        if (it == m_index.end()) return;
        const std::size_t at = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
    }
    void reserve(std::size_t n) {
        m_entries.reserve(n);
        m_index.reserve(n);
    }

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }

    bool operator==(const ordered_map& other) const { return m_entries == other.m_entries; }

  private:
    std::vector<entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};
