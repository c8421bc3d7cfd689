#include "engine/render/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/SdlWindow.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::uint64_t kEvictAfterFrames = 300;

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
uniform float uSpecular;
uniform float uSmoothness;
uniform vec3 uCameraPos;
uniform vec4 uFog;
uniform vec3 uFogColor;
uniform int uTransparent;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor * vColor;
    vec3 rgb = albedo.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toLight = -uLightDir;
        float diffuse = max(dot(n, toLight), 0.0);
        // Sky light from above, a darker bounce from the ground below.
        vec3 ambient = uAmbient * mix(0.7, 1.1, n.y * 0.5 + 0.5);
        vec3 toEye = normalize(uCameraPos - vWorld);
        vec3 halfway = normalize(toLight + toEye);
        float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), uSmoothness) * uSpecular : 0.0;
        rgb = albedo.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight;
    }
    rgb += uEmission;
    if (uFog.z > 0.5) {
        float d = distance(uCameraPos, vWorld);
        float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        rgb = mix(rgb, uFogColor, f);
    }
    fragColor = vec4(rgb, uTransparent == 1 ? albedo.a : 1.0);
}
)";

const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55)) : mix(uHorizon, uGround, min(1.0, -dir.y * 8.0));
    fragColor = vec4(c, 1.0);
}
)";

const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 36);

std::uint8_t ColorByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 n = model.Inverse().Transposed();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.Get(r, c);
    }
}

}  // namespace

Result<std::unique_ptr<GlRenderBackend>> GlRenderBackend::Create(SdlWindow& window) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(window));
    window.MakeCurrent();
    Status ok = backend->Initialise();
    if (!ok) return Error{ok.ErrorMessage()};
    return backend;
}

Status GlRenderBackend::Initialise() {
    auto lit = GlProgram::Build(kLitVertex, kLitFragment);
    if (!lit) return Error{lit.ErrorMessage()};
    lit_ = std::move(lit).Value();
    auto sky = GlProgram::Build(kSkyVertex, kSkyFragment);
    if (!sky) return Error{sky.ErrorMessage()};
    sky_ = std::move(sky).Value();
    auto overlay = GlProgram::Build(kOverlayVertex, kOverlayFragment);
    if (!overlay) return Error{overlay.ErrorMessage()};
    overlay_ = std::move(overlay).Value();

    u_ = {lit_.Location("uModel"),       lit_.Location("uViewProj"),   lit_.Location("uNormalMatrix"),
          lit_.Location("uUvTransform"), lit_.Location("uColor"),      lit_.Location("uTexture"),
          lit_.Location("uLit"),         lit_.Location("uLightDir"),   lit_.Location("uLightColor"),
          lit_.Location("uAmbient"),     lit_.Location("uEmission"),   lit_.Location("uSpecular"),
          lit_.Location("uSmoothness"),  lit_.Location("uCameraPos"),  lit_.Location("uFog"),
          lit_.Location("uFogColor"),    lit_.Location("uTransparent")};

    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    glGenBuffers(1, &overlayIbo_);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);

    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
    }
    if (glGetError() != GL_NO_ERROR) return Error{"OpenGL set-up failed"};
    return {};
}

GlRenderBackend::~GlRenderBackend() {
    window_.MakeCurrent();
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &overlayVao_);
    glDeleteBuffers(1, &overlayVbo_);
    glDeleteBuffers(1, &overlayIbo_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
}

void GlRenderBackend::EnsureTarget(int width, int height) {
    // A window whose drawable is the frame's size is drawn into directly: a copy of every pixel
    // each frame saved, which software GL feels. Otherwise an off-screen target, scaled on showing.
    const bool direct = window_.DrawableWidth() == width && window_.DrawableHeight() == height;
    if (direct) {
        direct_ = true;
        width_ = width;
        height_ = height;
        return;
    }
    if (fbo_ && !direct_ && width == width_ && height == height_) return;
    direct_ = false;
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenRenderbuffers(1, &colorBuffer_);
        glGenRenderbuffers(1, &depthBuffer_);
    }
    width_ = width;
    height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
}

