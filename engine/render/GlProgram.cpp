/*
 * Compiles and links a vertex and fragment shader pair into a program object that owns its GL id.
 * Build passes each source through Compile and returns either a linked program or the driver's log
 * as an error. Ownership moves with the object, with id 0 meaning nothing to delete, and uniform
 * locations are cached per program.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace Engine {
namespace {

Result<GLuint> Compile(const GlFunctions& gl, GLenum type, const char* source) {
    const GLuint shader = gl.CreateShader(type);
    // The null length array makes GL read the source up to its terminating zero.
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zero byte, so the text is a valid empty string even without a log.
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        gl.GetShaderInfoLog(shader, length, nullptr, log.data());
        gl.DeleteShader(shader);
        return Error{std::string("shader compile failed: ") + log.data()};
    }
    return shader;
}

}  // namespace

Result<GlProgram> GlProgram::Build(const GlFunctions& gl, const char* vertexSource, const char* fragmentSource) {
    auto vs = Compile(gl, GL_VERTEX_SHADER, vertexSource);
    if (!vs) return Error{vs.ErrorMessage()};
    auto fs = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        // The vertex shader is a bare id that nothing else would release on this path.
        gl.DeleteShader(vs.Value());
        return Error{fs.ErrorMessage()};
    }
    GlProgram program;
    // Only the address is kept, so the table must outlive the program, whose destructor calls
    // through it.
    program.gl_ = &gl;
    program.id_ = gl.CreateProgram();
    gl.AttachShader(program.id_, vs.Value());
    gl.AttachShader(program.id_, fs.Value());
    gl.LinkProgram(program.id_);
    gl.DeleteShader(vs.Value());
    gl.DeleteShader(fs.Value());
    GLint ok = 0;
    gl.GetProgramiv(program.id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl.GetProgramiv(program.id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        gl.GetProgramInfoLog(program.id_, length, nullptr, log.data());
        // The local program's destructor deletes the GL object on this return.
        return Error{std::string("shader link failed: ") + log.data()};
    }
    return program;
}

GlProgram::~GlProgram() {
    if (id_) gl_->DeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : gl_(other.gl_), id_(other.id_), locations_(std::move(other.locations_)) {
    // Otherwise both objects would delete the same id.
    other.id_ = 0;
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) gl_->DeleteProgram(id_);
        gl_ = other.gl_;
        id_ = other.id_;
        locations_ = std::move(other.locations_);
        other.id_ = 0;
    }
    return *this;
}

GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint location = gl_->GetUniformLocation(id_, name);
    // A location of -1 is cached too, so an unknown name is asked for only once.
    locations_.emplace(name, location);
    return location;
}

}  // namespace Engine
