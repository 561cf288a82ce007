// The tool's files read back through assimp, as the engine imports them: names the game looks up,
// skins of at most four weights, blend shapes, clips and their lengths.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>
#include <assimp/Importer.hpp>
#include <nlohmann/json.hpp>

#include "tools/content/clips.h"
#include "tools/content/face.h"
#include "tools/content/glb_writer.h"
#include "tools/content/heroine.h"
#include "tools/content/outfits.h"
#include "tools/content/room.h"
#include "tools/content/skeleton.h"

namespace content {
namespace {

// The importer owns the scene and frees it when destroyed, so the two are kept together and the
// pointer must not outlive this object.
struct Imported {
    Assimp::Importer importer;
    const aiScene* scene = nullptr;
};

// Goes through memory, with no file on disk. The flag 0 asks for no post-processing, so the tests
// see vertices and weights as written. On failure the scene is null, so callers check it before
// use.
std::unique_ptr<Imported> import(const Model& model) {
    auto out = std::make_unique<Imported>();
    const auto bytes = write_glb(model);
    out->scene = out->importer.ReadFileFromMemory(bytes.data(), bytes.size(), 0, "glb");
    return out;
}

// The JSON chunk of a written file: what assimp passes over (extras) is read there.
nlohmann::json glb_json(const Model& model) {
    const auto bytes = write_glb(model);
    // A GLB file opens with a 12 byte header; the first chunk's length follows in little-endian
    // order, then four bytes of type, and the JSON starts at byte 20. Bytes 16, 2, 0, 0 mean 16 +
    // 512 = 528. The last byte is widened to unsigned first, so that the shift by 24 cannot run
    // into a sign bit.
    const std::uint32_t length =
        bytes[12] | bytes[13] << 8 | bytes[14] << 16 | std::uint32_t(bytes[15]) << 24;
    return nlohmann::json::parse(bytes.begin() + 20, bytes.begin() + 20 + length);
}

// Visits a node before its children, depth first.
void walk(const aiNode* node, const std::function<void(const aiNode*)>& fn) {
    fn(node);
    for (unsigned i = 0; i < node->mNumChildren; ++i) walk(node->mChildren[i], fn);
}

std::set<std::string> node_names(const aiScene* scene) {
    std::set<std::string> names;
    walk(scene->mRootNode, [&](const aiNode* n) { names.insert(n->mName.C_Str()); });
    return names;
}

// Returns null when no node has the name, so callers assert on the result before they follow it.
const aiNode* find(const aiScene* scene, const std::string& name) {
    return scene->mRootNode->FindNode(name.c_str());
}

// Every vertex of every skinned mesh has at most four weights, summing to one.
void expect_sound_skins(const aiScene* scene, const std::set<std::string>& bone_names) {
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        if (!mesh->HasBones()) continue;
        // Assimp lists weights by bone and not by vertex, so they are tallied per vertex over all
        // bones before anything can be judged.
        std::vector<int> count(mesh->mNumVertices, 0);
        std::vector<float> sum(mesh->mNumVertices, 0.0f);
        for (unsigned b = 0; b < mesh->mNumBones; ++b) {
            const aiBone* bone = mesh->mBones[b];
            EXPECT_TRUE(bone_names.count(bone->mName.C_Str())) << bone->mName.C_Str();
            for (unsigned w = 0; w < bone->mNumWeights; ++w) {
                // Zero weights are only padding and must not count toward the four.
                if (bone->mWeights[w].mWeight <= 0) continue;
                ++count[bone->mWeights[w].mVertexId];
                sum[bone->mWeights[w].mVertexId] += bone->mWeights[w].mWeight;
            }
        }
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            // The assertions leave this helper at the first bad vertex, which spares the log
            // thousands of lines, but the calling test goes on. A vertex with no weight at all
            // fails the sum check.
            ASSERT_LE(count[v], 4) << mesh->mName.C_Str() << " vertex " << v;
            ASSERT_NEAR(sum[v], 1.0f, 1e-3f) << mesh->mName.C_Str() << " vertex " << v;
        }
    }
}

