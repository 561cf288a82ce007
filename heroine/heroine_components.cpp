/*
 * Enters the heroine's component types in the engine's registry and adds a script command that
 * prints her state. One function does this for a game that registers the engine's types itself;
 * the other adds those types first, so that her template can be loaded in a bare world such as a
 * test.
 */
#include "heroine/heroine_components.h"

#include <cstdio>

#include "engine/anim/anim_components.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/runner/script_commands.h"
#include "engine/scene/component_type.h"
#include "heroine/DressUpBehavior.h"
#include "heroine/expression.h"
#include "heroine/face.h"
#include "heroine/hair_chain.h"
#include "heroine/head_look.h"
#include "heroine/heroine_dump.h"
#include "heroine/look_at.h"
#include "heroine/motion_modes.h"
#include "heroine/pointer_look.h"
#include "heroine/room_heroine.h"
#include "heroine/unit.h"
#include "springs/spring_bone_components.h"

// A new component type of hers needs a line here before a template can name it.
void register_heroine_components() {
    engine::ComponentRegistry::add<DressUpBehavior>();
    engine::ComponentRegistry::add<room_heroine>();
    engine::ComponentRegistry::add<unit>();
    engine::ComponentRegistry::add<head_look>();
    engine::ComponentRegistry::add<look_at>();
    engine::ComponentRegistry::add<LookAt>();
    engine::ComponentRegistry::add<eye_mode>();
    engine::ComponentRegistry::add<face>();
    engine::ComponentRegistry::add<expression>();
    engine::ComponentRegistry::add<body_mode_x>();
    engine::ComponentRegistry::add<body_mode_yz>();
    engine::ComponentRegistry::add<head_mode>();
    engine::ComponentRegistry::add<face_mode>();
    engine::ComponentRegistry::add<hair>();
    engine::ComponentRegistry::add<hair_ex>();
    engine::ComponentRegistry::add<part>();
    engine::ScriptCommands::add("dump heroine", [](const engine::ScriptCall& call) {
        // The first word after the command chooses whom to describe; without one the default
        // description is printed.
        const std::string text = call.words.empty() ? describe_heroine() : describe_heroine(call.words[0]);
        std::fwrite(text.data(), 1, text.size(), stdout);
        // Flushed at once, so a program reading the output through a pipe gets the text without
        // waiting for the buffer to fill.
        std::fflush(stdout);
        return true;
    });
}

void register_heroine_and_what_she_is_made_of() {
    engine::register_scene_components();
    engine::register_render_components();
    engine::register_anim_components();
    engine::register_audio_components();
    engine::register_physics_components();
    register_spring_bone_components();
    // This also brings the dump command, so a world set up this way answers it too.
    register_heroine_components();
}
