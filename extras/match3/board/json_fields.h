#pragma once
// Reading the kit's JSON files: members of a known kind within a range, every fault written down
// with the member's name, so a broken file is refused as a whole with a clear reason.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace match3::detail {

// Parsed JSON, or nothing when the text is not JSON or nests deeper than these files ever do.
[[nodiscard]] std::optional<nlohmann::json> parse_json(std::string_view text, std::string& error);

// The faults, one per line.
[[nodiscard]] std::string join_faults(const std::vector<std::string>& faults);

class Fields {
  public:
    Fields(const nlohmann::json& object, std::string where, std::vector<std::string>& faults);

    // A whole number in [min, max]; `fallback` when absent (nothing: the member is required).
    int integer(const char* key, int min, int max, std::optional<int> fallback = std::nullopt);
    std::string text(const char* key, std::optional<std::string> fallback = std::nullopt);
    // A list of whole numbers, each in [min, max], of exactly `size` entries (0: any size up to 64).
    std::vector<int> integers(const char* key, int min, int max, std::size_t size = 0);
    // A member that must be a list or an object of this kind; null when absent or of the wrong kind.
    const nlohmann::json* list(const char* key, bool required);
    const nlohmann::json* object(const char* key);
    void fault(std::string what);
    [[nodiscard]] const std::string& where() const { return m_where; }

  private:
    const nlohmann::json* member(const char* key, bool required);

    const nlohmann::json& m_object;
    std::string m_where;
    std::vector<std::string>& m_faults;
};

}  // namespace match3::detail
