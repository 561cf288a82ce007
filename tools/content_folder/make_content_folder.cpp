// roomlife-make-content-folder [folder]: writes the game's own content folder (data/streaming/oss of
// the source tree by default). The files are committed; a test checks they are what this makes.

#include <cstdio>
#include <filesystem>

#include "engine/files/file_io.h"
#include "tools/content_folder/content_folder.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: roomlife-make-content-folder [folder]\n");
        return 1;
    }
    const std::filesystem::path folder =
        argc == 2 ? std::filesystem::path(argv[1])
                  : std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data/streaming/oss";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const content_folder::File& file : content_folder::files()) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
        if (!engine::write_file_atomic(folder / file.name, {data, file.bytes.size()})) {
            std::fprintf(stderr, "roomlife-make-content-folder: cannot write %s\n",
                         (folder / file.name).c_str());
            return 1;
        }
    }
    std::printf("content folder written to %s\n", folder.c_str());
    return 0;
}
