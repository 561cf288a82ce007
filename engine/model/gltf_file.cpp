/*
 * Reads a glTF document, given as plain JSON text or in a binary container, and refuses it with a
 * message if its structure does not hold together. read unpacks the container, parses the text
 * into m_doc, then runs load_buffers and check, which stop at the first fault. The order matters:
 * later stages index the document without testing because earlier ones proved those indices, down
 * to check_indices, which already decodes data through numbers. After a successful read,
 * scene_roots and numbers lean on the same proofs.
 */
#include "engine/model/gltf_file.h"

#include <cstring>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/files/folders.h"
#include "engine/files/json_depth.h"

namespace engine {

namespace {

using nlohmann::json;

// Words of the binary container, compared with what u32 builds: the magic at offset 0, and a
// chunk's kind four bytes into that chunk's header.
constexpr std::uint32_t kMagic = 0x46546C67, kJsonChunk = 0x4E4F534A, kBinChunk = 0x004E4942;
constexpr int kMaxJsonDepth = 64;
// Besides limiting memory, this keeps the length of a Base64 text, a third longer than its bytes,
// within the int that EVP_DecodeBlock takes.
constexpr std::size_t kMaxBufferBytes = std::size_t(1) << 30;

// Builds the word low byte first, whatever the host's byte order or the alignment of the data. The
// span is not bounds-checked, so callers must know that at + 4 bytes exist.
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// An index into the named array of the document, or -1.
int index_in(const json& v, std::size_t size) {
    // Null is not an integer either, so callers can pass value(key, json()) and get -1 for a
    // missing key. With size 3, the values 0 to 2 pass while 3, -1 and 1.0 give -1.
    if (!v.is_number_integer()) return -1;
    const auto i = v.get<std::int64_t>();
    return i >= 0 && std::uint64_t(i) < size ? int(i) : -1;
}

// A glTF component type from JSON, or 0 for anything that is not one (a huge or fractional number
// must not reach an int conversion).
int component_type(const json& v) {
    // The range test runs on 64 bits, before the narrowing. 5124 passes here, but component_size
    // gives 0 for it, so it is refused all the same.
    if (!v.is_number_integer()) return 0;
    const auto t = v.get<std::int64_t>();
    return t >= 5120 && t <= 5126 ? int(t) : 0;
}

std::size_t component_size(int type) {
    switch (type) {
        case 5120:
        case 5121:
            return 1;  // byte, unsigned byte
        case 5122:
        case 5123:
            return 2;  // short, unsigned short
        case 5125:
        case 5126:
            return 4;  // unsigned int, float
        default:
            return 0;
    }
}

// Components in one element; times component_size this is the element's packed size, so a VEC3 of
// floats takes 3 * 4 = 12 bytes. A value that is not text equals none of the names and gives 0, as
// an unknown name does.
std::size_t component_count(const json& type) {
    static const std::pair<const char*, std::size_t> kinds[] = {
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT2", 4}, {"MAT3", 9}, {"MAT4", 16}};
    for (const auto& [name, n] : kinds) {
        if (type == name) return n;
    }
    return 0;
}

// Keeps an absent key apart from a bad one: absent gives the fallback, while a negative,
// fractional or non-numeric value gives nullopt. Callers pass UINT64_MAX as the fallback for a
// required key, so that its absence fails their upper limit.
std::optional<std::uint64_t> unsigned_or(const json& object, const char* key, std::uint64_t fallback) {
    if (!object.contains(key)) return fallback;
    const json& v = object[key];
    if (!v.is_number_unsigned()) return std::nullopt;
    return v.get<std::uint64_t>();
}

// The bytes of a "data:...;base64," address.
std::optional<std::vector<std::uint8_t>> data_uri_bytes(const std::string& uri) {
    const auto comma = uri.find(',');
    // The seven characters before the comma must be the marker; the test on comma keeps the
    // subtraction from wrapping.
    if (comma == std::string::npos || comma < 7 || uri.compare(comma - 7, 7, ";base64") != 0)
        return std::nullopt;
    const std::string_view text(uri.data() + comma + 1, uri.size() - comma - 1);
    // Base64 comes in groups of four characters for three bytes. Both tests come before the
    // allocation and before the length is narrowed to int.
    if (text.size() % 4 != 0 || text.size() / 4 * 3 > kMaxBufferBytes) return std::nullopt;
    std::size_t pad = 0;
    while (pad < text.size() && pad < 2 && text[text.size() - 1 - pad] == '=') ++pad;
    // EVP_DecodeBlock writes three bytes for every group and counts padding as zero bytes, so the
    // buffer needs the full size first and loses the padding afterwards. Eight characters ending
    // in one '=' decode to 6 bytes, of which 5 are kept.
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    if (EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), int(text.size())) <
        0)
        return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

// A relative address of a file beside the model, with its %-escapes decoded.
std::string unescaped(const std::string& uri) {
    std::string out;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        // Only a '%' with two hex digits after it is an escape, so "a%20b" becomes "a b" while
        // "50%" stays as it is. The casts matter because isxdigit is undefined for negative char
        // values.
        if (uri[i] == '%' && i + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
            out += char(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += uri[i];
        }
    }
    return out;
}

}  // namespace

// A missing key and a value that is not an array both read as an empty list, so callers can loop
// and take sizes without testing. The shared static gives that case a reference that outlives the
// call.
const json& GltfFile::list(const char* name) const {
    static const json empty = json::array();
    const auto it = m_doc.find(name);
    return it != m_doc.end() && it->is_array() ? *it : empty;
}

std::vector<int> GltfFile::scene_roots() const {
    const json& scenes = list("scenes");
    std::vector<int> roots;
    if (scenes.empty()) return roots;
    // An absent or unusable "scene" falls back to scene 0: index_in gives -1 and max lifts it to
    // 0. The list is known not to be empty here.
    const int scene = std::max(0, index_in(m_doc.value("scene", json(0)), scenes.size()));
    const json& chosen = scenes[std::size_t(scene)];
    if (!chosen.is_object() || !chosen.value("nodes", json()).is_array()) return roots;
    for (const json& n : chosen["nodes"]) roots.push_back(n.get<int>());  // checked: indices of roots
    return roots;
}

std::optional<GltfFile> GltfFile::read(std::span<const std::uint8_t> bytes,
                                       const std::filesystem::path& folder, std::string& error) {
    GltfFile file;
    std::span<const std::uint8_t> text = bytes;
    // Data without the magic, or too short to hold it, is taken as plain JSON text.
    if (bytes.size() >= 4 && u32(bytes, 0) == kMagic) {
        file.m_binary = true;
        // 20 bytes are the 12-byte header and the first chunk's 8-byte header, which is as far as
        // the u32 calls below read. The comma expression sets the message first and then returns
        // nullopt, a form used throughout.
        if (bytes.size() < 20) return error = "the container is truncated", std::nullopt;
        if (u32(bytes, 4) != 2) return error = "the container is not glTF 2", std::nullopt;
        const std::size_t length = u32(bytes, 8);
        // The header's length covers the header and a JSON chunk's header at least.
        if (length > bytes.size() || length < 20) return error = "the container is truncated", std::nullopt;
        const std::size_t json_length = u32(bytes, 12);
        // Subtracting from length, known to be at least 20, cannot wrap. With length 100 the JSON
        // may take up to 80 bytes.
        if (u32(bytes, 16) != kJsonChunk || json_length > length - 20)
            return error = "the JSON chunk is missing or truncated", std::nullopt;
        text = bytes.subspan(20, json_length);
        const std::size_t next = 20 + json_length;
        // With fewer than 8 bytes left there is no room for another chunk header, and the file
        // counts as having no binary chunk. A second chunk of another kind is passed over.
        if (next + 8 <= length) {
            const std::size_t bin_length = u32(bytes, next);
            if (u32(bytes, next + 4) == kBinChunk) {
                // The test above proved next + 8 <= length, so this difference cannot wrap, and it
                // bounds the copy below.
                if (bin_length > length - next - 8)
                    return error = "the binary chunk is truncated", std::nullopt;
                file.m_bin.assign(bytes.begin() + std::ptrdiff_t(next + 8),
                                  bytes.begin() + std::ptrdiff_t(next + 8 + bin_length));
            }
        }
    }
    // Must come before the parse, so that overly deep text is turned away before a document is
    // built from it.
    if (json_nests_deeper_than(text, kMaxJsonDepth))
        return error = fmt::format("its JSON nests deeper than {} levels", kMaxJsonDepth), std::nullopt;
    // The last argument turns exceptions off: bad text gives a discarded value, which is not an
    // object and fails the next test.
    file.m_doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (!file.m_doc.is_object()) return error = "it is not JSON", std::nullopt;
    // A missing key gives null here, so absence and a wrong kind end in the same message. Version
    // "2.0" passes and "1.0" does not.
    const json asset = file.m_doc.value("asset", json());
    if (!asset.is_object() || !asset.value("version", json()).is_string() ||
        !asset["version"].get<std::string>().starts_with("2")) {
        return error = "it is not glTF 2.0 (no asset version 2)", std::nullopt;
    }
    // Values of the wrong JSON kind where a number or text belongs end the check as malformed.
    try {
        // Buffers go first, because check_accessors measures views against m_buffers and the byte
        // lengths that load_buffers has validated.
        if (!file.load_buffers(folder, error) || !file.check(error)) return std::nullopt;
    } catch (const json::exception& e) {
        error = std::string("its JSON has a value of the wrong kind (") + e.what() + ")";
        return std::nullopt;
    }
    return file;
}

// Fills m_buffers with one entry per "buffers" element, in the same order, so a view's buffer
// index works for both. Any buffer that cannot be filled ends the load, which is what keeps the
// two in step.
bool GltfFile::load_buffers(const std::filesystem::path& folder, std::string& error) {
    const json& buffers = list("buffers");
    for (std::size_t i = 0; i < buffers.size(); ++i) {
        const json& b = buffers[i];
        const auto length = b.is_object() ? unsigned_or(b, "byteLength", UINT64_MAX) : std::nullopt;
        if (!length || *length > kMaxBufferBytes)
            return error = fmt::format("buffer {} has no byte length or a huge one", i), false;
        std::optional<std::size_t> have;
        std::vector<std::uint8_t> data;
        if (!b.contains("uri")) {
            // Only the first buffer of a binary container may leave out its address and take the
            // binary chunk. In other cases have stays empty and the length test below refuses the
            // buffer.
            if (i == 0 && m_binary) {
                have = m_bin.size();
                data = m_bin;
            }
        } else if (!b["uri"].is_string()) {
            return error = fmt::format("buffer {} has an address that is not text", i), false;
        } else if (const std::string uri = b["uri"].get<std::string>(); uri.starts_with("data:")) {
            auto bytes = data_uri_bytes(uri);
            if (!bytes)
                return error = fmt::format("buffer {} has a \"data:\" address that is not Base64", i), false;
            have = bytes->size();
            data = std::move(*bytes);
        } else {
            // Escapes are decoded before the folder test, so that an escaped "../" is judged as
            // the path it stands for. Without a folder, no outside file is accepted.
            const auto path = folder.empty() ? std::nullopt : resolve_inside(folder, unescaped(uri));
            auto bytes = path ? read_file_bytes(*path) : std::nullopt;
            if (!bytes)
                return error = fmt::format(
                           "buffer {} names a file that is not beside the model or cannot be read", i),
                       false;
            have = bytes->size();
            data = std::move(*bytes);
        }
        if (!have || *have < *length)
            return error = fmt::format("buffer {} holds fewer bytes than it says", i), false;
        // Surplus bytes are allowed but dropped: a chunk padded to 12 bytes for a byteLength of 10
        // leaves 10. Views are then bounded by the declared length and the real one alike.
        data.resize(std::min<std::size_t>(data.size(), *length));
        m_buffers.push_back(std::move(data));
    }
    for (std::size_t i = 0; i < list("images").size(); ++i) {
        const json& image = list("images")[i];
        const std::string uri = image.is_object() ? image.value("uri", std::string()) : std::string();
        // Embedded images name no file. For the others only the location is tested; the picture
        // itself is not read here.
        if (uri.empty() || uri.starts_with("data:")) continue;
        if (folder.empty() || !resolve_inside(folder, unescaped(uri)))
            return error = fmt::format("image {} is not beside the model", i), false;
    }
    return true;
}

// Proves the references between meshes, skins, nodes and animations, then hands over to the node
// and accessor checks. Those index what is tested here, such as a mesh's "primitives", without
// asking again.
bool GltfFile::check(std::string& error) {
    const std::size_t meshes = list("meshes").size(), skins = list("skins").size(),
                      nodes = list("nodes").size();
    if (nodes > max_nodes)
        return error = fmt::format("it has {} nodes (at most {})", nodes, max_nodes), false;
    for (std::size_t i = 0; i < list("meshes").size(); ++i) {
        const json& m = list("meshes")[i];
        const json primitives = m.is_object() ? m.value("primitives", json()) : json();
        if (!primitives.is_array() || primitives.empty())
            return error = fmt::format("mesh {} has no primitives", i), false;
        for (const json& p : primitives) {
            if (!p.is_object() || !p.value("attributes", json()).is_object())
                return error = fmt::format("mesh {} has a primitive without attributes", i), false;
            // The material is optional, but once named it must exist; the same rule holds for a
            // skin's skeleton and a node's mesh and skin.
            if (p.contains("material") && index_in(p["material"], list("materials").size()) < 0) {
                return error = fmt::format("mesh {} names a material that is not there", i), false;
            }
        }
    }
    for (std::size_t i = 0; i < skins; ++i) {
        const json& s = list("skins")[i];
        const json joints = s.is_object() ? s.value("joints", json()) : json();
        if (!joints.is_array() || joints.empty())
            return error = fmt::format("skin {} has no joints", i), false;
        // The size limit comes before the loop, so an oversized joint list is not walked.
        if (joints.size() > std::size_t(max_joints))
            return error = fmt::format("skin {} has {} joints (at most {})", i, joints.size(), max_joints),
                   false;
        for (const json& j : joints) {
            if (index_in(j, nodes) < 0)
                return error = fmt::format("skin {} names a joint that is not a node", i), false;
        }
        if (s.contains("skeleton") && index_in(s["skeleton"], nodes) < 0)
            return error = fmt::format("skin {} names a skeleton that is not a node", i), false;
        // Tests whichever value skin_root_bone prefers, which may come from the extras and so
        // escape the skeleton test above.
        if (const json* root = skin_root_bone(s); root && index_in(*root, nodes) < 0)
            return error = fmt::format("skin {} names a root bone that is not a node", i), false;
        // glTF lets them default to identity, but assimp 5.2 reads a skin without them through a null
        // pointer; modelling tools write them.
        if (!s.contains("inverseBindMatrices"))
            return error = fmt::format("skin {} has no inverse bind matrices", i), false;
    }
    for (std::size_t i = 0; i < nodes; ++i) {
        const json& n = list("nodes")[i];
        if (!n.is_object()) return error = fmt::format("node {} is not an object", i), false;
        if (n.contains("mesh") && index_in(n["mesh"], meshes) < 0)
            return error = fmt::format("node {} names a mesh that is not there", i), false;
        if (n.contains("skin") && index_in(n["skin"], skins) < 0)
            return error = fmt::format("node {} names a skin that is not there", i), false;
    }
    for (std::size_t i = 0; i < list("animations").size(); ++i) {
        const json& a = list("animations")[i];
        const json samplers = a.is_object() ? a.value("samplers", json()) : json();
        const json channels = a.is_object() ? a.value("channels", json()) : json();
        if (!samplers.is_array() || !channels.is_array())
            return error = fmt::format("animation {} has no samplers or channels", i), false;
        for (const json& s : samplers) {
            // A missing input or output turns into null, for which index_in gives -1.
            // check_elements later looks up both by key without asking.
            if (!s.is_object() || index_in(s.value("input", json()), list("accessors").size()) < 0 ||
                index_in(s.value("output", json()), list("accessors").size()) < 0) {
                return error = fmt::format("animation {} has a sampler without its accessors", i), false;
            }
        }
        for (const json& c : channels) {
            const json target = c.is_object() ? c.value("target", json()) : json();
            // A target may leave out its node, but a node it does name must exist. A channel that
            // is not an object makes c.value throw, and read reports that as a value of the wrong
            // kind.
            if (index_in(c.value("sampler", json()), samplers.size()) < 0 || !target.is_object() ||
                (target.contains("node") && index_in(target["node"], nodes) < 0)) {
                return error = fmt::format("animation {} has a channel that names nothing", i), false;
            }
        }
    }
    // check_accessors runs only on a document whose nodes passed.
    return check_nodes(error) && check_accessors(error);
}

// Proves that the nodes form trees of limited depth and that scenes list only their roots. parent
// holds each node's one parent, or -1 for a root.
bool GltfFile::check_nodes(std::string& error) const {
    const json& nodes = list("nodes");
    std::vector<int> parent(nodes.size(), -1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const json& c : nodes[i].value("children", json::array())) {
            const int child = index_in(c, nodes.size());
            if (child < 0) return error = fmt::format("node {} has a child that is not a node", i), false;
            // A child listed twice by the same node is refused too, since its parent is already
            // set the second time.
            if (parent[std::size_t(child)] >= 0 || child == int(i))
                return error = fmt::format("node {} is the child of two nodes or of itself", child), false;
            parent[std::size_t(child)] = int(i);
        }
    }
    // With one parent each, a cycle is a walk up that never ends; the walks also measure the depth.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        int depth = 0;
        for (int at = int(i); parent[std::size_t(at)] >= 0; at = parent[std::size_t(at)]) {
            // A root has depth 0, and the last node of the chain 0, 1, 2 has depth 2. Stopping at
            // the limit also bounds the whole loop to about nodes times max_node_depth steps.
            if (++depth > max_node_depth) {
                return error =
                           fmt::format("node {} lies in a cycle or deeper than {} levels", i, max_node_depth),
                       false;
            }
        }
    }
    const json& scenes = list("scenes");
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        // A scene that is not an object becomes null, which loops zero times. Needs the finished
        // parent table, so it comes after the pass over children.
        for (const json& n : scenes[s].is_object() ? scenes[s].value("nodes", json::array()) : json()) {
            const int root = index_in(n, nodes.size());
            if (root < 0 || parent[std::size_t(root)] >= 0)
                return error = fmt::format("scene {} names a node that is not a root", s), false;
        }
    }
    return true;
}

