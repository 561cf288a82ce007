#pragma once
// The heroine's wearable parts: outfits, shoes and socks as skinned shells of her body on her skeleton
// (skirts carry chain bones for the spring bones), accessories and glasses as rigid pieces laid out in
// the space of the bone they hang on.

#include <string>
#include <vector>

#include "tools/content/model.h"
#include "tools/content/skeleton.h"

namespace content {

struct PartInfo {
    std::string name;       // file, root object and part name of the unit script
    std::string type;       // the slot the unit script puts it in ("body", "xz", "acc", "glass")
    std::string bone;       // static pieces: the bone they hang on; empty for skinned ones
    std::string mesh;       // skinned pieces: the mesh object inside the file
    std::string bone_root;  // skinned pieces with chain bones: the path of the bone tree to copy from
};

[[nodiscard]] const std::vector<PartInfo>& part_list();
[[nodiscard]] Model part_model(const std::string& name);
// A skinned part's chain bones under "Bip01 Pelvis" (skirt panels); none for the others.
[[nodiscard]] std::vector<Bone> part_chains(const std::string& name);

}  // namespace content
