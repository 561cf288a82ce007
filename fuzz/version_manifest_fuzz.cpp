// The version manifest comes from a server. Any reply is either refused or gives switches that keep
// to the ranges the loader promises: a price factor in (0, 10], ad weights above 0, web addresses or
// files of plain names inside the manifest's own folder.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/version_manifest.h"
#include "engine/log.h"
#include "engine/net/url.h"

namespace {

constexpr std::string_view kFolder = "file:///srv/oss/";

// A file address is the folder and plain segments: none empty, "." or "..", and no percent-escape,
// which a reader of the address would decode (a name such as "..]" is plain).
void check_address(const std::optional<std::string>& address) {
    if (!address || engine::is_web_url(*address)) return;
    if (!address->starts_with(kFolder) || address->find('%') != std::string::npos) std::abort();
    std::string_view rest = std::string_view(*address).substr(kFolder.size());
    for (;;) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") std::abort();
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
}

void check_weight(const std::optional<int>& weight) {
    if (weight && *weight <= 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto m =
        version_manifest::read(std::string_view(reinterpret_cast<const char*>(data), size), kFolder);
    if (!m) return 0;
    if (m->sale && (!std::isfinite(*m->sale) || *m->sale <= 0.0f || *m->sale > version_manifest::kMaxSale)) {
        std::abort();
    }
    for (const auto* address : {&m->advertImage_url, &m->advert_url, &m->KeyCodeUrl, &m->taobao_url1,
                                &m->taobao_url2, &m->taobao_url3, &m->taobao_Image}) {
        check_address(*address);
    }
    for (const auto* weight :
         {&m->orvix_ads, &m->toutiao_ads, &m->Vungle_ads, &m->Facebook_ads, &m->Google_ads}) {
        check_weight(*weight);
    }
    return 0;
}