std::set<std::string> heroine_bone_names() {
    std::set<std::string> names;
    for (const auto& b : heroine_bones()) names.insert(b.name);
    return names;
}

double clip_seconds(const aiAnimation* a) {
    // Duration is in ticks: 4000 at 1000 ticks a second is 4 seconds. Assimp leaves the rate at 0
    // when it is unknown, and the duration is then read as seconds.
    return a->mDuration / (a->mTicksPerSecond > 0 ? a->mTicksPerSecond : 1.0);
}

// Building and importing the heroine is done once and shared by the tests of this suite, which
// only read the file.
class HeroineFile : public ::testing::Test {
  protected:
    // Ownership passes from the unique_ptr to the static pointer; the teardown deletes it.
    static void SetUpTestSuite() { s_file = import(heroine_model()).release(); }
    static void TearDownTestSuite() {
        delete s_file;
        s_file = nullptr;
    }
    static Imported* s_file;
};
Imported* HeroineFile::s_file = nullptr;

TEST_F(HeroineFile, HasTheObjectsTheGameLooksUp) {
    const aiScene* scene = s_file->scene;
    // Must stop the test here: the lines below follow the scene pointer.
    ASSERT_NE(scene, nullptr) << s_file->importer.GetErrorString();
    const auto names = node_names(scene);
    for (const char* name :
         {"Bip01",        "Bip01 Pelvis", "Bip01 Spine1", "Bip01 Head",     "Bip01 Tooth",    "Bip01 L Foot",
          "Bip01 R Foot", "Bip01 L Toe0", "Bip01 R Toe0", "Bip01 L Breast", "Bip01 R Breast", "Bip01 L Eye",
          "Bip01 R Eye",  "eye_L",        "eye_R",        "girl01_body",    "girl01_head",    "girl04_head",
          "hair13",       "hair21",       "xuankuang",    "hair13_B_1"})
        EXPECT_TRUE(names.count(name)) << name;
    // The eyes hang on the eye bones, so turning a bone turns its eye.
    EXPECT_STREQ(find(scene, "eye_L")->mParent->mName.C_Str(), "Bip01 L Eye");
    std::set<std::string> materials;
    for (unsigned m = 0; m < scene->mNumMaterials; ++m)
        materials.insert(scene->mMaterials[m]->GetName().C_Str());
    for (const char* name : {"girl01_head", "girl04_head", "pupil01", "hair13", "girl01_body"})
        EXPECT_TRUE(materials.count(name)) << name;
}

TEST_F(HeroineFile, SkinsHaveAtMostFourWeightsOnHerBones) {
    auto bones = heroine_bone_names();
    for (const auto& name : node_names(s_file->scene))
        if (name.rfind("hair13_", 0) == 0) bones.insert(name);
    expect_sound_skins(s_file->scene, bones);
    std::size_t body_bones = 0;
    for (unsigned m = 0; m < s_file->scene->mNumMeshes; ++m)
        if (std::string(s_file->scene->mMeshes[m]->mName.C_Str()) == "girl01_body")
            body_bones = s_file->scene->mMeshes[m]->mNumBones;
    // Arms, legs, spine and breasts all take part in the body.
    EXPECT_GE(body_bones, 25u);
}