// Works from the outside in: views inside buffers, accessors inside views, then the accessors that
// primitives and skins name. numbers does its pointer arithmetic on the strength of these results.
bool GltfFile::check_accessors(std::string& error) const {
    const json& views = list("bufferViews");
    for (std::size_t i = 0; i < views.size(); ++i) {
        const json& v = views[i];
        // Each step runs only if the one before succeeded, so a length implies a valid buffer and
        // offset, and testing length alone allows both to be dereferenced.
        const int buffer = v.is_object() ? index_in(v.value("buffer", json()), m_buffers.size()) : -1;
        const auto offset = buffer >= 0 ? unsigned_or(v, "byteOffset", 0) : std::nullopt;
        const auto length = offset ? unsigned_or(v, "byteLength", UINT64_MAX) : std::nullopt;
        const std::size_t have =
            buffer >= 0 ? list("buffers")[std::size_t(buffer)]["byteLength"].get<std::size_t>() : 0;
        // Compares with the room left instead of adding, as offset + length could wrap. In a
        // buffer of 100 bytes, offset 80 leaves 20, so a length of 30 fails.
        if (!length || *offset > have || *length > have - *offset)
            return error = fmt::format("buffer view {} lies outside its buffer", i), false;
        const auto stride = unsigned_or(v, "byteStride", 0);
        // Zero counts as no stride, meaning tightly packed elements; other strides must lie from 4
        // to 252.
        if (!stride || (*stride != 0 && (*stride < 4 || *stride > 252)))
            return error = fmt::format("buffer view {} has a bad stride", i), false;
    }
    const auto fits = [&](const json& view_index, std::uint64_t offset, std::uint64_t count,
                          std::size_t element) {
        const int view = index_in(view_index, views.size());
        if (view < 0) return false;
        const json& v = views[std::size_t(view)];
        // A stride smaller than the element is raised to it. numbers uses the same formula, and
        // the two must agree or its reads could leave the view.
        const std::uint64_t stride = std::max<std::uint64_t>(v.value("byteStride", 0ull), element);
        const std::uint64_t length = v["byteLength"].get<std::uint64_t>();
        // The last element needs only its own bytes, not a whole stride: three 12-byte elements at
        // stride 16 need 2 * 16 + 12 = 44 bytes. offset <= length is tested first so that the
        // subtraction cannot wrap.
        return count == 0 || (offset <= length && (count - 1) * stride + element <= length - offset);
    };
    const json& accessors = list("accessors");
    for (std::size_t i = 0; i < accessors.size(); ++i) {
        const json& a = accessors[i];
        const std::size_t size =
            a.is_object() ? component_size(component_type(a.value("componentType", json()))) : 0;
        const std::size_t n = a.is_object() ? component_count(a.value("type", json())) : 0;
        // An unknown component type or element kind leaves count empty, so it shares the error
        // with a bad count.
        const auto count = size && n ? unsigned_or(a, "count", UINT64_MAX) : std::nullopt;
        if (!count || *count == 0 || *count > max_accessor_count) {
            return error = fmt::format("accessor {} has a bad kind or count (1 to {} elements)", i,
                                       max_accessor_count),
                   false;
        }
        const auto offset = unsigned_or(a, "byteOffset", 0);
        // An accessor without a view is legal and reads as zeros, so only its offset's kind is
        // tested.
        if (!offset || (a.contains("bufferView") && !fits(a["bufferView"], *offset, *count, size * n))) {
            return error = fmt::format("accessor {} reaches outside its buffer view", i), false;
        }
        if (a.contains("sparse")) {
            const json& s = a["sparse"];
            const auto sparse = s.is_object() ? unsigned_or(s, "count", UINT64_MAX) : std::nullopt;
            const json indices = s.is_object() ? s.value("indices", json()) : json();
            const json values = s.is_object() ? s.value("values", json()) : json();
            const std::size_t index_size =
                indices.is_object() ? component_size(component_type(indices.value("componentType", json())))
                                    : 0;
            // The order of the tests matters: both optionals are known to hold a value before fits
            // dereferences them. Sparse values have the accessor's own element size, while indices
            // are single components of their own type.
            if (!sparse || *sparse == 0 || *sparse > *count || !index_size || !values.is_object() ||
                !unsigned_or(indices, "byteOffset", 0) || !unsigned_or(values, "byteOffset", 0) ||
                !fits(indices.value("bufferView", json()), *unsigned_or(indices, "byteOffset", 0), *sparse,
                      index_size) ||
                !fits(values.value("bufferView", json()), *unsigned_or(values, "byteOffset", 0), *sparse,
                      size * n)) {
                return error = fmt::format("accessor {} has sparse data outside its buffer views", i), false;
            }
        }
    }
    // Every accessor a mesh or skin names must be there (assimp takes missing ones for absent data).
    const auto named = [&](const json& v) { return index_in(v, accessors.size()) >= 0; };
    for (const json& m : list("meshes")) {
        for (const json& p : m["primitives"]) {
            const json& attributes = p["attributes"];
            // All of a primitive's attributes must pass before the next loop, which uses their
            // values as indices without testing.
            for (const auto& [_, a] : attributes.items()) {
                if (!named(a)) return error = "a primitive names an accessor that is not there", false;
            }
            // Every attribute has one element per vertex, and bone joints and weights come in pairs
            // (assimp reads a weight set without its joints through a null pointer).
            const json* positions = attributes.contains("POSITION")
                                        ? &accessors[attributes["POSITION"].get<std::size_t>()]
                                        : nullptr;
            for (const auto& [key, a] : attributes.items()) {
                if (positions && accessors[a.get<std::size_t>()]["count"] != (*positions)["count"])
                    return error = fmt::format("a primitive's {} has another count than its positions", key),
                           false;
                for (const auto& [one, other] :
                     {std::pair{"JOINTS_", "WEIGHTS_"}, std::pair{"WEIGHTS_", "JOINTS_"}}) {
                    // The suffix after the underscore must match: "JOINTS_1" needs "WEIGHTS_1",
                    // not "WEIGHTS_0". The pair list is walked in both directions, so either one
                    // alone is refused.
                    if (key.starts_with(one) && !attributes.contains(other + key.substr(std::strlen(one))))
                        return error = fmt::format("a primitive has {} without its {}", key, other), false;
                }
            }
            if (p.contains("indices") && !named(p["indices"]))
                return error = "a primitive names indices that are not there", false;
            for (const json& t : p.value("targets", json::array())) {
                if (!t.is_object()) return error = "a morph target is not an object", false;
                for (const auto& [_, a] : t.items()) {
                    if (!named(a)) return error = "a morph target names an accessor that is not there", false;
                }
            }
        }
    }
    for (const json& s : list("skins")) {
        if (s.contains("inverseBindMatrices") && !named(s["inverseBindMatrices"]))
            return error = "a skin names matrices that are not there", false;
    }
    // check_elements goes first, so the total is known to be within bounds before check_indices
    // expands index data into floats.
    return check_elements(error) && check_indices(error);
}

