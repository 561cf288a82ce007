/*
 * Builds the content models, renders a fixed list of views of them and writes each as a PNG,
 * together with contact sheets of the painted pictures. dressed turns the figure and her clothes
 * into render items that share a clip, a time and an offset, and the local save in write_previews
 * encodes each image and remembers whether a write failed. The items hold pointers to models, so
 * each model must outlive the render call that uses it.
 */
#include "tools/content/previews.h"

#include "tools/content/chooser_pictures.h"
#include "tools/content/match3_pictures.h"
#include "tools/content/newbie_pictures.h"
#include "tools/content/reward_pictures.h"
#include "tools/content/room_pictures.h"
#include "tools/content/super_reward_pictures.h"

#include <cstdio>

#include "engine/files/file_io.h"
#include "tools/content/heroine.h"
#include "tools/content/outfits.h"
#include "tools/content/preview.h"
#include "tools/content/room.h"

namespace content {
namespace {

// Node names that dressed hides on the figure. The face_role_two picture passes a different list,
// which leaves out girl04_head and varra_hair and so lets them show.
const std::set<std::string> k_role_two = {"girl04_head", "hair21", "varra_hair", "xuankuang"};

std::vector<PreviewItem> dressed(const Model& girl, const std::vector<Model>& parts, const std::string& clip,
                                 float time, std::map<std::string, float> shapes = {},
                                 vec3 offset = vec3(0)) {
    std::vector<PreviewItem> items{{&girl, clip, time, k_role_two, shapes, offset}};
    // Takes p by reference because its address is stored; the address of a copy would be dead
    // after the loop step.
    for (const auto& p : parts) items.push_back({&p, clip, time, {}, {}, offset});
    return items;
}

}  // namespace

bool write_previews(const std::filesystem::path& folder) {
    std::error_code ec;
    // The error is not checked here: if the folder cannot be made, the first save fails and ok
    // turns false.
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    auto save = [&](const std::string& name, const engine::Image& image) {
        if (!engine::write_file_atomic(folder / (name + ".png"), engine::encode_png(image))) {
            std::fprintf(stderr, "roomlife-content: cannot write %s\n", (folder / name).c_str());
            // One failed write does not stop the run; the remaining pictures are still tried and
            // the result is reported at the end.
            ok = false;
        }
    };
    save("match3_atlas", contact_sheet(match3_pictures()));
    save("room_atlas", contact_sheet(room_pictures()));
    save("super_reward_atlas", contact_sheet(super_reward_pictures()));
    save("reward_atlas", contact_sheet(reward_pictures()));
    save("newbie_atlas", contact_sheet(newbie_pictures()));
    save("chooser_atlas", contact_sheet(chooser_pictures()));
    const Model girl = heroine_model();
    const std::vector<Model> outfit = {part_model("body33"), part_model("shoes28")};

    PreviewCamera full;
    full.eye = {0.0f, 1.0f, 3.0f};
    full.target = {0.0f, 0.84f, 0.0f};
    save("front", render_preview(dressed(girl, outfit, "Take 001", 0), full));
    PreviewCamera side = full;
    side.eye = {2.2f, 1.2f, 2.1f};
    save("three_quarter", render_preview(dressed(girl, outfit, "Take 001", 0), side));
    PreviewCamera back = full;
    back.eye = {0.4f, 1.2f, -3.0f};
    save("back", render_preview(dressed(girl, outfit, "Take 001", 0), back));

    PreviewCamera face;
    face.eye = {0.0f, 1.47f, 0.62f};
    face.target = {0.0f, 1.455f, 0.0f};
    face.width = face.height = 480;
    save("face", render_preview(dressed(girl, {}, "", 0), face));
    save("face_talk_blink",
         render_preview(dressed(girl, {}, "", 0, {{"mouth_a", 1.0f}, {"blink", 1.0f}, {"brow_up", 1.0f}}),
                        face));
    save(
        "face_smile",
        render_preview(
            dressed(girl, {}, "", 0, {{"mouth_smile", 1.0f}, {"cheek_up", 1.0f}, {"brow_sad", 0.5f}}), face));

    {
        std::vector<PreviewItem> two{
            {&girl, "", 0, {"girl01_head", "hair13", "hair21", "xuankuang"}, {}, vec3(0)}};
        save("face_role_two", render_preview(two, face));
    }
    for (const char* clip :
         {"girl01_walk", "girl01_sit", "girl01_wave", "girl01_happy", "girl01_lie", "girl01_dance01"}) {
        PreviewCamera cam = side;
        cam.eye = {2.4f, 1.3f, 2.6f};
        save(std::string("clip_") + clip, render_preview(dressed(girl, outfit, clip, 0.3f), cam));
    }
    for (const auto& part : part_list()) {
        std::vector<Model> parts{part_model(part.name)};
        // These types get no dressed picture; three head pieces are drawn together below instead.
        if (part.type == "acc" || part.type == "glass") continue;
        PreviewCamera cam = full;
        cam.width = 320;
        cam.height = 540;
        save("part_" + part.name, render_preview(dressed(girl, parts, "ready", 0), cam));
    }
    {
        // Static pieces ride on the head bone: draw them at its rest place.
        const Model hat = part_model("ACC12"), glasses = part_model("glass00"), bow = part_model("ACC00");
        std::vector<PreviewItem> items = dressed(girl, {}, "", 0);
        const vec3 head(0, 1.355f, -0.005f);
        // Nothing attaches these pieces to the figure here. A fixed offset moves them into place,
        // which fits only because the empty clip name leaves the figure in her rest pose.
        for (const Model* m : {&hat, &glasses, &bow}) items.push_back({m, "", 0, {}, {}, head});
        PreviewCamera cam = face;
        cam.eye = {0.35f, 1.55f, 0.7f};
        cam.target = {0, 1.5f, 0};
        save("accessories", render_preview(items, cam));
    }
    const Model room = room_model();
    PreviewCamera view;
    // The eye is inside the room, whose front wall stands at z = 2.0. The renderer draws both
    // sides of a triangle, so from beyond that wall the wall itself would cover the scene.
    view.eye = {0.0f, 1.45f, 1.6f};
    view.target = {0.0f, 1.0f, -2.0f};
    view.fov_degrees = 60;
    view.width = 720;
    view.height = 480;
    std::vector<PreviewItem> scene = dressed(girl, outfit, "Take 001", 0);
    scene.push_back({&room, "", 0, {}, {}, vec3(0)});
    save("room", render_preview(scene, view));
    PreviewCamera corner = view;
    // Toward the bed and the bath (in the file, the room mirrored, they are at +x).
    corner.eye = {-1.8f, 1.7f, 1.6f};
    corner.target = {1.5f, 0.6f, -0.5f};
    save("room_corner", render_preview({{&room, "", 0, {}, {}, vec3(0)}}, corner));
    return ok;
}

}  // namespace content