void GlRenderBackend::BeginFrame(int width, int height) {
    ++frame_;
    window_.MakeCurrent();
    EnsureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlRenderBackend::GpuMesh& GlRenderBackend::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.Id()];
    g.lastUsed = frame_;
    if (g.vao && g.version == mesh.Version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    }
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    std::vector<PackedVertex> packed(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        PackedVertex& p = packed[i];
        p.position[0] = v[i].x;
        p.position[1] = v[i].y;
        p.position[2] = v[i].z;
        const Vector3 normal = i < n.size() ? n[i] : Vector3::Up();
        p.normal[0] = normal.x;
        p.normal[1] = normal.y;
        p.normal[2] = normal.z;
        const Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        p.uv[0] = t.x;
        p.uv[1] = t.y;
        const Color c = i < colors.size() ? colors[i] : Color::White();
        p.color[0] = ColorByte(c.r);
        p.color[1] = ColorByte(c.g);
        p.color[2] = ColorByte(c.b);
        p.color[3] = ColorByte(c.a);
    }
    std::vector<std::uint32_t> indices;
    g.ranges.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& t = mesh.Triangles(s);
        g.ranges.emplace_back(static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(t.size()));
        indices.insert(indices.end(), t.begin(), t.end());
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    g.version = mesh.Version();
    return g;
}

GLuint GlRenderBackend::TextureFor(const Texture* texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return white_;
    GpuTexture& g = textures_[texture->Id()];
    g.lastUsed = frame_;
    if (g.id && g.version == texture->Version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    Image flipped = texture->GetImage();
    flipped.FlipVertically();  // images keep rows from the top, GL from the bottom
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flipped.Width(), flipped.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.Bytes().data());
    const GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    switch (texture->filter) {
        case TextureFilter::Point:
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            break;
        case TextureFilter::Bilinear:
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            break;
        case TextureFilter::Trilinear:
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            break;
    }
    if (maxAnisotropy_ > 1.0f && texture->filter == TextureFilter::Trilinear) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::clamp(texture->anisotropy, 1.0f, maxAnisotropy_));
    }
    g.version = texture->Version();
    return g.id;
}

void GlRenderBackend::DrawSky(const CameraFrame& f) {
    const Matrix4x4 inverse = f.viewProjection.Inverse();
    sky_.Use();
    glUniformMatrix4fv(sky_.Location("uInverseViewProj"), 1, GL_FALSE, inverse.m.data());
    const RenderSettings& s = f.settings;
    glUniform3f(sky_.Location("uTop"), s.skyTopColor.r, s.skyTopColor.g, s.skyTopColor.b);
    glUniform3f(sky_.Location("uHorizon"), s.skyHorizonColor.r, s.skyHorizonColor.g, s.skyHorizonColor.b);
    glUniform3f(sky_.Location("uGround"), s.groundHorizonColor.r, s.groundHorizonColor.g, s.groundHorizonColor.b);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
}

