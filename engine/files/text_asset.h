#pragma once
// A text asset: a file's bytes, kept exactly as stored (tables, scripts, JSON, binary data).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/asset_loader.h"

namespace engine {

class TextAsset {
  public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    // The file name without its ending ("t_item").
    [[nodiscard]] const std::string& name() const noexcept { return m_name; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept { return m_bytes; }
    // The same bytes seen as text; no decoding, no byte-order mark removed.
    [[nodiscard]] std::string_view text() const noexcept {
        return {reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size()};
    }

    // Endings .txt .xml .bytes .json .csv, tried in that order.
    static const AssetLoader<TextAsset>& asset_loader();

  private:
    std::string m_name;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace engine
