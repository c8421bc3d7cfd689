#include "engine/render/GlProgram.h"

#include <vector>

namespace Engine {
namespace {

Result<GLuint> Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        return Error{std::string("shader compile failed: ") + log.data()};
    }
    return shader;
}

}  // namespace

Result<GlProgram> GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    auto vs = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vs) return Error{vs.ErrorMessage()};
    auto fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        glDeleteShader(vs.Value());
        return Error{fs.ErrorMessage()};
    }
    GlProgram program;
    program.id_ = glCreateProgram();
    glAttachShader(program.id_, vs.Value());
    glAttachShader(program.id_, fs.Value());
    glLinkProgram(program.id_);
    glDeleteShader(vs.Value());
    glDeleteShader(fs.Value());
    GLint ok = 0;
    glGetProgramiv(program.id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program.id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program.id_, length, nullptr, log.data());
        return Error{std::string("shader link failed: ") + log.data()};
    }
    return program;
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(other.id_), locations_(std::move(other.locations_)) {
    other.id_ = 0;
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        id_ = other.id_;
        locations_ = std::move(other.locations_);
        other.id_ = 0;
    }
    return *this;
}

GLint GlProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const GLint location = glGetUniformLocation(id_, name);
    locations_.emplace(name, location);
    return location;
}

}  // namespace Engine
