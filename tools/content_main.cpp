// roomlife-content OUT_DIR               makes every model, clip and picture under OUT_DIR
// roomlife-content --preview OUT_DIR     draws preview pictures of the heroine and the room instead

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/files/file_io.h"
#include "tools/content/catalogue.h"
#include "tools/content/previews.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--preview") == 0) {
        return content::write_previews(argv[2]) ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: roomlife-content OUT_DIR | --preview OUT_DIR\n");
        return 2;
    }
    return content::write_content(argv[1]) ? 0 : 1;
}
