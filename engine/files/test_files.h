#pragma once
// Small helpers shared by the file tests: writing a file with its folders.

#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine::testing_files {

inline void write_text(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace engine::testing_files
