// Whatever name comes in, an accepted path lies inside its folder once links are followed.

#include <cstdint>
#include <string_view>

#include "engine/files/folders.h"
#include "engine/files/temp_folder.h"
#include "engine/log.h"

namespace {

// Each input is resolved as a name against one small folder tree whose links lead inside, outside
// and to a missing target. An accepted path then has its links followed and must still begin with
// the folder's canonical path, or the run traps.
struct Fixture {
    engine::TempFolder temp;
    std::filesystem::path inside = temp / "inside";
    Fixture() {
        engine::set_log_to_stderr(false);
        std::filesystem::create_directories(inside / "sub");
        std::filesystem::create_directories(temp / "outside");
        std::filesystem::create_symlink(temp / "outside", inside / "out");
        std::filesystem::create_symlink(inside / "sub", inside / "in");
        std::filesystem::create_symlink(temp / "outside" / "none", inside / "dangling");
    }
};

// Compares whole components, so "/t/inside2" is not within "/t/inside", as a string prefix test
// would say; equal paths count as within.
bool lies_within(const std::filesystem::path& outer, const std::filesystem::path& inner) {
    auto o = outer.begin(), i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *o != *i) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture* fixture = new Fixture();
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    auto resolved = engine::resolve_inside(fixture->inside, name);
    if (!resolved) return 0;
    std::error_code ec;
    const auto base = std::filesystem::canonical(fixture->inside, ec);
    // Unlike canonical, this accepts a path whose last parts do not exist.
    const auto target = std::filesystem::weakly_canonical(*resolved, ec);
    if (!ec && !lies_within(base, target)) __builtin_trap();
    return 0;
}