// What the import reads is the accessors' elements, a mesh's once for each node that shows it and a
// sampler's once for each channel that plays it: a small file naming one big accessor many times must
// not cost what many big ones would.
bool GltfFile::check_elements(std::string& error) const {
    const json& accessors = list("accessors");
    // An index that names nothing counts as 0 elements.
    const auto count = [&](const json& index) -> std::uint64_t {
        const int a = index_in(index, accessors.size());
        return a < 0 ? 0 : accessors[std::size_t(a)]["count"].get<std::uint64_t>();
    };
    // Starts with every accessor once and adds each use on top. One accessor of 1000 elements in a
    // mesh shown by 50 nodes comes to 1000 + 50 * 1000 = 51000.
    std::uint64_t total = 0;
    for (const json& a : accessors) total += a["count"].get<std::uint64_t>();
    // Each mesh is summed once and looked up per node, so that many nodes sharing a mesh do not
    // walk its primitives again.
    std::vector<std::uint64_t> mesh_elements;
    for (const json& m : list("meshes")) {
        std::uint64_t n = 0;
        for (const json& p : m["primitives"]) {
            for (const auto& [_, a] : p["attributes"].items()) n += count(a);
            if (p.contains("indices")) n += count(p["indices"]);
            for (const json& t : p.value("targets", json::array()))
                for (const auto& [_, a] : t.items()) n += count(a);
        }
        mesh_elements.push_back(n);
    }
    for (const json& node : list("nodes")) {
        if (node.contains("mesh")) total += mesh_elements[node["mesh"].get<std::size_t>()];
        // Leaves the loop as soon as the answer is known; the test after both loops reports it.
        if (total > max_elements) break;
    }
    for (const json& a : list("animations")) {
        for (const json& c : a["channels"]) {
            const json& s = a["samplers"][c["sampler"].get<std::size_t>()];
            // A sampler is counted for each channel that names it, so ten channels on one sampler
            // add its input and output ten times.
            total += count(s["input"]) + count(s["output"]);
        }
        if (total > max_elements) break;
    }
    if (total > max_elements)
        return error = fmt::format("its accessors hold more than {} elements as the model uses them",
                                   max_elements),
               false;
    return true;
}

