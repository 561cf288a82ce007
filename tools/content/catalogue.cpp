/*
 * Generates the game's content folder. One function builds a flat list that pairs each relative
 * path with a callable returning that file's bytes; the writer then runs those callables on three
 * threads and writes the files whose bytes changed. Once every write has succeeded, the list of
 * paths is compared with the one saved by the previous run, and files that dropped out are
 * deleted. The saved list is then replaced, ready for the next run.
 */
#include "tools/content/catalogue.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/files/file_io.h"
#include "tools/content/chapter_pictures.h"
#include "tools/content/chooser_pictures.h"
#include "tools/content/clips.h"
#include "tools/content/day_pictures.h"
#include "tools/content/demo_pictures.h"
#include "tools/content/editor_pictures.h"
#include "tools/content/effect_pictures.h"
#include "tools/content/face.h"
#include "tools/content/face_morph.h"
#include "tools/content/glb_writer.h"
#include "tools/content/guide.h"
#include "tools/content/heroine.h"
#include "tools/content/match3_pictures.h"
#include "tools/content/newbie_pictures.h"
#include "tools/content/outfits.h"
#include "tools/content/pantry_pictures.h"
#include "tools/content/reward_pictures.h"
#include "tools/content/room.h"
#include "tools/content/room_decor.h"
#include "tools/content/room_pictures.h"
#include "tools/content/shop_pictures.h"
#include "tools/content/small_figures.h"
#include "tools/content/super_reward_pictures.h"
#include "tools/content/templates.h"
#include "tools/content/vr_atlas.h"

