#pragma once
// Writes a Model as one glTF 2.0 binary file: JSON chunk and binary chunk, pictures embedded as PNG.
// The same model always gives the same bytes.

#include <cstdint>
#include <vector>

#include "tools/content/model.h"

namespace content {

[[nodiscard]] std::vector<std::uint8_t> write_glb(const Model& model);

}  // namespace content
