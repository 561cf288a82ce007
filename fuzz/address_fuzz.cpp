// Whatever address comes in (a manifest's advert link, a built path), the browser only takes web
// addresses, and a request for anything that is not http or https is done at once: read from inside
// the data folder or refused, never left running.

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/device/device.h"
#include "engine/files/folders.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "engine/net/url.h"

namespace {

// A fixed folder, so seeds can name the one file that may be read.
struct Fixture {
    std::filesystem::path temp = std::filesystem::temp_directory_path() / "roomlife_address_fuzz";
    Fixture() {
        engine::set_log_to_stderr(false);
        std::filesystem::create_directories(temp / "streaming" / "example");
        std::ofstream(temp / "streaming" / "example" / "Pose") << "pose";
        std::ofstream(temp / "secret") << "secret";
        std::error_code ec;  // left from an earlier run
        std::filesystem::create_symlink(temp / "secret", temp / "streaming" / "out", ec);
        auto f = engine::folders();
        f.streaming = temp / "streaming";
        engine::set_folders(f);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fixture;
    (void)fixture;
    const std::string address(reinterpret_cast<const char*>(data), size);
    const std::string scheme = engine::url_scheme(address);
    const bool web = scheme == "http" || scheme == "https";
    if (engine::is_web_url(address) && !web) __builtin_trap();
    engine::Device device;
    if (device.open_url(address) != engine::is_web_url(address)) __builtin_trap();
    if (web) return 0;  // the fuzzer does not go on the network
    auto request = engine::HttpRequest::get(address);
    if (!request->is_done()) __builtin_trap();
    if (request->error().empty() && request->text() != "pose") __builtin_trap();
    return 0;
}