namespace content {

// Models, templates and clips are made later, when an entry's callable runs, but the picture
// functions are called here, so their images are drawn on the calling thread and just the PNG
// encoding is deferred. The callables outlive the loops that create them, so they capture names,
// indices and images by value; a reference to a loop variable would dangle.
std::vector<OutputFile> content_files() {
    std::vector<OutputFile> files;
    files.push_back({"streaming/unit/models/girl01.glb", [] { return write_glb(heroine_model()); }});
    files.push_back({"streaming/unit/girl01.prefab.json", heroine_template});
    files.push_back({"streaming/unit/mm.prefab.json", mm_template});
    for (std::size_t i = 0; i < mouth_morph_names().size(); ++i)
        files.push_back({"resources/" + mouth_morph_mesh_path(i) + ".mesh.json",
                         [i] { return mouth_morph_mesh_file(i); }});
    files.push_back({"resources/materials/mm_mouth.mat.json", mouth_morph_material});
    for (const auto& state : mouth_morph_states())
        files.push_back(
            {"resources/anim/mm_face/" + state + ".anim.json", [state] { return mouth_morph_clip(state); }});
    files.push_back({"resources/anim/mm_face.controller.json", mouth_morph_controller});
    files.push_back({"streaming/unit/models/player_m.glb", [] { return write_glb(player_model()); }});
    files.push_back({"streaming/unit/player_m.prefab.json", player_template});
    // Each part yields two files: one named "x" gives streaming/unit/models/x.glb and
    // streaming/unit/x.prefab.json.
    for (const auto& part : part_list()) {
        files.push_back({"streaming/unit/models/" + part.name + ".glb",
                         [name = part.name] { return write_glb(part_model(name)); }});
        files.push_back({"streaming/unit/" + part.name + ".prefab.json",
                         [name = part.name] { return part_template(name); }});
    }
    for (const auto& clip : clip_list())
        files.push_back({"streaming/anim/" + clip.name + ".glb",
                         [name = clip.name] { return write_glb(clip_model(name)); }});
    files.push_back({"resources/room/models/roomyj.glb", [] { return write_glb(room_model()); }});
    files.push_back({"resources/room/roomyj.prefab.json", room_template});
    for (const auto& decor : decor_models()) {
        files.push_back({"resources/room/decor/models/" + decor.name + ".glb",
                         [make = decor.make] { return write_glb(make()); }});
        files.push_back({"resources/room/decor/" + decor.name + ".prefab.json",
                         [name = decor.name] { return decor_template(name); }});
    }
    // The role is both an argument to the picture function and a folder name, so equal picture
    // names for the two roles don't collide.
    for (const auto& [role, style] :
         {std::pair{"girl01", role_one_face()}, std::pair{"girl04", role_two_face()}}) {
        for (const auto& pic : makeup_pictures(style, role))
            files.push_back({std::string("resources/makeup/") + role + "/" + pic.name + ".png",
                             [image = pic.image] { return engine::encode_png(image); }});
    }
    for (const auto& pic : pupil_pictures()) {
        files.push_back({"resources/pupil/" + pic.name + ".png",
                         [image = pic.image] { return engine::encode_png(image); }});
        files.push_back({"resources/materials/" + pic.name + ".mat.json",
                         [name = pic.name] { return pupil_material(name); }});
    }
    // Some folders appear more than once, such as atlases/common, ui/icon and ui/texture. Picture
    // names must therefore differ across all the sets sharing a folder: two entries with one path
    // could be written by two threads at once, and whichever finished last would win.
    for (const auto& [folder, pictures] :
         {std::pair{"atlases/common", editor_pictures()}, std::pair{"atlases/match3", match3_pictures()},
          std::pair{"atlases/room", room_pictures()},
          std::pair{"atlases/super_reward", super_reward_pictures()},
          std::pair{"atlases/reward", reward_pictures()}, std::pair{"atlases/common", shop_tab_pictures()},
          std::pair{"atlases/newbie", newbie_pictures()}, std::pair{"atlases/chooser", chooser_pictures()},
          std::pair{"atlases/day", day_pictures()}, std::pair{"ui/icon", item_icons()},
          std::pair{"ui/icon", pantry_icons()}, std::pair{"ui/texture", shop_card_pictures()},
          std::pair{"atlases/guide", guide_atlas_pictures()},
          std::pair{"ui/texture", guide_mascot_pictures()}, std::pair{"textures", effect_pictures()},
          std::pair{"textures/demos", demo_pictures()}}) {
        for (const auto& pic : pictures)
            files.push_back({std::string("resources/") + folder + "/" + pic.name + ".png",
                             [image = pic.image] { return engine::encode_png(image); }});
    }
    files.push_back({"resources/atlases/vr.png", [] { return engine::encode_png(vr_sheet()); }});
    files.push_back({"resources/atlases/vr.atlas.json", vr_sheet_rectangles});
    files.push_back({"resources/ui/anim/speak_box_show.anim.json", speak_box_show_clip});
    files.push_back({"resources/ui/anim/speak_box.controller.json", speak_box_controller});
    // These folder strings end in a slash because the path below is joined without one, unlike in
    // the loop above.
    for (const auto& [folder, pictures] :
         {std::pair{"streaming/memory_pic/", chapter_pictures()},
          std::pair{"streaming/background/", chapter_backdrops()},
          std::pair{"streaming/mirelphoto/", album_pictures("2a2430")},
          std::pair{"streaming/varraphoto/", album_pictures("8a5a3c")},
          std::pair{"resources/atlases/chapter/", chapter_girl_pictures()}}) {
        for (const auto& pic : pictures)
            files.push_back({std::string(folder) + pic.name + ".png",
                             [image = pic.image] { return engine::encode_png(image); }});
    }
    // The reward receipt's diamond and affection icons are the mini-game's own, as built-in textures.
    for (const auto& pic : match3_pictures()) {
        // A null icon means the picture is skipped here; "diamond" becomes
        // resources/ui/icon/90001.png. These names share a folder with the item and pantry icons
        // and must not repeat theirs.
        const char* icon = pic.name == "diamond" ? "90001" : pic.name == "heart" ? "qmv_ic_003" : nullptr;
        if (icon)
            files.push_back({std::string("resources/ui/icon/") + icon + ".png",
                             [image = pic.image] { return engine::encode_png(image); }});
    }
    return files;
}

namespace {

// The list of what the last run made, so files it no longer makes (renamed, moved) are removed and
// nothing else in the folder is touched.
constexpr const char* k_made_list = "made.txt";

// If the last run listed a and b and this one makes a and c, b is deleted and the new list reads
// a, c. The old list has to be read before it is overwritten at the end. When no old list can be
// read, nothing is deleted. The result is false just when the new list can't be written.
bool forget_old_files(const std::filesystem::path& out, const std::vector<OutputFile>& files) {
    std::set<std::string> made;
    std::string list;
    for (const auto& f : files) {
        made.insert(f.path);
        list += f.path + "\n";
    }
    if (const auto old = engine::read_file_bytes(out / k_made_list)) {
        std::istringstream lines(std::string(old->begin(), old->end()));
        for (std::string line; std::getline(lines, line);) {
            // Blank lines, paths still being made and lines containing ".." are passed over.
            if (line.empty() || made.count(line) || line.find("..") != std::string::npos) continue;
            std::error_code ec;
            // The error_code overload doesn't throw on failure, and a file that is already gone
            // doesn't count as an error.
            std::filesystem::remove(out / line, ec);
        }
    }
    if (engine::write_file_atomic(out / k_made_list, std::vector<std::uint8_t>(list.begin(), list.end())))
        return true;
    std::fprintf(stderr, "roomlife-content: cannot write %s\n", (out / k_made_list).c_str());
    return false;
}

}  // namespace

// Returns true when every file is up to date and the new list is saved. One failed write doesn't
// stop the others, so a single run reports each file it could not write.
bool write_content(const std::filesystem::path& out) {
    const auto files = content_files();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex report;
    auto work = [&] {
        // The atomic increment gives each index to one thread. With 5 files, indices 0 to 4 are
        // handed out once, then the three threads draw 5, 6 and 7 and stop.
        for (std::size_t i = next++; i < files.size(); i = next++) {
            // Callables run on several threads at once, so they must not change shared state
            // without a lock. An exception leaving one would end the process, as nothing in the
            // thread catches it.
            const auto bytes = files[i].make();
            const auto path = out / files[i].path;
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            // Identical bytes leave the file and its modification time alone, which works just for
            // callables that give the same output on every run.
            if (const auto old = engine::read_file_bytes(path); old && *old == bytes) continue;
            if (!engine::write_file_atomic(path, bytes)) {
                // The lock keeps messages from different threads apart; the flag is atomic and
                // doesn't depend on it.
                std::lock_guard lock(report);
                std::fprintf(stderr, "roomlife-content: cannot write %s\n", path.c_str());
                ok = false;
            }
        }
    };
    // The sampling inside each file is threaded too; a few files at a time keep the cores busy.
    std::vector<std::thread> pool;
    for (int t = 0; t < 3; ++t) pool.emplace_back(work);
    // The threads use this function's locals by reference, so they must finish before it returns
    // and before the flag is read.
    for (auto& th : pool) th.join();
    // After a failed write the clean-up is skipped: old files stay, and so does the old list, from
    // which a later successful run can still delete them.
    return ok && forget_old_files(out, files);
}

}  // namespace content
