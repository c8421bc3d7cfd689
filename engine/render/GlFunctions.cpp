/*
 * Fills the function table by asking a caller-supplied lookup for each OpenGL entry point by name.
 * The lookups run in sequence through one small helper that remembers the first name not found,
 * and the table is handed out only if there was none. A caller therefore gets either a complete
 * table or an error, not a partly filled one.
 */
#include "engine/render/GlFunctions.h"

#include <string>
#include <type_traits>

namespace Engine {

// The lookup is used only during this call and is not stored. The table is returned by value, so
// the caller decides where it lives; GlProgram keeps a pointer to it.
Result<GlFunctions> GlFunctions::Load(const std::function<void*(const char*)>& find) {
    GlFunctions gl;
    // Doubles as the failure flag. It can point at the name directly because the names are string
    // literals, which live as long as the program.
    const char* missing = nullptr;
    const auto bind = [&](auto& slot, const char* name) {
        // After the first failure the remaining binds do nothing, so the error names the first
        // missing function in the order below.
        if (missing) return;
        void* found = find(name);
        if (!found) missing = name;
        // slot is a reference, so decltype yields a reference type; removing it leaves the
        // function pointer type to cast to. The cast checks nothing: a name paired with the wrong
        // slot would compile and then be called with the wrong signature.
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(found);
    };
    // Each slot is paired with its own name prefixed by "gl". A slot added to the struct needs a
    // line here, or it stays null without Load reporting it.
    bind(gl.ActiveTexture, "glActiveTexture");
    bind(gl.AttachShader, "glAttachShader");
    bind(gl.BindBuffer, "glBindBuffer");
    bind(gl.BindFramebuffer, "glBindFramebuffer");
    bind(gl.BindRenderbuffer, "glBindRenderbuffer");
    bind(gl.BindTexture, "glBindTexture");
    bind(gl.BindVertexArray, "glBindVertexArray");
    bind(gl.BlendFuncSeparate, "glBlendFuncSeparate");
    bind(gl.BlitFramebuffer, "glBlitFramebuffer");
    bind(gl.BufferData, "glBufferData");
    bind(gl.Clear, "glClear");
    bind(gl.ClearColor, "glClearColor");
    bind(gl.ClearDepth, "glClearDepth");
    bind(gl.CompileShader, "glCompileShader");
    bind(gl.CreateProgram, "glCreateProgram");
    bind(gl.CreateShader, "glCreateShader");
    bind(gl.CullFace, "glCullFace");
    bind(gl.DeleteBuffers, "glDeleteBuffers");
    bind(gl.DeleteFramebuffers, "glDeleteFramebuffers");
    bind(gl.DeleteProgram, "glDeleteProgram");
    bind(gl.DeleteRenderbuffers, "glDeleteRenderbuffers");
    bind(gl.DeleteShader, "glDeleteShader");
    bind(gl.DeleteTextures, "glDeleteTextures");
    bind(gl.DeleteVertexArrays, "glDeleteVertexArrays");
    bind(gl.DepthFunc, "glDepthFunc");
    bind(gl.DepthMask, "glDepthMask");
    bind(gl.Disable, "glDisable");
    bind(gl.DrawArrays, "glDrawArrays");
    bind(gl.DrawElements, "glDrawElements");
    bind(gl.Enable, "glEnable");
    bind(gl.EnableVertexAttribArray, "glEnableVertexAttribArray");
    bind(gl.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
    bind(gl.FrontFace, "glFrontFace");
    bind(gl.GenBuffers, "glGenBuffers");
    bind(gl.GenFramebuffers, "glGenFramebuffers");
    bind(gl.GenRenderbuffers, "glGenRenderbuffers");
    bind(gl.GenTextures, "glGenTextures");
    bind(gl.GenVertexArrays, "glGenVertexArrays");
    bind(gl.GenerateMipmap, "glGenerateMipmap");
    bind(gl.GetError, "glGetError");
    bind(gl.GetFloatv, "glGetFloatv");
    bind(gl.GetProgramInfoLog, "glGetProgramInfoLog");
    bind(gl.GetProgramiv, "glGetProgramiv");
    bind(gl.GetShaderInfoLog, "glGetShaderInfoLog");
    bind(gl.GetShaderiv, "glGetShaderiv");
    bind(gl.GetString, "glGetString");
    bind(gl.GetUniformLocation, "glGetUniformLocation");
    bind(gl.LinkProgram, "glLinkProgram");
    bind(gl.PixelStorei, "glPixelStorei");
    bind(gl.ReadBuffer, "glReadBuffer");
    bind(gl.ReadPixels, "glReadPixels");
    bind(gl.RenderbufferStorage, "glRenderbufferStorage");
    bind(gl.Scissor, "glScissor");
    bind(gl.ShaderSource, "glShaderSource");
    bind(gl.TexImage2D, "glTexImage2D");
    bind(gl.TexParameterf, "glTexParameterf");
    bind(gl.TexParameteri, "glTexParameteri");
    bind(gl.Uniform1f, "glUniform1f");
    bind(gl.Uniform1i, "glUniform1i");
    bind(gl.Uniform2f, "glUniform2f");
    bind(gl.Uniform3f, "glUniform3f");
    bind(gl.Uniform4f, "glUniform4f");
    bind(gl.UniformMatrix3fv, "glUniformMatrix3fv");
    bind(gl.UniformMatrix4fv, "glUniformMatrix4fv");
    bind(gl.UseProgram, "glUseProgram");
    bind(gl.VertexAttribPointer, "glVertexAttribPointer");
    bind(gl.Viewport, "glViewport");
    if (missing) return Error{std::string("the OpenGL context has no ") + missing};
    return gl;
}

}  // namespace Engine
