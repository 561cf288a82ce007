/*
 * Builds the run's single data store and answers its language and text questions. The constructor
 * copies the settings into the members, and _instance then loads the tables once the store can
 * already be reached. Texts are not prepared at load: the first lookup copies the language tables
 * into a map, one column per language, with backslash escapes resolved, and later lookups read
 * that map. The system language is worked out anew at each call from the device and the
 * distribution channel, apart from m_language, which picks the text column.
 */
#include "core/game_data.h"

#include <algorithm>
#include <cstdint>

#include "core/config_source.h"
#include "core/game_settings.h"
#include "engine/device/device.h"
#include "engine/files/asset_bundle.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/run_local.h"
#include "engine/text/utf8.h"

namespace {

bool is_simplified(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::ChineseSimplified ||
           language == engine::SystemLanguage::Chinese;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits of a "\uXXXX" escape at `at`, or -1.
int read_u_escape(const std::string& text, std::size_t at) {
    // The length check comes first, so the six characters of the escape are there to be read.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    int code = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = hex_value(text[i]);
        if (digit < 0) return -1;
        code = code * 16 + digit;
    }
    return code;
}

// Resolves the backslash escapes a text cell may hold: \n, \t, \r, \\ and \uXXXX (surrogate pairs
// joined). Any other backslash stays as written.
std::string unescape_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner and is copied, which also makes i + 1 valid
        // below.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[i + 1];
        if (next == 'n') {
            out += '\n';
            ++i;
            continue;
        }
        if (next == 't') {
            out += '\t';
            ++i;
            continue;
        }
        if (next == 'r') {
            out += '\r';
            ++i;
            continue;
        }
        // Both characters are used up, so an escaped backslash followed by n gives a backslash and
        // an n, not a line feed.
        if (next == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        const int code = read_u_escape(text, i);
        if (code < 0) {
            // Only the backslash is copied; the character after it takes its turn in the loop as
            // plain text.
            out += text[i];
            continue;
        }
        // Five here and one from the loop step pass the six characters. Until then i stands on the
        // last digit, so a second escape would start at i + 1.
        i += 5;
        if (code >= 0xD800 && code <= 0xDBFF) {
            const int low = read_u_escape(text, i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                engine::append_utf8(out, 0x10000 + ((static_cast<char32_t>(code) - 0xD800) << 10) +
                                             (static_cast<char32_t>(low) - 0xDC00));
                i += 6;
                continue;
            }
        }
        engine::append_utf8(out, static_cast<char32_t>(code));  // a lone surrogate becomes U+FFFD
    }
    return out;
}

}  // namespace

engine::SystemLanguage adjust_system_language(engine::Platform platform, engine::SystemLanguage language,
                                              e_distribution_channel channel) {
    using engine::SystemLanguage;
    if (platform == engine::Platform::IPhonePlayer) {
        const bool chinese = language == SystemLanguage::Chinese ||
                             language == SystemLanguage::ChineseSimplified ||
                             language == SystemLanguage::ChineseTraditional;
        if (!chinese) return language;
        return channel == channel_ios_international ? SystemLanguage::ChineseTraditional
                                                    : SystemLanguage::ChineseSimplified;
    }
    // This build gets simplified Chinese even when the system language is not Chinese at all.
    return channel == channel_android_banshu ? SystemLanguage::ChineseSimplified : language;
}

e_language text_language_for(engine::SystemLanguage language) {
    if (is_simplified(language)) return e_language::Simplified;
    if (language == engine::SystemLanguage::ChineseTraditional) return e_language::Tranditional;
    return e_language::English;
}

game_data::game_data() {
    apply_settings();
}

game_data::~game_data() = default;

game_data& game_data::_instance() {
    static engine::RunLocal<game_data> store;
    if (game_data* d = store.get_if()) return *d;
    // Stored before loading, so lookups made while loading reach this same store.
    game_data& d = store.get();
    // Runs only on the call that created the store; the constructor has applied the settings by
    // then.
    d.load_txt();
    return d;
}

int game_data::get_low_ver() const {
    return engine::prefs().get_int("low_ver", 0);
}

void game_data::save_low_ver(int ver) {
    engine::prefs().set_int("low_ver", ver);
    engine::prefs().save();
}

