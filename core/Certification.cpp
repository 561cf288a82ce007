#include "core/Certification.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "engine/log.h"

namespace {

// One compiled pattern, made on first use and kept for the run.
class Pattern {
  public:
    explicit Pattern(const char* source) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        // UTF: names are matched by character, and invalid UTF-8 does not match. DOLLAR_ENDONLY: "$" is
        // the end of the text, not also the place before a final line feed.
        m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source), PCRE2_ZERO_TERMINATED,
                                   PCRE2_UTF | PCRE2_DOLLAR_ENDONLY, &error, &offset, nullptr));
        if (!m_code) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, sizeof message);
            engine::log_errorf("Certification: pattern does not compile at {}: {}", offset,
                               reinterpret_cast<const char*>(message));
        }
    }

    [[nodiscard]] bool matches(std::string_view text) const {
        if (!m_code || text.empty()) return false;
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
            pcre2_match_data_create_from_pattern(m_code.get(), nullptr), &pcre2_match_data_free);
        if (!data) return false;
        return pcre2_match(m_code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                           data.get(), nullptr) >= 0;
    }

  private:
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> m_code{nullptr, &pcre2_code_free};
};

}  // namespace

bool Certification::CheckRealName(std::string_view name) {
    // The letters, the dot and the middle dot; a "+" or "?" in a name is no separator.
    static const Pattern pattern("^(([a-zA-Z.\\x{00b7}]{2,30}$)|([\\x{4e00}-\\x{9fa5}\\x{00b7}]{2,30}$))");
    return pattern.matches(name);
}

bool Certification::CheckIDCard(std::string_view number) {
    static const Pattern pattern(
        "(^[1-9]\\d{5}(18|19|([23]\\d))\\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\\d{3}[0-9Xx]$)|"
        "(^[1-9]\\d{5}\\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\\d{2}[0-9Xx]$)");
    return pattern.matches(number);
}

bool Certification::CheckPassWord(std::string_view password) {
    static const Pattern pattern("^([a-zA-Z0-9]|[._@*~!,]){8,18}$");
    return pattern.matches(password);
}
