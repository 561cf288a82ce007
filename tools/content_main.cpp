// roomlife-content OUT_DIR               makes every model, clip and picture under OUT_DIR
// roomlife-content --preview OUT_DIR     draws preview pictures of the heroine and the room instead
// roomlife-content --match3 OUT_DIR      draws the match-3 pictures (kept in data/resources/atlases/match3)

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/files/file_io.h"
#include "tools/content/catalogue.h"
#include "tools/content/match3_pictures.h"
#include "tools/content/previews.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--preview") == 0) {
        return content::write_previews(argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--match3") == 0) {
        return content::write_match3_pictures(argv[2]) ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: roomlife-content OUT_DIR | --preview OUT_DIR | --match3 OUT_DIR\n");
        return 2;
    }
    return content::write_content(argv[1]) ? 0 : 1;
}
