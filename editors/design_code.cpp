/*
 * Packs a design's JSON together with its digest, and unpacks it through a chain of checks that
 * stops at the first failure. The content is parsed only after its size, digest and nesting have
 * passed.
 */
#include "editors/design_code.h"

#include "core/game_data.h"
#include "core/sys.h"
#include "editors/lr_tool.h"
#include "engine/files/json_depth.h"
#include "engine/log.h"

namespace design_code {
namespace {

// Designs are flat objects of numbers and short texts.
constexpr int kMaxDepth = 8;

std::nullopt_t refuse(std::string_view why) {
    engine::log_warningf("design code refused: {}", why);
    return std::nullopt;
}

}  // namespace

std::string make(const nlohmann::ordered_json& content) {
    // Bytes that are not valid UTF-8 are replaced instead of making dump throw. The digest is
    // taken over exactly this text.
    const std::string text = content.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return sys::Gzip_data(text + "#" + lr_tool::MD5Encrypt(text));
}

std::optional<nlohmann::json> read(std::string_view code) {
    if (code.size() < kMinCodeLength) return refuse("shorter than 20 characters");
    const auto signed_text = sys::Dec_date(code, kMaxContentBytes);
    if (!signed_text) return refuse("it does not unpack");
    const std::size_t hash = signed_text->find('#');
    if (hash == std::string::npos) return refuse("no digest");
    const std::string_view content = std::string_view(*signed_text).substr(0, hash);
    std::string_view digest = std::string_view(*signed_text).substr(hash + 1);
    // Cuts at a second "#" if there is one: "D#more" gives "D". With none, find returns npos and
    // the whole rest is kept.
    digest = digest.substr(0, digest.find('#'));
    if (digest != lr_tool::MD5Encrypt(content)) return refuse("the digest does not match");
    if (engine::json_nests_deeper_than(
            {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()}, kMaxDepth))
        return refuse("nested too deep");
    // With exceptions off, broken JSON gives a discarded value, which the object check below also
    // refuses.
    nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
    if (!parsed.is_object()) return refuse("not a JSON object");
    return parsed;
}

std::optional<nlohmann::json> read_or_prompt(std::string_view code) {
    auto content = read(code);
    if (!content) sys::prompt_dialog_box(language_text(kDamagedPrompt));
    return content;
}

}  // namespace design_code
