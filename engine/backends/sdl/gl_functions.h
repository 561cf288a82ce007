/*
 * Names the OpenGL functions once, in two lists that take a macro, and expands those lists both
 * into the members of a table and into the code that loads them, so the two cannot drift apart and
 * a new function needs just one more line. Names stand without their gl prefix, which the
 * expanding macros add. The first list needs no types because they can be read from declarations;
 * the second pairs each name with its pointer type. A caller makes a context current, calls
 * load_gl_functions once, then reaches everything through functions().
 */
#pragma once
// The OpenGL 3.3 core functions the renderer uses, loaded through SDL from the current context, so
// nothing depends on which GL library the system links. functions() is valid once load_gl_functions
// succeeded; only the desktop renderer uses it, on the main thread.

#include <string>

#include <SDL2/SDL_opengl.h>

namespace engine::gl {

// OpenGL 1.x functions (declared by gl.h, so their types come from the declarations).
#define ROOMLIFE_GL1_FUNCTIONS(X) \
    X(GetString)                  \
    X(GetIntegerv)                \
    X(GetError)                   \
    X(Viewport)                   \
    X(Scissor)                    \
    X(Enable)                     \
    X(Disable)                    \
    X(DepthFunc)                  \
    X(DepthMask)                  \
    X(ColorMask)                  \
    X(CullFace)                   \
    X(FrontFace)                  \
    X(ClearColor)                 \
    X(Clear)                      \
    X(ClearDepth)                 \
    X(PixelStorei)                \
    X(ReadPixels)                 \
    X(GenTextures)                \
    X(DeleteTextures)             \
    X(BindTexture)                \
    X(TexImage2D)                 \
    X(TexParameteri)              \
    X(DrawBuffer)                 \
    X(ReadBuffer)                 \
    X(DrawElements)               \
    X(Finish)

// Later functions, typed by glext.h.
#define ROOMLIFE_GL_FUNCTIONS(X)                                 \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)             \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                   \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
    X(PFNGLBUFFERDATAPROC, BufferData)                           \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
    X(PFNGLVERTEXATTRIBIPOINTERPROC, VertexAttribIPointer)       \
    X(PFNGLTEXBUFFERPROC, TexBuffer)                             \
    X(PFNGLCREATESHADERPROC, CreateShader)                       \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
    X(PFNGLDELETESHADERPROC, DeleteShader)                       \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
    X(PFNGLATTACHSHADERPROC, AttachShader)                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                             \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv)                           \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)               \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)           \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                 \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)       \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)               \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)         \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)               \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)         \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)   \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

// One pointer per listed function, named without the prefix, so a call reads
// functions().Clear(mask). X(Clear) becomes a member Clear of the type of a pointer to glClear,
// and X(PFNGLUSEPROGRAMPROC, UseProgram) a member UseProgram of the type given. Every pointer
// starts null, and calling one before a successful load is undefined behaviour. The struct is
// plain data, which lets the loader fill a local one and assign it whole.
struct Functions {
// decltype only inspects the declaration and never uses the function, so this creates no link to a
// GL library, and it keeps the platform's calling convention in the type. The leading :: looks the
// name up among the global declarations instead of in engine::gl.
#define ROOMLIFE_GL1_MEMBER(name) decltype(&::gl##name) name = nullptr;
// The semicolon is part of the macro because the lists put nothing between their entries.
#define ROOMLIFE_GL_MEMBER(type, name) type name = nullptr;
    ROOMLIFE_GL1_FUNCTIONS(ROOMLIFE_GL1_MEMBER)
    ROOMLIFE_GL_FUNCTIONS(ROOMLIFE_GL_MEMBER)
#undef ROOMLIFE_GL_MEMBER
#undef ROOMLIFE_GL1_MEMBER
};

// From the current context; false with the first missing function's name in `error`.
bool load_gl_functions(std::string& error);
// Returns the shared table itself, not a copy: a reference taken earlier sees the pointers of a
// later load. Before the first successful load it is a table of nulls, with no check here.
[[nodiscard]] const Functions& functions();

}  // namespace engine::gl
