// A preference file of any content opens without crashing: either its values load, or it is set aside
// and the store starts empty. Either way the store takes writes afterwards.

#include <cstdint>
#include <cstdio>

#include "engine/files/temp_folder.h"
#include "engine/log.h"
#include "engine/prefs/sqlite_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::TempFolder* temp = [] {
        engine::set_log_to_stderr(false);
        return new engine::TempFolder();
    }();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(temp->path(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    const auto file = *temp / "prefs.db";
    if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    auto store = engine::open_sqlite_prefs(file);
    for (const auto& key : store->keys()) {
        (void)store->get_int(key, -1);
        (void)store->get_string(key);
    }
    store->set_int("after", 1);
    if (store->get_int("after") != 1) __builtin_trap();
    return 0;
}