void GlRenderBackend::DrawCamera(const CameraFrame& f) {
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
    if (f.viewport) {
        // Only the rectangle: its clear and its picture leave the rest of the frame alone.
        const GLint x = static_cast<GLint>(std::lround(f.viewport->x));
        const GLint y = static_cast<GLint>(std::lround(f.viewport->y));
        const GLsizei w = std::max<GLsizei>(1, static_cast<GLsizei>(std::lround(f.viewport->width)));
        const GLsizei h = std::max<GLsizei>(1, static_cast<GLsizei>(std::lround(f.viewport->height)));
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    } else {
        glViewport(0, 0, width_, height_);
        glDisable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    switch (f.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);  // the sky goes in after the opaque items
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(f.backgroundColor.r, f.backgroundColor.g, f.backgroundColor.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    lit_.Use();
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, f.viewProjection.m.data());
    glUniform3f(u_.lightDir, f.lightDirection.x, f.lightDirection.y, f.lightDirection.z);
    const Color light = f.hasLight ? f.lightColor : Color::Black();
    glUniform3f(u_.lightColor, light.r, light.g, light.b);
    const Color& a = f.settings.ambientLight;
    glUniform3f(u_.ambient, a.r, a.g, a.b);
    glUniform3f(u_.cameraPos, f.position.x, f.position.y, f.position.z);
    glUniform3f(u_.fogColor, f.settings.fogColor.r, f.settings.fogColor.g, f.settings.fogColor.b);
    glUniform1i(u_.texture, 0);
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // triangles are clockwise from the front in the game's left-handed space
    DrawItems(f, f.opaque, false);
    if (f.clearFlags == CameraClearFlags::Skybox) {
        // Only where nothing opaque was drawn: the far-plane depth test skips covered pixels.
        DrawSky(f);
        lit_.Use();
    }
    DrawItems(f, f.transparent, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
}

void GlRenderBackend::DrawItems(const CameraFrame& f, const std::vector<DrawItem>& items, bool transparent) {
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glUniform1i(u_.transparent, transparent ? 1 : 0);
    bool culling = true;
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const Material* lastMaterial = nullptr;
    const Mesh* lastMesh = nullptr;
    GpuMesh* gpu = nullptr;
    for (const DrawItem& item : items) {
        if (item.doubleSided == culling) {
            culling = !item.doubleSided;
            if (culling) {
                glEnable(GL_CULL_FACE);
            } else {
                glDisable(GL_CULL_FACE);
            }
        }
        if (item.mesh != lastMesh) {
            gpu = &Upload(*item.mesh);
            glBindVertexArray(gpu->vao);
            lastMesh = item.mesh;
        }
        if (item.material != lastMaterial) {
            const Material& m = *item.material;
            glBindTexture(GL_TEXTURE_2D, TextureFor(m.mainTexture.get()));
            glUniform4f(u_.color, m.color.r, m.color.g, m.color.b, m.color.a);
            glUniform4f(u_.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                        m.mainTextureOffset.y);
            glUniform1i(u_.lit, m.lit ? 1 : 0);
            glUniform3f(u_.emission, m.emission.r, m.emission.g, m.emission.b);
            glUniform1f(u_.specular, m.specular);
            glUniform1f(u_.smoothness, std::max(1.0f, m.smoothness));
            const bool fog = f.settings.fog && m.receiveFog;
            glUniform4f(u_.fog, f.settings.fogStart, f.settings.fogEnd, fog ? 1.0f : 0.0f, 0.0f);
            lastMaterial = item.material;
        }
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, item.model.m.data());
        float normal[9];
        NormalMatrix(item.model, normal);
        glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal);
        const auto& range = gpu->ranges[static_cast<std::size_t>(item.subMesh)];
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.second), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
    }
}

void GlRenderBackend::DrawOverlay(const DrawList2D& list) { DrawOverlayCommands(list, 0, list.Commands().size()); }

void GlRenderBackend::DrawOverlayCommands(const DrawList2D& list, std::size_t first, std::size_t end) {
    end = std::min(end, list.Commands().size());
    if (first >= end) return;
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay_.Use();
    glUniform2f(overlay_.Location("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(overlay_.Location("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(overlayVao_);
    // A list drawn in parts (around cameras layered into it) is uploaded once a frame.
    if (overlayUploaded_ != &list || overlayFrame_ != frame_) {
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex2D)),
                     list.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                     list.Indices().data(), GL_STREAM_DRAW);
        overlayUploaded_ = &list;
        overlayFrame_ = frame_;
    }
    for (std::size_t i = first; i < end; ++i) {
        const DrawList2D::Command& c = list.Commands()[i];
        if (c.indexCount == 0) continue;
        if (c.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(c.clip->x)), static_cast<GLint>(std::floor(c.clip->y)),
                      static_cast<GLsizei>(std::ceil(c.clip->width)), static_cast<GLsizei>(std::ceil(c.clip->height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(c.texture.get()));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.firstIndex) * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void GlRenderBackend::EndFrame(bool present) {
    if (present && !direct_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const int w = window_.DrawableWidth(), h = window_.DrawableHeight();
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }
    if (frame_ % 120 == 0) Evict();
}

void GlRenderBackend::Evict() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

Result<Image> GlRenderBackend::ReadPixels() {
    if ((!direct_ && !fbo_) || width_ <= 0 || height_ <= 0) return Error{"no frame drawn yet"};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Target());
    if (direct_) glReadBuffer(GL_BACK);  // the frame not yet shown
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Image image(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.MutableBytes().data());
    image.FlipVertically();
    for (std::size_t i = 3; i < image.MutableBytes().size(); i += 4) image.MutableBytes()[i] = 255;  // opaque picture
    if (glGetError() != GL_NO_ERROR) return Error{"reading the frame failed"};
    return image;
}

}  // namespace Engine
