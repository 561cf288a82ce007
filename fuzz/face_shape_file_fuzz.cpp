// Face-shape files come from the config bundle, which a download may replace. Whatever the text,
// reading must not crash, and a file it takes must keep its promises: one name and radius per base
// point, faces numbered in order, each end with a point per base point.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editors/face_shape_file.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::set_log_to_stderr(false);
    const auto file =
        read_face_shape_file(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!file) return 0;
    const std::size_t points = file->base_points.size();
    if (file->point_names.size() != points || file->radii.size() != points) std::abort();
    for (std::size_t k = 0; k < file->faces.size(); ++k) {
        const auto& face = file->faces[k];
        if (face.id != int(k) || face.max_points.size() != points || face.min_points.size() != points)
            std::abort();
        for (std::size_t i = 0; i < points; ++i)
            (void)face.get_point(i, file->base_points[i], file->base_points[i], 0.5f);
    }
    return 0;
}