bool GltfFile::check_indices(std::string& error) const {
    for (std::size_t m = 0; m < list("meshes").size(); ++m) {
        for (const json& p : list("meshes")[m]["primitives"]) {
            // Without positions there is no vertex count to measure the indices against.
            if (!p.contains("indices") || !p["attributes"].contains("POSITION")) continue;
            const std::size_t vertices =
                list("accessors")[p["attributes"]["POSITION"].get<std::size_t>()]["count"].get<std::size_t>();
            const auto indices = numbers(p["indices"].get<int>());
            if (!indices) continue;  // sparse indices: assimp checks those
            for (float i : *indices) {
                // Written as a negated comparison so that NaN, possible when the accessor holds
                // floats, fails as well. With 24 vertices the indices 0 to 23 pass.
                if (!(i >= 0.0f) || i >= float(vertices))
                    return error = fmt::format("mesh {} has an index out of range", m), false;
            }
        }
    }
    return true;
}

// Values per element in what numbers returns: element e starts at e * width. An index outside the
// accessors gives 0.
std::size_t GltfFile::width(int accessor) const {
    const json& accessors = list("accessors");
    return accessor >= 0 && std::size_t(accessor) < accessors.size()
               ? component_count(accessors[std::size_t(accessor)]["type"])
               : 0;
}

