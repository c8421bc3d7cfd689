// A compiled and linked GLSL program with its uniform locations looked up once by name.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/core/Result.h"

namespace Engine {

class GlProgram {
public:
    static Result<GlProgram> Build(const char* vertexSource, const char* fragmentSource);
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    // -1 for names the program does not use.
    GLint Location(const char* name);

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace Engine