void game_data::apply_settings() {
    const game_settings settings = game_settings::load();
    m_distribution_channel = static_cast<e_distribution_channel>(settings.distribution_channel);
    m_server_save_url = settings.account_url("/save");
    m_server_load_url = settings.account_url("/load");
    m_server_new_url = settings.account_url("/regsiter");
    m_server_code_url = settings.account_url("/code");
    m_sign_url = settings.account_url("/sign");
    m_order_url = settings.account_url("/order");
    m_pay_url = settings.account_url("/pay");
    m_sign_public_key = settings.order_signing_public_key;
    m_promo_hosts.clear();
    // The end of the list stands in for a missing comma, so the last name is taken too and the
    // next start lies past the size, which ends the loop. "one,,two" gives "one" (0 to 3), skips
    // the empty piece at 4 and gives "two" (5 to 8). Blanks around a name are kept.
    for (std::size_t from = 0; from <= settings.promo_link_hosts.size();) {
        const std::size_t comma =
            std::min(settings.promo_link_hosts.find(',', from), settings.promo_link_hosts.size());
        if (comma > from) m_promo_hosts.push_back(settings.promo_link_hosts.substr(from, comma - from));
        from = comma + 1;
    }
    m_analytics_key_taptap = settings.analytics_key_taptap;
    m_analytics_key = settings.analytics_key;
    m_appsflyer_dev_key = settings.attribution_dev_key;
    m_rating_url = settings.store_page_url;
    m_package_id = settings.package_id;
    m_rating_url_taptap = settings.store_page_url_taptap;
    m_KeyCodeUrl = settings.gift_code_url();
    m_reg_url = settings.registration_url();
    m_sdn_url = settings.download_folder_url;
    m_oss_url = settings.content_folder();
    m_AttentionURL = settings.attention_url;
    m_photo_folder = settings.photo_folder;
}

engine::SystemLanguage game_data::GetSystemLanguage() const {
    const engine::Device& device = engine::device();
    return adjust_system_language(device.platform(), device.language(), m_distribution_channel);
}

// True for every language but simplified Chinese, so traditional Chinese counts as well.
bool game_data::isEng() const {
    return !is_simplified(GetSystemLanguage());
}

std::string game_data::getVersionHead() const {
    return is_simplified(GetSystemLanguage()) ? "version_cn" : "version_eng";
}

void game_data::fill_text_map(std::map<std::string, std::string>& map,
                              std::initializer_list<const dbc*> tables) const {
    // Simplified Chinese is column 2, English 3 and traditional Chinese 4; the key stands in
    // column 1.
    const int text_column = 2 + static_cast<int>(m_language);
    for (const dbc* table : tables) {
        for (int row = 0; row < table->get_y(); ++row) {
            std::string key = table->get(1, row);
            if (map.contains(key)) continue;  // the first table and row holding a key win
            map.emplace(std::move(key), unescape_text(table->get(text_column, row)));
        }
    }
}

std::optional<std::string> game_data::get_t_language(const std::string& id) {
    // The texts are those of m_language at the first lookup; changing it later does not refill a
    // map that has entries. While the tables are still empty the map stays empty too, so the next
    // lookup tries again.
    if (m_languages_s.empty()) {
        // The order matters for a key held by several tables: the interface table wins over items,
        // and items over memory.
        fill_text_map(m_languages_s, {&m_dbc_language_ui, &m_dbc_language_item, &m_dbc_language_memory});
    }
    const auto found = m_languages_s.find(id);
    if (found == m_languages_s.end()) return std::nullopt;
    return found->second;
}

std::string language_text(const std::string& key) {
    game_data& data = game_data::_instance();
    if (auto text = data.get_t_language(key)) return std::move(*text);
    // insert reports true only for a key not yet in the set, which keeps a text asked for again
    // and again from flooding the log.
    if (data.m_missing_texts.insert(key).second)
        engine::log_warningf("language: no text for the key \"{}\"", key);
    return {};
}

std::optional<std::string> game_data::get_explain_language(const std::string& id) {
    // Explanations have their own map, so a key may stand in both the explanation table and the
    // other language tables with different texts.
    if (m_languages_explain.empty()) fill_text_map(m_languages_explain, {&m_dbc_language_explain});
    const auto found = m_languages_explain.find(id);
    if (found == m_languages_explain.end()) return std::nullopt;
    return found->second;
}

void game_data::addEditRoles(int id, const std::string& name) {
    m_dicEditRoles.try_emplace(id, name);
}

void game_data::addEditRoles_varra(int id, const std::string& name) {
    m_dicEditRoles_varra.try_emplace(id, name);
}

// The slot map holds a text key, not the text, so the name is looked up at each call. Nothing
// comes back either for an unregistered slot or for a key without text, and unlike language_text
// this logs neither.
std::optional<std::string> game_data::getEditRolesNameByID(int id) {
    const auto found = m_dicEditRoles.find(id);
    if (found == m_dicEditRoles.end()) return std::nullopt;
    return get_t_language(found->second);
}

// Works like getEditRolesNameByID on a map of its own, so one id can name different slots for the
// two heroines.
std::optional<std::string> game_data::getEditRolesNameByID_varra(int id) {
    const auto found = m_dicEditRoles_varra.find(id);
    if (found == m_dicEditRoles_varra.end()) return std::nullopt;
    return get_t_language(found->second);
}
