// Face scripts are data files a download can replace. Any document reads without a crash, every index
// it gives is one the mesh has, every mouth pose lists the mouth shapes first, and a document read
// without a problem keeps every expression it holds.

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "engine/log.h"
#include "heroine/face_script.h"

namespace {

constexpr int kShapes = 14;

int index_of(const std::string& name) {
    // Names "s0" to "s13" and "MouthOpen" (7) exist; anything else does not.
    if (name == "MouthOpen") return 7;
    if (name.size() < 2 || name.size() > 3 || name[0] != 's') return -1;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n < kShapes ? n : -1;
}

bool valid(int index) {
    return index >= 0 && index < kShapes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_to_stderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    const pugi::xml_node root = doc.child("faces");
    const face_script s = read_face_script(root, index_of);
    if (s.mouth_open != -1 && !valid(s.mouth_open)) std::abort();
    for (int i : s.speak_indexs)
        if (!valid(i)) std::abort();
    for (int i : s.blink_indexs)
        if (!valid(i)) std::abort();
    for (const auto& [key, pose] : s.speak_datas) {
        if (pose.m_indexs.size() != pose.m_values.size()) std::abort();
        for (int i : s.speak_indexs)
            if (!pose.has_index(i)) std::abort();
        for (int i : pose.m_indexs)
            if (!valid(i)) std::abort();
    }
    if (s.problem.empty()) {
        const auto written = root.children("expression");
        if (s.numbered_expressions.size() !=
            static_cast<std::size_t>(std::distance(written.begin(), written.end())))
            std::abort();
    }
    return 0;
}
