/*
 * Translates between layer numbers and names. A LayerNames begins with the engine's own names, and
 * parse adds those of a settings document, leaving out entries it has to log. The names of the
 * current run are kept in g_names, with read_settings as the function that loads them; lookups go
 * there, and set_layer_names replaces the whole set. layer_mask builds on the lookup by name to
 * combine several layers into one int.
 */
#include "engine/scene/layers.h"

#include <charconv>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/files/folders.h"
#include "engine/log.h"
#include "engine/scene/run_local.h"

namespace engine {

namespace {

constexpr std::pair<int, const char*> kBuiltIn[] = {{0, "Default"},
                                                    {1, "TransparentFX"},
                                                    {ignore_raycast_layer, "Ignore Raycast"},
                                                    {4, "Water"},
                                                    {ui_layer, "UI"}};

bool is_built_in(int layer) {
    for (const auto& [number, name] : kBuiltIn) {
        if (number == layer) return true;
    }
    return false;
}

// The whole text must be the number. from_chars stops at the first character that does not fit, so
// "8x" fails because the end is not reached, and an empty text is an error. "-1" and "32" are read
// but fall outside the range.
std::optional<int> layer_number(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= layer_count)
        return std::nullopt;
    return value;
}

}  // namespace

LayerNames::LayerNames() {
    for (const auto& [number, name] : kBuiltIn) m_names[std::size_t(number)] = name;
}

LayerNames LayerNames::parse(std::span<const std::uint8_t> bytes, std::string_view where) {
    LayerNames out;
    // In file order, so the first of two layers claiming a name keeps it.
    const auto doc = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // The last argument of the parse call turns exceptions off, so a syntax error arrives as a
    // discarded value.
    if (doc.is_discarded() || !doc.is_object()) {
        log_errorf("{}: not a JSON object; only the engine's layer names are known", where);
        return out;
    }
    const auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_object()) {
        log_errorf("{}: no \"layers\" object; only the engine's layer names are known", where);
        return out;
    }
    for (auto it = layers->begin(); it != layers->end(); ++it) {
        const std::optional<int> number = layer_number(it.key());
        if (!number) {
            log_errorf("{}: \"{}\" is not a layer number from 0 to 31", where, it.key());
            continue;
        }
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            log_errorf("{}: the name of layer {} must be a non-empty text", where, *number);
            continue;
        }
        const std::string& name = it->get_ref<const std::string&>();
        // An entry for a fixed layer is logged and skipped even when it repeats the engine's own
        // name, such as "5": "UI".
        if (is_built_in(*number)) {
            log_errorf("{}: layer {} is the engine's \"{}\" and keeps that name", where, *number,
                       out.name(*number));
            continue;
        }
        // Searches the engine's names and those accepted so far. With "8": "terrain" followed by
        // "9": "terrain", layer 8 keeps the name and 9 stays unnamed; "8": "Water" is refused
        // because of layer 4.
        if (const int other = out.layer(name); other >= 0) {
            log_errorf("{}: layer {} cannot be \"{}\" too, layer {} has that name", where, *number, name,
                       other);
            continue;
        }
        out.m_names[std::size_t(*number)] = name;
    }
    return out;
}

int LayerNames::layer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them, which is layer 3 when only the engine's names are set.
    if (name.empty()) return -1;
    for (int i = 0; i < layer_count; ++i) {
        if (m_names[std::size_t(i)] == name) return i;
    }
    return -1;
}

const std::string& LayerNames::name(int layer) const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return layer >= 0 && layer < layer_count ? m_names[std::size_t(layer)] : none;
}

namespace {
// The settings file is read when a run first needs its names.
void read_settings(LayerNames& names) {
    const auto path = folders().resources / "config" / "layers.json";
    // The file is optional: when it is missing, names stays as it was passed in and nothing is
    // logged here.
    if (!std::filesystem::exists(path)) return;
    if (const auto bytes = read_file_bytes(path)) names = LayerNames::parse(*bytes, path.string());
}
RunLocal<LayerNames> g_names(RunOrder::layers, &read_settings);
}  // namespace

const LayerNames& layer_names() {
    return g_names.get();
}

void set_layer_names(LayerNames names) {
    g_names.get() = std::move(names);
}

// For "Water" and "UI" the result is 1 << 4 | 1 << 5, which is 48. A repeated name changes
// nothing, and an empty list gives 0. Layer 31 sets the sign bit, so a mask can be negative: test
// a bit by comparing with 0 for inequality, not with "greater than".
int layer_mask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = name_to_layer(name);
        if (layer < 0)
            log_warningf("layer_mask: no layer is named \"{}\"", name);
        else
            mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
