#pragma once
// FileManager: the three design file lists (makeup, sing, pose) in memory and on disk, and deleting
// designs. Each kind has a folder in the writable data folder ("makeup", "sing", "pose") whose index
// file "file_list" names its saved designs in the order the folder page shows them. The list in
// memory is the authority: every change rewrites the index whole (atomically), and an empty list has
// no index file. A room-scene component and singleton; while it is registered it is also the hub's
// design list plug, so the example designs the hub seeds are listed here.
//
// Names are single file names: an index read from disk may be damaged or planted, so a name in it that
// is no design name is dropped when it is read, and every name is checked again before a design is
// read or deleted by it. A save writes the design and then the index; a kill between the two leaves a
// whole design its index does not name, which the next load lists again (at the end, oldest first).

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/core_neighbours.h"
#include "core/scene_singleton.h"
#include "core/sys.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
class FileFolder;
class save_file;

// Names in insertion order, each held once.
class design_names {
  public:
    [[nodiscard]] bool contains(const std::string& name) const { return m_index.contains(name); }
    // False when the name is already there.
    bool add(const std::string& name);
    bool remove(const std::string& name);
    void clear();
    [[nodiscard]] const std::vector<std::string>& names() const { return m_names; }
    [[nodiscard]] std::size_t size() const { return m_names.size(); }

  private:
    std::vector<std::string> m_names;
    std::unordered_set<std::string> m_index;
};

class FileManager : public engine::Behaviour,
                    public core_design_lists,
                    public scene_singleton<FileManager, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "FileManager";
    static void describe(engine::Fields& f);
    // The folder of a kind; empty for eFileType_NULL and unknown values.
    [[nodiscard]] static std::string_view folder_of(int type);
    // A name that may be a design's: not empty, no blank, "/" or "\\", not "." or "..", not the index's
    // own name "file_list". (Unfinished writes name their files with a blank, so none is a design.)
    [[nodiscard]] static bool is_design_name(std::string_view name);
    // A design file holds one short code; anything much larger is not one of ours.
    static constexpr std::size_t kMaxDesignFileBytes = 256 * 1024;
    // The files of a sing design's folder.
    static constexpr std::array<const char*, 8> kSingFiles{"bodyX", "bodyY", "eye",  "face",
                                                           "head",  "Param", "Pose", "Sound"};

    engine::Ref<save_file> m_save;
    engine::Ref<FileFolder> m_folder;
    std::string m_fileOpened;  // the design last saved or loaded; cleared when it is deleted
    design_names m_SingFileList;
    design_names m_MakeupFileList;
    design_names m_PoseFileList;

    // A new name goes to the end of its list, and the index is rewritten; a listed name changes nothing.
    void addFileList(int type, const std::string& name) override;
    // A listed name leaves its list, its design is deleted and the index rewritten; an unlisted name
    // changes nothing, and a design file of that name stays.
    void deleteFileList(int type, const std::string& name);
    void updateFileList(int type);
    // Loads one index into `set`, making the folder when it is missing; designs of the folder that the
    // index lacks are added and the index rewritten (as it is when names were dropped).
    static void getFileList(const std::string& folder, design_names& set);
    // The list of a kind; null for any other value.
    [[nodiscard]] design_names* getDictionary(int type);

    // The sing designs (no page opens them yet). Loading makes the name the opened one and puts it
    // into the save dialog's field; saving writes the opened design, or asks for a name first.
    void loadSingFile(const std::string& name);
    void saveSingFile(engine::SceneObject* target);
    void exitAndSaveSingFile(engine::SceneObject* target);

    static void deleteMakeupFile(const std::string& name);
    static void deletePoseFile(const std::string& name);
    static void deleteSingFile(const std::string& name);

    void awake() override;
    void on_destroy() override;
};
