/*
 * Looks up each OpenGL function by name through SDL and keeps the pointers in one table for the
 * whole program.
 */
#include "engine/backends/sdl/gl_functions.h"

#include <SDL2/SDL_video.h>

namespace engine::gl {

namespace {
Functions g_functions;
}  // namespace

bool load_gl_functions(std::string& error) {
    // Filled aside and copied over only when complete, so a failed load leaves the earlier table
    // as it was.
    Functions f;
#define ROOMLIFE_GL_LOAD(type, name)                                    \
    f.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!f.name) {                                                      \
        error = "the OpenGL function gl" #name " is missing";           \
        return false;                                                   \
    }
#define ROOMLIFE_GL1_LOAD(name) ROOMLIFE_GL_LOAD(decltype(&::gl##name), name)
    ROOMLIFE_GL1_FUNCTIONS(ROOMLIFE_GL1_LOAD)
    ROOMLIFE_GL_FUNCTIONS(ROOMLIFE_GL_LOAD)
#undef ROOMLIFE_GL1_LOAD
#undef ROOMLIFE_GL_LOAD
    g_functions = f;
    return true;
}

const Functions& functions() {
    return g_functions;
}

}  // namespace engine::gl
