#pragma once
// Named layers. Every object sits on a layer numbered 0..31; cameras draw and ray casts test layers
// by mask (a bit per layer). The numbers are what objects keep; names are a settings file of the
// built-in resources, "config/layers.json":
//
//   {"layers": {"8": "terrain", "9": "cloth"}}
//
// The engine's own names are fixed: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI". The file names any other layer; a bad entry is logged and left out, the rest is kept.
// The file is read at the first lookup of a run (a new run reads it again).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int layer_count = 32;
inline constexpr int ignore_raycast_layer = 2;
inline constexpr int ui_layer = 5;
// What ray casts test when no mask is given: every layer but "Ignore Raycast".
inline constexpr int default_raycast_layers = ~(1 << ignore_raycast_layer);
inline constexpr int all_layers = -1;

class LayerNames {
  public:
    // Only the engine's own names.
    LayerNames();
    // Reads a settings document over the engine's names; faults are logged naming `where`.
    static LayerNames parse(std::span<const std::uint8_t> bytes, std::string_view where);

    // -1 when no layer has the name (names compare exactly).
    [[nodiscard]] int layer(std::string_view name) const;
    // "" for an unnamed layer or a number outside 0..31.
    [[nodiscard]] const std::string& name(int layer) const;

  private:
    std::array<std::string, layer_count> m_names;
};

// This run's names (read from the settings file on first use).
[[nodiscard]] const LayerNames& layer_names();
// Replaces this run's names (tests, tools).
void set_layer_names(LayerNames names);

[[nodiscard]] inline int name_to_layer(std::string_view name) {
    return layer_names().layer(name);
}
[[nodiscard]] inline const std::string& layer_to_name(int layer) {
    return layer_names().name(layer);
}
// The mask of the named layers; a name no layer has is logged and adds nothing.
[[nodiscard]] int layer_mask(std::initializer_list<std::string_view> names);

}  // namespace engine
