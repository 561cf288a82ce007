#pragma once
// The version manifest: a small XML file on the content server whose root element `ver` carries the
// remote switches of this run (review mode, payments, prices, the advert, the gift-code address, the
// outside-shop links and the ad weights). The loader fetches it once at start-up; read() takes the
// reply apart and apply() copies what it found into the data store.
//
// Every attribute is optional. A value that does not parse, a price factor outside (0, 10], a negative
// ad weight or an address that is neither http(s) nor a relative path is left out with a logged line,
// so the store keeps its value; an ad weight of exactly "0" is left out silently. A relative address
// ("advert.png") names a file beside the manifest, in its content folder. Other content of the file
// has no effect.

#include <optional>
#include <string>
#include <string_view>

class game_data;

struct version_manifest {
    // Highest price factor taken from the file; anything above is taken for a typing error.
    static constexpr float kMaxSale = 10.0f;

    std::optional<int> review;
    std::optional<int> androidZhifu;
    std::optional<int> free;
    std::optional<std::string> advertImage_url;
    std::optional<std::string> advert_url;
    std::optional<float> sale;
    std::optional<std::string> KeyCodeUrl;
    std::optional<std::string> taobao_url1;
    std::optional<std::string> taobao_url2;
    std::optional<std::string> taobao_url3;
    std::optional<std::string> taobao_Image;
    std::optional<int> orvix_ads;
    std::optional<int> toutiao_ads;
    std::optional<int> Vungle_ads;
    std::optional<int> Facebook_ads;
    std::optional<int> Google_ads;

    // The switches of a reply; nothing (logged) when it is not well-formed XML with the root `ver`.
    // `folder` is the content folder the manifest came from, which relative addresses are read against.
    [[nodiscard]] static std::optional<version_manifest> read(std::string_view text,
                                                              std::string_view folder = {});

    // Where the manifest of this build and language lies, without the cache-busting query: the
    // content folder, "version_cn" or "version_eng", the data version and ".xml".
    [[nodiscard]] static std::string address(const game_data& data);

    // Copies the switches of the store into it, in the file's documented order. The advert addresses
    // belong to the loader, which takes them itself.
    void apply(game_data& data) const;
};
