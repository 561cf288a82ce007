#include "core/version_manifest.h"

#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/net/url.h"

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <class N>
std::optional<N> number_of(std::string_view text) {
    text = trimmed(text);
    N value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void refuse(const char* name, std::string_view value, const char* why) {
    engine::log_warningf("version manifest: \"{}\" = \"{}\" {}; the current value stays", name, value, why);
}

class attribute_reader {
  public:
    attribute_reader(const pugi::xml_node& root, std::string_view folder) : m_root(root), m_folder(folder) {}

    void integer(const char* name, std::optional<int>& out) const {
        const auto value = text_of(name);
        if (!value) return;
        out = number_of<int>(*value);
        if (!out) refuse(name, *value, "is not a whole number");
    }

    // An ad weight: zero (however written) means "not set", a negative weight is refused.
    void weight(const char* name, std::optional<int>& out) const {
        const auto value = text_of(name);
        if (!value) return;
        const auto read = number_of<int>(*value);
        if (!read) {
            refuse(name, *value, "is not a whole number");
        } else if (*read < 0) {
            refuse(name, *value, "is a negative weight");
        } else if (*read > 0) {
            out = read;
        }
    }

    void factor(const char* name, std::optional<float>& out) const {
        const auto value = text_of(name);
        if (!value) return;
        out = number_of<float>(*value);
        if (!out || !std::isfinite(*out) || *out <= 0.0f || *out > version_manifest::kMaxSale) {
            refuse(name, *value, "is not a price factor above 0 and at most 10");
            out.reset();
        }
    }

    void address(const char* name, std::optional<std::string>& out) const {
        const auto value = text_of(name);
        if (!value) return;
        out = engine::resolve_reference(m_folder, *value);
        if (!out) refuse(name, *value, "is neither an http or https address nor a file beside the manifest");
    }

  private:
    [[nodiscard]] std::optional<std::string_view> text_of(const char* name) const {
        const pugi::xml_attribute attribute = m_root.attribute(name);
        if (!attribute) return std::nullopt;
        return std::string_view(attribute.value());
    }

    pugi::xml_node m_root;
    std::string_view m_folder;
};

template <class T>
void take(const std::optional<T>& from, T& into) {
    if (from) into = *from;
}

}  // namespace

std::optional<version_manifest> version_manifest::read(std::string_view text, std::string_view folder) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        engine::log_errorf("version manifest: not well-formed XML ({} at byte {})", parsed.description(),
                           parsed.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "ver") {
        engine::log_errorf("version manifest: the root element is \"{}\", not \"ver\"", root.name());
        return std::nullopt;
    }
    const attribute_reader reader(root, folder);
    version_manifest m;
    reader.integer("review", m.review);
    reader.integer("androidZhifu", m.androidZhifu);
    reader.integer("free", m.free);
    reader.address("advertImage_url", m.advertImage_url);
    reader.address("advert_url", m.advert_url);
    reader.factor("sale", m.sale);
    reader.address("KeyCodeUrl", m.KeyCodeUrl);
    reader.address("taobao_url1", m.taobao_url1);
    reader.address("taobao_url2", m.taobao_url2);
    reader.address("taobao_url3", m.taobao_url3);
    reader.address("taobao_Image", m.taobao_Image);
    reader.weight("orvix_ads", m.orvix_ads);
    reader.weight("toutiao_ads", m.toutiao_ads);
    reader.weight("Vungle_ads", m.Vungle_ads);
    reader.weight("Facebook_ads", m.Facebook_ads);
    reader.weight("Google_ads", m.Google_ads);
    return m;
}

std::string version_manifest::address(const game_data& data) {
    return data.get_oss_url() + data.getVersionHead() + std::to_string(data.get_high_ver()) + ".xml";
}

void version_manifest::apply(game_data& data) const {
    take(review, data.m_review);
    take(androidZhifu, data.m_androidZhifu);
    take(free, data.m_free);
    take(sale, data.m_sale);
    take(KeyCodeUrl, data.m_KeyCodeUrl);
    take(taobao_url1, data.m_taobao_url1);
    take(taobao_url2, data.m_taobao_url2);
    take(taobao_url3, data.m_taobao_url3);
    take(taobao_Image, data.m_taobao_image);
    take(orvix_ads, data.m_ads_orvix);
    take(toutiao_ads, data.m_ads_toutiao);
    take(Vungle_ads, data.m_ads_vungle);
    take(Facebook_ads, data.m_ads_facebook);
    take(Google_ads, data.m_ads_google);
}
