#pragma once
// The fixture of the director's tests: a fresh run with the bus, a listener of what it delivers, the
// system hub and a started director; scripts are written into the writable folder's "config" bundle,
// which stands in for the game's own (the store opens it once, so it is made before anything asks).

#include <filesystem>
#include <fstream>
#include <string>

#include "core/test_hub.h"
#include "director/director.h"
#include "director/director_components.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace director_testing {

class DirectorTest : public test_hub::HubTest {
  protected:
    DirectorTest() {
        register_director_components();
        std::filesystem::create_directories(writable() / "config");
    }

    // The hub and the director on objects of their own, started.
    director& make_director() {
        make_hub();
        director& made = make_object("director").add_component<director>();
        step();
        log().clear();  // the hub's start-up has its own say, which is not the director's
        return made;
    }

    // "config/<file>": a root element holding the labels' XML as given.
    void write_script(const std::string& file, const std::string& labels) {
        const std::filesystem::path folder = writable() / "config";
        const std::string text =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n" + labels + "\n</root>\n";
        std::ofstream(folder / (file + ".xml"), std::ios::binary) << text;
    }

    // The error lines logged so far, one a line, for failure messages.
    std::string errors() {
        std::string out;
        for (const auto& line : log().lines()) {
            if (line.kind == engine::LogKind::Error) out += line.text + "\n";
        }
        return out;
    }

    // An object in the director's registry.
    engine::SceneObject& registered(director& d, const std::string& name) {
        engine::SceneObject& object = make_object(name);
        d.add_object(object);
        return object;
    }

    // Frames until the director has no script left (at most `limit`); the frames it took.
    int run_to_end(director& d, int limit = 1000, float dt = kFrame) {
        for (int frame = 1; frame <= limit; ++frame) {
            step(1, dt);
            if (d.m_directors.empty()) return frame;
        }
        return -1;
    }
};

// The x of an object: scripts of these tests mark their progress with "object_pos".
inline float mark(const engine::SceneObject& object) {
    return object.transform().local_position().x;
}

}  // namespace director_testing
