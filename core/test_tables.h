#pragma once
// Helpers shared by the table and store tests: table bytes from text, and a fixture that gives each test
// a fresh run (a new store, a temporary writable folder, fresh preferences, quiet logs) on an Android
// device set to simplified Chinese.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "engine/device/device.h"
#include "engine/files/folders.h"
#include "engine/files/resources.h"
#include "engine/testing/engine_test.h"

namespace test_tables {

inline std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Hands the store a table as if it had been downloaded: it wins over every file.
inline void put_table(game_data& store, const std::string& name, std::string_view text) {
    std::string lower = name;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    store.m_config_dat[lower] = s_t_config_dat{name, bytes(text)};
}

// A language table: one row per (key, simplified, English, traditional).
struct text_row {
    std::string key, zh, en, tw;
};
inline std::string language_table(const std::vector<text_row>& rows) {
    std::string text = "id\tkey\tzh_cn\ten\tzh_tw\n-\t-\t-\t-\t-\n";
    int id = 1;
    for (const auto& r : rows)
        text += std::to_string(id++) + "\t" + r.key + "\t" + r.zh + "\t" + r.en + "\t" + r.tw + "\n";
    return text;
}

class StoreTest : public engine::testing::EngineTest {
  protected:
    StoreTest() {
        engine::Resources::reset();
        engine::device().set_platform(engine::Platform::Android);
        engine::device().set_language(engine::SystemLanguage::ChineseSimplified);
    }
    ~StoreTest() override { engine::Resources::reset(); }

    // The repository's built-in and read-only data folders, with this case's writable folder.
    engine::Folders m_folders = engine::folders();
};

}  // namespace test_tables