TEST_F(HeroineFile, HeadsCarryTheFaceShapes) {
    int heads = 0;
    for (unsigned m = 0; m < s_file->scene->mNumMeshes; ++m) {
        const aiMesh* mesh = s_file->scene->mMeshes[m];
        const std::string name = mesh->mName.C_Str();
        if (name != "girl01_head" && name != "girl04_head") continue;
        ++heads;
        std::vector<std::string> shapes;
        for (unsigned a = 0; a < mesh->mNumAnimMeshes; ++a)
            shapes.push_back(mesh->mAnimMeshes[a]->mName.C_Str());
        // Compares whole lists, so a missing, extra or reordered shape fails.
        EXPECT_EQ(shapes, face_shape_names()) << name;
        // Each shape moves something, and no more than an eye's height.
        for (unsigned a = 0; a < mesh->mNumAnimMeshes; ++a) {
            const aiAnimMesh* shape = mesh->mAnimMeshes[a];
            // Assimp gives a shape's full positions and not its offsets, so the base vertex is
            // subtracted to get the distance moved. The lower bound catches a shape that does
            // nothing, the upper one a shape that tears the face.
            float largest = 0;
            for (unsigned v = 0; v < shape->mNumVertices; ++v)
                largest = std::max(largest, (shape->mVertices[v] - mesh->mVertices[v]).Length());
            EXPECT_GT(largest, 0.001f) << shapes[a];
            EXPECT_LT(largest, 0.04f) << shapes[a];
        }
    }
    // Without this count a file that lacked both heads would pass, since the loop would simply
    // skip everything.
    EXPECT_EQ(heads, 2);
}

TEST_F(HeroineFile, StandsLikeAYoungWoman) {
    // Height, a head of about a sixth of it, and the head above the shoulders.
    aiVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f), head_lo = lo;
    for (unsigned m = 0; m < s_file->scene->mNumMeshes; ++m) {
        const aiMesh* mesh = s_file->scene->mMeshes[m];
        const std::string name = mesh->mName.C_Str();
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            const aiVector3D p = mesh->mVertices[v];
            if (name == "girl01_body" || name == "girl01_head") {
                lo = aiVector3D(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
                hi = aiVector3D(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
            }
            if (name == "girl01_head") head_lo.y = std::min(head_lo.y, p.y);
        }
    }
    EXPECT_NEAR(lo.y, 0.0f, 0.01f);
    EXPECT_GT(hi.y, 1.55f);
    EXPECT_LT(hi.y, 1.7f);
    // The head must be taller than 1.6 / 7.5, about 0.213.
    EXPECT_GT(hi.y - head_lo.y, 1.6f / 7.5f);
    EXPECT_LT(hi.x - lo.x, 0.8f);
    ASSERT_EQ(s_file->scene->mNumAnimations, 1u);
    EXPECT_STREQ(s_file->scene->mAnimations[0]->mName.C_Str(), "Take 001");
}

TEST(ContentParts, EveryPartLoadsWithItsObjects) {
    const auto bones = heroine_bone_names();
    for (const auto& part : part_list()) {
        // Names the part in any failure message inside the loop.
        SCOPED_TRACE(part.name);
        const auto file = import(part_model(part.name));
        ASSERT_NE(file->scene, nullptr) << file->importer.GetErrorString();
        // The part's objects are the file's top nodes: the importer puts them under the template's root.
        const aiNode* root = file->scene->mRootNode;
        // Parts come in two kinds. With no bone named, the part is a skinned mesh found by its
        // mesh name; otherwise it is a rigid object found by the part's own name, and its bone
        // must be one of hers.
        if (part.bone.empty()) {
            const aiNode* mesh = find(file->scene, part.mesh);
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh->mNumMeshes, 1u);
            auto allowed = bones;
            // A part may bring chain bones of its own, so any node in its file is accepted as a
            // bone beside hers.
            for (const auto& name : node_names(file->scene)) allowed.insert(name);
            expect_sound_skins(file->scene, allowed);
            // The bone tree the model copies chain bones from is where the unit script says.
            if (!part.bone_root.empty()) {
                const aiNode* bone_root = root;
                std::string path = part.bone_root;
                // Takes one name a round: "a/b" looks for a, then for b beneath it, and ends when
                // the path is empty. A step that finds nothing leaves null, which is carried
                // through to the assertion.
                for (std::size_t at; !path.empty();
                     path = at == std::string::npos ? "" : path.substr(at + 1)) {
                    at = path.find('/');
                    bone_root = bone_root ? bone_root->FindNode(path.substr(0, at).c_str()) : nullptr;
                }
                ASSERT_NE(bone_root, nullptr);
                bool chains = false;
                for (unsigned c = 0; c < bone_root->mNumChildren; ++c)
                    chains |= !bones.count(bone_root->mChildren[c]->mName.C_Str());
                EXPECT_TRUE(chains) << "no chain bones under " << part.bone_root;
            }
        } else {
            const aiNode* mesh = find(file->scene, part.name);
            ASSERT_NE(mesh, nullptr);
            EXPECT_EQ(mesh->mNumMeshes, 1u);
            EXPECT_TRUE(bones.count(part.bone));
        }
    }
}

