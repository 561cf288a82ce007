#pragma once
// Preview pictures of the content drawn by the tool's own renderer: the heroine dressed, her face and its
// shapes, her clips, every outfit and the room, for a person to look at while the content is made.

#include <filesystem>

namespace content {

bool write_previews(const std::filesystem::path& folder);

}  // namespace content
