// roomlife-content OUT_DIR               makes every model, clip and picture under OUT_DIR
// roomlife-content --preview OUT_DIR     draws preview pictures of the heroine and the room instead
// roomlife-content --face-shapes DATA    writes the heroines' face-shape files into DATA/streaming

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/files/file_io.h"
#include "tools/content/catalogue.h"
#include "tools/content/face_shapes.h"
#include "tools/content/previews.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--preview") == 0) {
        return content::write_previews(argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--face-shapes") == 0) {
        return content::write_face_shape_files(argv[2]) ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: roomlife-content OUT_DIR | --preview OUT_DIR | --face-shapes DATA\n");
        return 2;
    }
    return content::write_content(argv[1]) ? 0 : 1;
}