TEST(ContentClips, EveryClipHasItsNameLengthAndSeamlessLoop) {
    // Held poses loop; an idle played over one must end, or the pose under it never comes back.
    const std::map<std::string, bool> held = {{"girl01_sleep", true},    {"girl01_lie", true},
                                              {"girl01_sit", true},      {"girl01_stand01", true},
                                              {"girl01_stand02", false}, {"girl01_wave", false}};
    for (const auto& [name, loops] : held) {
        // The three calls return the same static list, so the iterators belong together.
        const auto info = std::find_if(clip_list().begin(), clip_list().end(),
                                       [&](const ClipInfo& c) { return c.name == name; });
        ASSERT_NE(info, clip_list().end()) << name;
        EXPECT_EQ(info->loops, loops) << name;
    }
    for (const auto& info : clip_list()) {
        SCOPED_TRACE(info.name);
        const auto file = import(clip_model(info.name));
        ASSERT_NE(file->scene, nullptr) << file->importer.GetErrorString();
        ASSERT_EQ(file->scene->mNumAnimations, 1u);
        const aiAnimation* clip = file->scene->mAnimations[0];
        EXPECT_STREQ(clip->mName.C_Str(), info.name.c_str());
        // The tolerance is less than one sample step of 1/30 second, so a clip that is one key
        // short or long fails.
        EXPECT_NEAR(clip_seconds(clip), info.length, 0.02);
        // Holds because make_clip writes a channel even for bones that stay at rest.
        EXPECT_GE(clip->mNumChannels, heroine_bones().size());
        // Without the mark the engine plays a clip once: she would stand up from her sleep after one breath.
        const nlohmann::json written = glb_json(clip_model(info.name))["animations"][0];
        // Missing extras or a missing mark read as an empty string, so a clip played once must
        // carry no mark at all.
        EXPECT_EQ(written.value("extras", nlohmann::json::object()).value("wrap", ""),
                  info.loops ? "loop" : "");
        // Clips played once leave the loop at the start, as their ends need not meet.
        for (unsigned c = 0; c < clip->mNumChannels && info.loops; ++c) {
            const aiNodeAnim* ch = clip->mChannels[c];
            if (std::string(ch->mNodeName.C_Str()) == "Bip01") continue;  // a spin ends a whole turn on
            const aiQuaternion a = ch->mRotationKeys[0].mValue,
                               b = ch->mRotationKeys[ch->mNumRotationKeys - 1].mValue;
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // product is the cosine of half the angle between the two, so the tolerance lets about
            // 5 degrees pass.
            EXPECT_NEAR(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.0f, 1e-3f)
                << ch->mNodeName.C_Str();
        }
    }
}

TEST(ContentRoom, HasTheRoomObjects) {
    // Looks at names only; places and shapes of the room's objects are not tested.
    const auto file = import(room_model());
    ASSERT_NE(file->scene, nullptr) << file->importer.GetErrorString();
    const auto names = node_names(file->scene);
    for (const char* name : {"floor", "wall_back", "wall_left", "wall_right", "window", "bed", "mattress",
                             "blanket", "desk", "chair", "wardrobe", "bath", "rug", "Light", "lamp_light"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST(ContentFiles, SameModelGivesTheSameBytes) {
    // Each side builds its model afresh, so anything that varies between two runs of the same
    // code, in the building or the writing, shows up as a difference. One part and one clip stand
    // for the rest.
    EXPECT_EQ(write_glb(part_model("body33")), write_glb(part_model("body33")));
    EXPECT_EQ(write_glb(clip_model("girl01_walk")), write_glb(clip_model("girl01_walk")));
}

}  // namespace
}  // namespace content
