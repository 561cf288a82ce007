#pragma once
// The object templates the game loads: each copies a model the tool made (a .glb under "models/") and
// gives its objects the game's components, in the engine's object-file form: the heroine with her
// unit, colliders, spring bones, effects and voice; every part (skirts with their chains); the room
// with its lights and floor; the pupil materials.
//
// The importer mirrors glTF across x = 0 (glTF is right-handed, the engine left-handed), so offsets
// written here are the engine's: her left is at -x.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

// An object template: {"name": <name>, "template": <model>, ...} with entries added by object path.
class TemplateFile {
  public:
    TemplateFile(std::string name, std::string model);

    // The root entry, where the root's components go.
    [[nodiscard]] nlohmann::ordered_json& root() { return m_doc; }
    // The entry of the object at `path` below the root ("Bip01/Bip01 Pelvis"), made on first use; an
    // object the model lacks becomes a new child.
    nlohmann::ordered_json& at(const std::string& path);
    // Adds a component to the object at `path` ("" for the root).
    void add(const std::string& path, nlohmann::ordered_json component);
    // A ref to the object at `path` ("" for the root), or to its component of `type`.
    [[nodiscard]] std::string ref(const std::string& path, const std::string& type = "") const;

    [[nodiscard]] std::vector<std::uint8_t> bytes() const;

  private:
    std::string m_name;
    nlohmann::ordered_json m_doc;
};

// "Bip01/Bip01 Pelvis/..." of a bone of the heroine's skeleton or of the given chains.
[[nodiscard]] std::string bone_path(const std::string& bone);

[[nodiscard]] std::vector<std::uint8_t> heroine_template();
[[nodiscard]] std::vector<std::uint8_t> part_template(const std::string& part);
[[nodiscard]] std::vector<std::uint8_t> room_template();
// The small figures: the player "player_m" and the heroine's little double "mm".
[[nodiscard]] std::vector<std::uint8_t> player_template();
[[nodiscard]] std::vector<std::uint8_t> mm_template();
// "materials/pupil<nn>": the iris picture on a see-through material, named as the pupil item's value.
[[nodiscard]] std::vector<std::uint8_t> pupil_material(const std::string& name);

}  // namespace content
