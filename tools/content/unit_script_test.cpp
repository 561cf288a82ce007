// The unit scripts (data/streaming/unit_config/) against the content the tool makes: every part, clip
// and sound each names exists, each mesh entry says how its file is built, and the heroine's catalogue
// holds every part file.

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "tools/content/clips.h"
#include "tools/content/outfits.h"

namespace content {
namespace {

const std::filesystem::path k_data = std::filesystem::path(ROOMLIFE_SOURCE_DIR) / "data";

std::string after_slash(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

class UnitScriptFile : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const auto file = k_data / "streaming/unit_config" / (std::string(GetParam()) + ".xml");
        const auto result = m_doc.load_file(file.c_str());
        ASSERT_TRUE(result) << result.description();
        m_root = m_doc.child("unit");
        ASSERT_TRUE(m_root);
        for (const auto& c : clip_list()) m_clips.insert(c.name);
    }
    pugi::xml_document m_doc;
    pugi::xml_node m_root;
    std::set<std::string> m_clips;
};

TEST_P(UnitScriptFile, MeshEntriesMatchTheirFiles) {
    const std::set<std::string> built_in_hair = {"hair13", "hair21", "varra_hair"};
    std::set<std::string> parts;
    for (auto part : m_root.children("part")) {
        parts.insert(part.attribute("name").value());
        for (auto mesh : part.children("mesh")) {
            SCOPED_TRACE(part.attribute("name").value());
            const std::string type = mesh.attribute("type").value(), pack = mesh.attribute("pack").value();
            ASSERT_TRUE(mesh.attribute("bone")) << "every entry names its bone, empty or not";
            if (type == "hair") {
                // The hair objects it names, split at the commas.
                std::size_t from = 0;
                for (std::size_t comma; (comma = pack.find(',', from)) != std::string::npos; from = comma + 1)
                    EXPECT_TRUE(built_in_hair.count(pack.substr(from, comma - from))) << pack;
                EXPECT_TRUE(built_in_hair.count(pack.substr(from))) << pack;
                continue;
            }
            const auto info = std::find_if(part_list().begin(), part_list().end(),
                                           [&](const PartInfo& p) { return p.name == after_slash(pack); });
            ASSERT_NE(info, part_list().end()) << pack;
            EXPECT_EQ(pack, "unit/" + info->name);
            EXPECT_EQ(type, info->type);
            EXPECT_EQ(mesh.attribute("bone").value(), info->bone);
            if (info->bone.empty()) {
                EXPECT_EQ(mesh.attribute("part").value(), info->mesh);
                EXPECT_EQ(mesh.attribute("bone_root_name").value(), info->bone_root);
            }
        }
    }
    // The heroine's catalogue has every file the tool makes; every script's defaults are in its own.
    if (GetParam() == std::string("girl01"))
        for (const auto& p : part_list()) EXPECT_TRUE(parts.count(p.name)) << p.name;
    for (auto d : m_root.children("default_part"))
        EXPECT_TRUE(parts.count(d.attribute("name").value())) << d.attribute("name").value();
}

TEST_P(UnitScriptFile, ClipsAndSoundsItNamesExist) {
    std::set<std::string> own = {"Take 001"};  // the clip every model of hers carries
    for (auto clip : m_root.children("default_clip")) {
        const std::string path = clip.attribute("name").value();
        EXPECT_EQ(path.rfind("anim/", 0), 0u) << path;
        EXPECT_TRUE(m_clips.count(after_slash(path))) << path;
        own.insert(after_slash(path));
    }
    for (auto set : m_root.children("actions"))
        for (auto step : set.children("atcion")) {
            const std::string type = step.attribute("type").value();
            // Type and time are required of every step; a step without them ends the reading.
            EXPECT_TRUE(step.attribute("time")) << type;
            if (type == "anim") {
                EXPECT_TRUE(own.count(step.attribute("name").value())) << step.attribute("name").value();
            }
            if (type == "sound") {
                const std::string sound = step.attribute("sound").value();
                EXPECT_TRUE(std::filesystem::exists(k_data / "resources" / (sound + ".ogg"))) << sound;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Models, UnitScriptFile, ::testing::Values("girl01", "mm", "player_m"));

}  // namespace
}  // namespace content
