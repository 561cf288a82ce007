// Save documents come from the preference store, where older builds, damaged files and account servers
// put them. Whatever the text, loading must not crash, and the document the record then writes must read
// back to the same document.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/game_player.h"
#include "engine/clock.h"
#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    // Documents that cannot be read are kept as files: in a folder of the fuzzer's own, never a player's.
    static engine::TempFolder writable;
    engine::Folders folders = engine::folders();
    folders.writable = writable.path();
    engine::set_folders(folders);
    // A clock that stands still, so two documents of one record are equal.
    engine::set_device_clock(std::make_shared<engine::FakeClock>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game_player record;
    record.LoadGameData(std::string(reinterpret_cast<const char*>(data), size));
    const std::string written = record.Collecting_Data();

    game_player again;
    again.LoadGameData(written);
    const std::string rewritten = again.Collecting_Data();
    // No attributes read back as the defaults; anything else reads back exactly.
    if (!record.m_attribute_int.empty() && rewritten != written) std::abort();
    game_player third;
    third.LoadGameData(rewritten);
    if (third.Collecting_Data() != rewritten) std::abort();
    return 0;
}
