/*
 * Reads a text recording into bones, a rate and frames, and samples it at any time. The first bad
 * record ends the reading through refuse(), so a caller gets a complete recording or nothing. The
 * bone list has to precede the frames because each frame is checked against its length, and at()
 * relies on that match when it indexes every frame by bone.
 */
#include "editors/motion_recording.h"

#include <cmath>

#include "core/table_cells.h"
#include "editors/vec3_text.h"
#include "engine/log.h"

namespace {

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
// The pieces are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(at, start);
        out.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Dropping '\r' at the end makes files with Windows line ends read the same.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<motion_recording> refuse(std::string_view name, std::size_t line, std::string_view why) {
    engine::log_errorf("motion recording {}: line {}: {}; the recording is not played", name, line, why);
    return std::nullopt;
}

}  // namespace

std::vector<engine::Vec3> motion_recording::at(float time) const {
    if (frames.empty()) return {};
    // With 60 frames at rate 30, a time of 2.05 s gives 61.5, which wraps to 1.5: halfway between
    // frames 1 and 2. Negative times count as 0.
    const float position = std::fmod(std::max(time, 0.0f) * rate, float(frames.size()));
    const std::size_t first = std::min(std::size_t(position), frames.size() - 1);
    // The last frame blends into frame 0, which closes the loop; a single frame blends with
    // itself.
    const std::size_t next = (first + 1) % frames.size();
    const float t = position - float(first);
    std::vector<engine::Vec3> out(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b)
        out[b] = engine::lerp(frames[first][b], frames[next][b], t);
    return out;
}

std::optional<motion_recording> read_motion_recording(std::string_view text, std::string_view name) {
    if (text.size() > motion_recording::kMaxBytes) return refuse(name, 0, "bigger than any take");
    motion_recording out;
    std::size_t number = 0;
    for (std::string_view line : split(text, '\n')) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        // Only the first space separates, since bone names such as "Bip01 L UpperArm" contain
        // spaces themselves.
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : trimmed(line.substr(space + 1));
        if (word == "bones") {
            if (!out.bones.empty() || !out.frames.empty()) return refuse(name, number, "a second bone list");
            // A bare "bones" still yields one empty piece and is refused as an empty name.
            for (std::string_view bone : split(rest, ';')) {
                bone = trimmed(bone);
                if (bone.empty()) return refuse(name, number, "an empty bone name");
                out.bones.emplace_back(bone);
            }
            if (out.bones.size() > motion_recording::kMaxBones) return refuse(name, number, "too many bones");
        } else if (word == "rate") {
            const auto rate = parse_table_float(rest);
            // Written as a negated range test so that NaN, which fails both comparisons, is
            // refused too.
            if (!rate || !(*rate >= 1 && *rate <= 120)) return refuse(name, number, "a rate outside 1..120");
            out.rate = *rate;
        } else if (word == "frame") {
            if (out.bones.empty()) return refuse(name, number, "a frame before the bone list");
            // Tested before the frame is added, so exactly kMaxFrames frames are still accepted.
            if (out.frames.size() >= motion_recording::kMaxFrames)
                return refuse(name, number, "too many frames");
            const auto parts = split(rest, ';');
            // Two bones need exactly two triples, as in "0,0,-70;0,0,0"; a trailing ';' counts as
            // a third piece and is refused.
            if (parts.size() != out.bones.size())
                return refuse(name, number, "a frame without one angle per bone");
            std::vector<engine::Vec3> frame;
            for (std::string_view part : parts) {
                const auto angles = vec3_text::parse(trimmed(part));
                if (!angles || std::fabs(angles->x) > 360 || std::fabs(angles->y) > 360 ||
                    std::fabs(angles->z) > 360)
                    return refuse(name, number, "angles that are not three numbers within a turn");
                frame.push_back(*angles);
            }
            out.frames.push_back(std::move(frame));
        } else {
            return refuse(name, number, "an unknown record");
        }
    }
    // Catches empty texts and those with only bones or a rate, so a returned recording has at
    // least one bone and one frame.
    if (out.frames.empty()) return refuse(name, number, "no frame");
    return out;
}
