// A compiled and linked GLSL program with its uniform locations looked up once by name.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Result.h"
#include "engine/render/GlFunctions.h"

namespace Engine {

class GlProgram {
public:
    // gl outlives the program.
    static Result<GlProgram> Build(const GlFunctions& gl, const char* vertexSource, const char* fragmentSource);
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return id_; }
    void Use() const { gl_->UseProgram(id_); }
    // -1 for names the program does not use.
    GLint Location(const char* name);

private:
    const GlFunctions* gl_ = nullptr;
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace Engine
