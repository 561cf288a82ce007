#pragma once
// The game's own content folder, shipped in the read-only data folder as "oss/": the version manifests
// of both languages (the switches of a build that is not under review, and the advert), the advert
// pictures, the QR picture and the notices. Everything is made here, so the committed files can be
// made again and compared (roomlife-make-content-folder writes them; a test compares them). The local
// dev server serves the same pictures and notices.

#include <string>
#include <vector>

namespace content_folder {

struct File {
    std::string name;  // inside the content folder
    std::string bytes;
};

// Every file of the folder, in a fixed order.
[[nodiscard]] std::vector<File> files();

}  // namespace content_folder