// Decodes an accessor into floats, element after element without gaps, whatever its stride and
// component type. The result is nullopt for an index that does not exist and for sparse accessors,
// which callers must handle.
std::optional<std::vector<float>> GltfFile::numbers(int accessor) const {
    const json& accessors = list("accessors");
    if (accessor < 0 || std::size_t(accessor) >= accessors.size()) return std::nullopt;
    const json& a = accessors[std::size_t(accessor)];
    if (a.contains("sparse")) return std::nullopt;
    const int type = a["componentType"].get<int>();
    const bool normalized = a.value("normalized", json(false)) == true;
    const std::size_t n = component_count(a["type"]), count = a["count"].get<std::size_t>(),
                      size = component_size(type);
    std::vector<float> out(count * n, 0.0f);
    if (!a.contains("bufferView")) return out;  // all zeros, as glTF says
    // The checks proved every element lies in its view and the view in its buffer.
    const json& v = list("bufferViews")[a["bufferView"].get<std::size_t>()];
    const auto& buffer = m_buffers[v["buffer"].get<std::size_t>()];
    // A stride of 0, given or by default, becomes the packed element size.
    const std::size_t stride = std::max<std::size_t>(v.value("byteStride", 0u), n * size);
    const std::uint8_t* base =
        buffer.data() + v.value("byteOffset", std::size_t(0)) + a.value("byteOffset", std::size_t(0));
    for (std::size_t e = 0; e < count; ++e) {
        for (std::size_t c = 0; c < n; ++c) {
            // For pairs of unsigned shorts at stride 8, component 1 of element 3 lies at 3 * 8 + 1
            // * 2 = 26 bytes from base.
            const std::uint8_t* at = base + e * stride + c * size;
            float value = 0;
            switch (type) {
                case 5126:
                    // Copied instead of read through a cast pointer, since the address need not be
                    // aligned for the type; the wider integers below do the same.
                    std::memcpy(&value, at, 4);
                    break;
                case 5120:
                    // Signed types have one more negative value than positive ones: -128 / 127 is
                    // just below -1 and is clamped to it. The 16-bit case does the same for
                    // -32768.
                    value = normalized ? std::max(float(std::int8_t(*at)) / 127.0f, -1.0f)
                                       : float(std::int8_t(*at));
                    break;
                case 5121:
                    value = normalized ? float(*at) / 255.0f : float(*at);
                    break;
                case 5122: {
                    std::int16_t x;
                    std::memcpy(&x, at, 2);
                    value = normalized ? std::max(float(x) / 32767.0f, -1.0f) : float(x);
                    break;
                }
                case 5123: {
                    std::uint16_t x;
                    std::memcpy(&x, at, 2);
                    value = normalized ? float(x) / 65535.0f : float(x);
                    break;
                }
                // Only 5125 arrives here, as check_accessors refused types without a size. The
                // normalized flag has no effect on it.
                default: {
                    std::uint32_t x;
                    std::memcpy(&x, at, 4);
                    value = float(x);
                }
            }
            out[e * n + c] = value;
        }
    }
    return out;
}

// Prefers "rootBone" in the skin's extras to the standard "skeleton", and gives null when neither
// is there. The pointer leads into the skin passed in, so it lasts only as long as that document
// stays unchanged. The value itself is not validated here; check tests it as a node index.
const json* skin_root_bone(const json& skin) {
    if (!skin.is_object()) return nullptr;
    if (const auto extras = skin.find("extras"); extras != skin.end() && extras->is_object()) {
        if (const auto root = extras->find("rootBone"); root != extras->end()) return &*root;
    }
    const auto skeleton = skin.find("skeleton");
    return skeleton != skin.end() ? &*skeleton : nullptr;
}

}  // namespace engine
