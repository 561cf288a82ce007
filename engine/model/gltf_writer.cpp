/*
 * Grows a JSON document and one byte buffer side by side, then frames both as a .glb. Each typed
 * helper copies its data to the end of the buffer through add_view, appends an accessor or image
 * that names the new view, and returns that entry's index for the caller's own JSON to refer to.
 * glb() works on copies of the document and the buffer, so it can be called between additions and
 * leaves both as they were.
 */
#include "engine/model/gltf_writer.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {

constexpr std::uint32_t kFloat = 5126, kUnsignedShort = 5123, kUnsignedInt = 5125;

int components(std::string_view type) {
    if (type == "SCALAR") return 1;
    if (type == "VEC2") return 2;
    if (type == "VEC3") return 3;
    if (type == "VEC4") return 4;
    return 16;  // MAT4
}

// Shifting writes the lowest byte first whatever the machine's own byte order, as the container
// demands: 2 becomes 02 00 00 00.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

template <class T>
std::span<const std::uint8_t> bytes_of(std::span<const T> values) {
    return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()};
}

}  // namespace

GltfWriter::GltfWriter() {
    doc = {{"asset", {{"version", "2.0"}, {"generator", "roomlife"}}}};
}

int GltfWriter::add(const char* array, nlohmann::json item) {
    auto& list = doc[array];
    // Indexing an absent key creates it as null, which becomes an array here; a value of another
    // kind under that name is replaced.
    if (!list.is_array()) list = nlohmann::json::array();
    list.push_back(std::move(item));
    return int(list.size() - 1);
}

int GltfWriter::add_view(std::span<const std::uint8_t> bytes) {
    while (m_buffer.size() % 4 != 0) m_buffer.push_back(0);
    // Taken after the padding: with 5 bytes stored, three zeros go in and this view starts at 8.
    // Its byteLength leaves the padding out.
    const std::size_t offset = m_buffer.size();
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    return add("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
}

int GltfWriter::add_floats(std::span<const float> values, const char* type, bool bounds) {
    const int n = components(type);
    nlohmann::json accessor = {{"bufferView", add_view(bytes_of(values))},
                               {"componentType", kFloat},
                               {"count", values.size() / std::size_t(n)},
                               {"type", type}};
    // With no values the limits would stay at their starting extremes, so none are written.
    if (bounds && !values.empty()) {
        std::vector<float> lo(std::size_t(n), std::numeric_limits<float>::max()),
            hi(std::size_t(n), std::numeric_limits<float>::lowest());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The remainder picks the component: for VEC3, value 7 is the y of the third element.
            lo[i % std::size_t(n)] = std::min(lo[i % std::size_t(n)], values[i]);
            hi[i % std::size_t(n)] = std::max(hi[i % std::size_t(n)], values[i]);
        }
        accessor["min"] = lo;
        accessor["max"] = hi;
    }
    return add("accessors", std::move(accessor));
}

int GltfWriter::add_indices(std::span<const std::uint32_t> indices) {
    return add("accessors", {{"bufferView", add_view(bytes_of(indices))},
                             {"componentType", kUnsignedInt},
                             {"count", indices.size()},
                             {"type", "SCALAR"}});
}

int GltfWriter::add_joints(std::span<const std::uint16_t> joints) {
    return add("accessors", {{"bufferView", add_view(bytes_of(joints))},
                             {"componentType", kUnsignedShort},
                             {"count", joints.size() / 4},
                             {"type", "VEC4"}});
}

int GltfWriter::add_png(std::span<const std::uint8_t> png) {
    return add("images", {{"bufferView", add_view(png)}, {"mimeType", "image/png"}});
}

std::vector<std::uint8_t> GltfWriter::glb() const {
    nlohmann::json d = doc;
    std::vector<std::uint8_t> bin = m_buffer;
    while (bin.size() % 4 != 0) bin.push_back(0);
    // A "buffers" entry the caller wrote is kept as it stands, whatever length it gives.
    if (!bin.empty() && !d.contains("buffers"))
        d["buffers"] = nlohmann::json::array({{{"byteLength", bin.size()}}});
    std::string json = d.dump();
    while (json.size() % 4 != 0) json.push_back(' ');
    std::vector<std::uint8_t> out;
    // The header takes 12 bytes and each chunk's length and type 8: 40 bytes of JSON and 16 of
    // data give 12 + 8 + 40 + 8 + 16 = 84.
    const std::size_t total = 12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size());
    put_u32(out, 0x46546C67);  // "glTF"
    put_u32(out, 2);
    put_u32(out, std::uint32_t(total));
    put_u32(out, std::uint32_t(json.size()));
    put_u32(out, 0x4E4F534A);  // "JSON"
    out.insert(out.end(), json.begin(), json.end());
    if (!bin.empty()) {
        put_u32(out, std::uint32_t(bin.size()));
        put_u32(out, 0x004E4942);  // "BIN"
        out.insert(out.end(), bin.begin(), bin.end());
    }
    return out;
}

}  // namespace engine
