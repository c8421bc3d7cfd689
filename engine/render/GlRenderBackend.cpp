/*
 * Turns camera frames and 2D draw lists into OpenGL calls, with the GLSL sources kept as strings
 * beside the code that feeds them. BeginFrame picks and clears the target, DrawCamera and the
 * overlay methods draw into it, and EndFrame copies an off-screen target to the window; the buffer
 * swap is not done here. Upload and TextureFor keep GPU copies keyed by id, refreshed when the
 * version differs and stamped with frame_, which Evict later compares. GL state outlives a method
 * call, so the drawing methods set the state they depend on before clearing or drawing.
 */
#include "engine/render/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/SdlWindow.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Counted in BeginFrame calls, not in time, so the delay gets shorter as the frame rate rises.
constexpr std::uint64_t kEvictAfterFrames = 300;

// World position goes to the fragment stage for the eye vector and fog distance. The normal is not
// normalised here because interpolation changes its length again. uUvTransform holds scale in xy
// and offset in zw: a coordinate of 0.5 with scale 2 and offset 0.25 becomes 1.25.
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

// uLightDir points the way the light travels, hence the negation; it is not normalised here, so
// its length scales the diffuse term. Back faces flip the normal so that double-sided items are
// lit on both sides. Emission is added after lighting but before fog, so distance hides it too.
// With fog from 10 to 30, a point 20 away is half fog colour; the 0.001 floor avoids dividing by
// zero when start and end are equal.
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

// Builds one triangle covering the screen from gl_VertexID alone: ids 0, 1 and 2 give (-1,-1),
// (3,-1) and (-1,3). With z and w both 1 its depth is the far plane, so it passes GL_LEQUAL just
// where the depth buffer still holds the cleared 1.0.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view ray comes from unprojecting the pixel on the near and far planes and subtracting, which
// needs no camera position. The power of 0.55 makes the sky leave the horizon colour quickly: at
// dir.y 0.25 it is already about 47% top colour. Below the horizon the ground colour is complete
// from dir.y -0.125 down.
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

// Positions are in pixels with the origin at the bottom left: on an 800 pixel wide frame x = 0
// maps to -1, 400 to 0 and 800 to 1.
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

// Untextured shapes share this program: TextureFor gives them the white pixel, which leaves vColor
// unchanged.
const char* kOverlayFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Interleaved layout of a mesh vertex in the buffer. Eight floats and four colour bytes make 36
// bytes without padding; the attribute pointers in Upload take their offsets and stride from it,
// so a change here must be matched there and in the lit vertex shader.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 36);

// Rounds to the nearest step, so 0.5 becomes 128. Values outside 0 to 1 are clamped first, since
// the cast would otherwise wrap them.
std::uint8_t ColorByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The inverse transpose keeps normals perpendicular to surfaces under uneven scale: scaling x by 2
// multiplies a normal's x by 0.5. Output is column by column, as UniformMatrix3fv expects without
// transposing, so row 1 of column 2 lands in out[7]. Lengths are not preserved; the fragment
// shader normalises.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 n = model.Inverse().Transposed();
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n.Get(r, c);
    }
}

}  // namespace

// The context must be current before the GL functions are loaded and used. When Initialise fails,
// the unique_ptr destroys the half-built backend, whose destructor copes because GL's delete calls
// ignore the name 0.
Result<std::unique_ptr<GlRenderBackend>> GlRenderBackend::Create(SdlWindow& window) {
    window.MakeCurrent();
    auto gl = GlFunctions::Load([&window](const char* name) { return window.GlFunction(name); });
    if (!gl) return Error{gl.ErrorMessage()};
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(window, gl.Value()));
    Status ok = backend->Initialise();
    if (!ok) return Error{ok.ErrorMessage()};
    return backend;
}

// Builds the programs first and returns at the first failure, leaving later handles at 0 for the
// destructor.
Status GlRenderBackend::Initialise() {
    auto lit = GlProgram::Build(gl_, kLitVertex, kLitFragment);
    if (!lit) return Error{lit.ErrorMessage()};
    lit_ = std::move(lit).Value();
    auto sky = GlProgram::Build(gl_, kSkyVertex, kSkyFragment);
    if (!sky) return Error{sky.ErrorMessage()};
    sky_ = std::move(sky).Value();
    auto overlay = GlProgram::Build(gl_, kOverlayVertex, kOverlayFragment);
    if (!overlay) return Error{overlay.ErrorMessage()};
    overlay_ = std::move(overlay).Value();

    // Filled by position, so this order must match the fields of LitUniforms. They are all GLint,
    // so a swapped pair would still compile and send values to the wrong uniform.
    u_ = {lit_.Location("uModel"),       lit_.Location("uViewProj"),   lit_.Location("uNormalMatrix"),
          lit_.Location("uUvTransform"), lit_.Location("uColor"),      lit_.Location("uTexture"),
          lit_.Location("uLit"),         lit_.Location("uLightDir"),   lit_.Location("uLightColor"),
          lit_.Location("uAmbient"),     lit_.Location("uEmission"),   lit_.Location("uSpecular"),
          lit_.Location("uSmoothness"),  lit_.Location("uCameraPos"),  lit_.Location("uFog"),
          lit_.Location("uFogColor"),    lit_.Location("uTransparent")};

    // The core profile refuses to draw without a bound vertex array, even for the sky, which reads
    // no attributes.
    gl_.GenVertexArrays(1, &emptyVao_);
    gl_.GenVertexArrays(1, &overlayVao_);
    gl_.GenBuffers(1, &overlayVbo_);
    gl_.GenBuffers(1, &overlayIbo_);
    // The vertex array records the index buffer binding and, for each attribute, the buffer bound
    // when its pointer is set. Both buffers must therefore be bound after it and before the
    // pointers; drawing then needs just the vertex array.
    gl_.BindVertexArray(overlayVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIbo_);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                            reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                            reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                            reinterpret_cast<void*>(offsetof(Vertex2D, color)));
    // Unbound so that a later index buffer binding cannot replace the one recorded here.
    gl_.BindVertexArray(0);

    // Stands in for a missing texture: multiplying by white changes nothing, so the shaders need
    // no untextured variant.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    gl_.GenTextures(1, &white_);
    gl_.BindTexture(GL_TEXTURE_2D, white_);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    // The default minifying filter wants mipmaps; with a single level the texture would be
    // incomplete and not sample as white.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Both extensions use the same enum for the limit. Without either, maxAnisotropy_ stays 1 and
    // TextureFor skips the setting.
    if (window_.GlExtension("GL_EXT_texture_filter_anisotropic") ||
        window_.GlExtension("GL_ARB_texture_filter_anisotropic")) {
        gl_.GetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &maxAnisotropy_);
    }
    // GL holds an error flag until it is read, so one check here catches a failure in the calls
    // above.
    if (gl_.GetError() != GL_NO_ERROR) return Error{"OpenGL set-up failed"};
    return {};
}

// The context must be current for the deletes, and stays so while the member programs are
// destroyed after this body.
GlRenderBackend::~GlRenderBackend() {
    window_.MakeCurrent();
    for (auto& [id, m] : meshes_) {
        gl_.DeleteVertexArrays(1, &m.vao);
        gl_.DeleteBuffers(1, &m.vbo);
        gl_.DeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) gl_.DeleteTextures(1, &t.id);
    gl_.DeleteTextures(1, &white_);
    gl_.DeleteVertexArrays(1, &emptyVao_);
    gl_.DeleteVertexArrays(1, &overlayVao_);
    gl_.DeleteBuffers(1, &overlayVbo_);
    gl_.DeleteBuffers(1, &overlayIbo_);
    if (fbo_) gl_.DeleteFramebuffers(1, &fbo_);
    if (colorBuffer_) gl_.DeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) gl_.DeleteRenderbuffers(1, &depthBuffer_);
}

void GlRenderBackend::EnsureTarget(int width, int height) {
    // A window whose drawable is the frame's size is drawn into directly: a copy of every pixel
    // each frame saved, which software GL feels. Otherwise an off-screen target, scaled on showing.
    const bool direct = window_.DrawableWidth() == width && window_.DrawableHeight() == height;
    // An off-screen target made earlier is kept, though width_ and height_ now describe the window
    // instead of its storage.
    if (direct) {
        direct_ = true;
        width_ = width;
        height_ = height;
        return;
    }
    // The !direct_ test matters because a direct frame overwrites the recorded size. After an
    // 800x600 off-screen frame and a direct one at 1024x768, an off-screen frame at 1024x768 would
    // match width_ and height_ while the buffers still hold 800x600.
    if (fbo_ && !direct_ && width == width_ && height == height_) return;
    direct_ = false;
    if (!fbo_) {
        gl_.GenFramebuffers(1, &fbo_);
        gl_.GenRenderbuffers(1, &colorBuffer_);
        gl_.GenRenderbuffers(1, &depthBuffer_);
    }
    width_ = width;
    height_ = height;
    // New storage replaces the old under the same names, so a resize needs no deletes.
    gl_.BindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
}

// The counter moves first, so whatever is used during this frame carries its number, and the
// overlay buffers count as stale for the first list drawn.
void GlRenderBackend::BeginFrame(int width, int height) {
    ++frame_;
    window_.MakeCurrent();
    EnsureTarget(width, height);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, Target());
    gl_.Viewport(0, 0, width_, height_);
    // Clear obeys the scissor box and the depth mask, so both are reset before it; a leftover mask
    // from the overlay would keep old depth values.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.DepthMask(GL_TRUE);
    gl_.ClearColor(0, 0, 0, 1);
    gl_.ClearDepth(1.0);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Returns the GPU copy of a mesh, creating or refilling it when the version differs. The reference
// stays valid while other meshes are added, because unordered_map does not move its elements;
// erasing in Evict ends it.
GlRenderBackend::GpuMesh& GlRenderBackend::Upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.Id()];
    g.lastUsed = frame_;
    if (g.vao && g.version == mesh.Version()) return g;
    if (!g.vao) {
        gl_.GenVertexArrays(1, &g.vao);
        gl_.GenBuffers(1, &g.vbo);
        gl_.GenBuffers(1, &g.ibo);
        gl_.BindVertexArray(g.vao);
        gl_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
        gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
        gl_.EnableVertexAttribArray(0);
        gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        gl_.EnableVertexAttribArray(1);
        gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        gl_.EnableVertexAttribArray(2);
        gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        gl_.EnableVertexAttribArray(3);
        // Normalised bytes: 255 reaches the shader as 1.0.
        gl_.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    }
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();
    // Positions decide the vertex count. Shorter normal, uv or colour arrays are filled up with an
    // upward normal, zero uv and white, so a mesh without colours keeps its material's tint.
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
    // Sub-meshes share one index buffer, one after another: 36 indices followed by 12 give the
    // ranges (0, 36) and (36, 12).
    std::vector<std::uint32_t> indices;
    g.ranges.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& t = mesh.Triangles(s);
        g.ranges.emplace_back(static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(t.size()));
        indices.insert(indices.end(), t.begin(), t.end());
    }
    // A changed mesh arrives here without its vertex array bound. Binding it restores the index
    // buffer, but the GL_ARRAY_BUFFER binding is not part of it and must be set separately.
    gl_.BindVertexArray(g.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
                   GL_STATIC_DRAW);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    g.version = mesh.Version();
    return g;
}

// Gives the GL name for a texture, or the white pixel for null and empty ones. Wrap, filter and
// anisotropy are set as part of an upload, so an unchanged version returns early without reading
// them. An upload leaves its texture bound on the active unit; the callers bind the result
// themselves.
GLuint GlRenderBackend::TextureFor(const Texture* texture) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return white_;
    GpuTexture& g = textures_[texture->Id()];
    g.lastUsed = frame_;
    if (g.id && g.version == texture->Version()) return g.id;
    if (!g.id) gl_.GenTextures(1, &g.id);
    gl_.BindTexture(GL_TEXTURE_2D, g.id);
    Image flipped = texture->GetImage();
    flipped.FlipVertically();  // images keep rows from the top, GL from the bottom
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flipped.Width(), flipped.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   flipped.Bytes().data());
    const GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    switch (texture->filter) {
        case TextureFilter::Point:
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            break;
        case TextureFilter::Bilinear:
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            break;
        case TextureFilter::Trilinear:
            // Mipmaps are derived from level 0, so this has to follow TexImage2D, and be repeated
            // for each new version.
            gl_.GenerateMipmap(GL_TEXTURE_2D);
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            break;
    }
    // The request is held to what the driver offers: 16 on a driver with a limit of 8 gives 8, and
    // 0 gives 1.
    if (maxAnisotropy_ > 1.0f && texture->filter == TextureFilter::Trilinear) {
        gl_.TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY,
                          std::clamp(texture->anisotropy, 1.0f, maxAnisotropy_));
    }
    g.version = texture->Version();
    return g.id;
}

// Leaves the sky program current and depth writes off. DrawCamera switches back to the lit
// program, and DrawItems sets blending and the depth mask again.
void GlRenderBackend::DrawSky(const CameraFrame& f) {
    const Matrix4x4 inverse = f.viewProjection.Inverse();
    sky_.Use();
    gl_.UniformMatrix4fv(sky_.Location("uInverseViewProj"), 1, GL_FALSE, inverse.m.data());
    const RenderSettings& s = f.settings;
    gl_.Uniform3f(sky_.Location("uTop"), s.skyTopColor.r, s.skyTopColor.g, s.skyTopColor.b);
    gl_.Uniform3f(sky_.Location("uHorizon"), s.skyHorizonColor.r, s.skyHorizonColor.g, s.skyHorizonColor.b);
    gl_.Uniform3f(sky_.Location("uGround"), s.groundHorizonColor.r, s.groundHorizonColor.g, s.groundHorizonColor.b);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_BLEND);
    // The triangle runs counter-clockwise, which is a back face while GL_CW marks the front, so
    // culling would remove it.
    gl_.Disable(GL_CULL_FACE);
    gl_.BindVertexArray(emptyVao_);
    gl_.DrawArrays(GL_TRIANGLES, 0, 3);
    gl_.Enable(GL_CULL_FACE);
}

// Draws one camera in the order opaque, sky, transparent, so that transparent items blend over the
// finished background. Clears go first and depend on the viewport, scissor and depth mask set
// before them.
void GlRenderBackend::DrawCamera(const CameraFrame& f) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, Target());
    if (f.viewport) {
        // Only the rectangle: its clear and its picture leave the rest of the frame alone.
        const GLint x = static_cast<GLint>(std::lround(f.viewport->x));
        const GLint y = static_cast<GLint>(std::lround(f.viewport->y));
        // A rectangle that rounds to nothing still gets one pixel, which also keeps negative sizes
        // from GL.
        const GLsizei w = std::max<GLsizei>(1, static_cast<GLsizei>(std::lround(f.viewport->width)));
        const GLsizei h = std::max<GLsizei>(1, static_cast<GLsizei>(std::lround(f.viewport->height)));
        gl_.Viewport(x, y, w, h);
        // The viewport does not limit Clear; the scissor box does.
        gl_.Enable(GL_SCISSOR_TEST);
        gl_.Scissor(x, y, w, h);
    } else {
        gl_.Viewport(0, 0, width_, height_);
        gl_.Disable(GL_SCISSOR_TEST);
    }
    // DrawOverlayCommands leaves depth writes off, and a camera may be drawn after it; without
    // this the depth clears below would do nothing.
    gl_.DepthMask(GL_TRUE);
    switch (f.clearFlags) {
        case CameraClearFlags::Skybox:
            gl_.Clear(GL_DEPTH_BUFFER_BIT);  // the sky goes in after the opaque items
            break;
        case CameraClearFlags::SolidColor:
            gl_.ClearColor(f.backgroundColor.r, f.backgroundColor.g, f.backgroundColor.b, 1.0f);
            gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            gl_.Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    lit_.Use();
    gl_.UniformMatrix4fv(u_.viewProj, 1, GL_FALSE, f.viewProjection.m.data());
    gl_.Uniform3f(u_.lightDir, f.lightDirection.x, f.lightDirection.y, f.lightDirection.z);
    // Black removes the diffuse and highlight terms, leaving ambient light and emission.
    const Color light = f.hasLight ? f.lightColor : Color::Black();
    gl_.Uniform3f(u_.lightColor, light.r, light.g, light.b);
    const Color& a = f.settings.ambientLight;
    gl_.Uniform3f(u_.ambient, a.r, a.g, a.b);
    gl_.Uniform3f(u_.cameraPos, f.position.x, f.position.y, f.position.z);
    gl_.Uniform3f(u_.fogColor, f.settings.fogColor.r, f.settings.fogColor.g, f.settings.fogColor.b);
    gl_.Uniform1i(u_.texture, 0);
    gl_.ActiveTexture(GL_TEXTURE0);

    gl_.Enable(GL_DEPTH_TEST);
    // LEQUAL rather than LESS lets the sky, at depth 1.0, pass against the cleared 1.0.
    gl_.DepthFunc(GL_LEQUAL);
    gl_.FrontFace(GL_CW);  // triangles are clockwise from the front in the game's left-handed space
    DrawItems(f, f.opaque, false);
    if (f.clearFlags == CameraClearFlags::Skybox) {
        // Only where nothing opaque was drawn: the far-plane depth test skips covered pixels.
        DrawSky(f);
        // Uniform calls act on the current program. The values set above are stored in the lit
        // program, so they need no second upload.
        lit_.Use();
    }
    DrawItems(f, f.transparent, true);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Viewport(0, 0, width_, height_);
}

// Draws items in the order given, skipping mesh and material set-up when an item repeats its
// predecessor's pointer. Items need a non-null mesh and material and a valid sub-mesh index.
// Transparent items test depth but do not write it, so they cannot hide one another.
void GlRenderBackend::DrawItems(const CameraFrame& f, const std::vector<DrawItem>& items, bool transparent) {
    if (transparent) {
        gl_.Enable(GL_BLEND);
        gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        gl_.DepthMask(GL_FALSE);
    } else {
        gl_.Disable(GL_BLEND);
        gl_.DepthMask(GL_TRUE);
    }
    gl_.Uniform1i(u_.transparent, transparent ? 1 : 0);
    bool culling = true;
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    const Material* lastMaterial = nullptr;
    const Mesh* lastMesh = nullptr;
    GpuMesh* gpu = nullptr;
    for (const DrawItem& item : items) {
        // The two flags are opposites when the state is right, so equality means culling has to be
        // switched.
        if (item.doubleSided == culling) {
            culling = !item.doubleSided;
            if (culling) {
                gl_.Enable(GL_CULL_FACE);
            } else {
                gl_.Disable(GL_CULL_FACE);
            }
        }
        if (item.mesh != lastMesh) {
            gpu = &Upload(*item.mesh);
            gl_.BindVertexArray(gpu->vao);
            lastMesh = item.mesh;
        }
        if (item.material != lastMaterial) {
            const Material& m = *item.material;
            gl_.BindTexture(GL_TEXTURE_2D, TextureFor(m.mainTexture.get()));
            gl_.Uniform4f(u_.color, m.color.r, m.color.g, m.color.b, m.color.a);
            gl_.Uniform4f(u_.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                          m.mainTextureOffset.y);
            gl_.Uniform1i(u_.lit, m.lit ? 1 : 0);
            gl_.Uniform3f(u_.emission, m.emission.r, m.emission.g, m.emission.b);
            gl_.Uniform1f(u_.specular, m.specular);
            // At least 1, because GLSL leaves pow(0, 0) undefined and the highlight's base can be
            // 0.
            gl_.Uniform1f(u_.smoothness, std::max(1.0f, m.smoothness));
            const bool fog = f.settings.fog && m.receiveFog;
            gl_.Uniform4f(u_.fog, f.settings.fogStart, f.settings.fogEnd, fog ? 1.0f : 0.0f, 0.0f);
            lastMaterial = item.material;
        }
        gl_.UniformMatrix4fv(u_.model, 1, GL_FALSE, item.model.m.data());
        float normal[9];
        NormalMatrix(item.model, normal);
        gl_.UniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normal);
        // The offset is in bytes: a range that starts at index 36 begins at byte 144.
        const auto& range = gpu->ranges[static_cast<std::size_t>(item.subMesh)];
        gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.second), GL_UNSIGNED_INT,
                         reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.first) * sizeof(std::uint32_t)));
    }
}

void GlRenderBackend::DrawOverlay(const DrawList2D& list) { DrawOverlayCommands(list, 0, list.Commands().size()); }

// Draws commands first up to but not including end, clamping end to the list. The upload is
// recognised by list address and frame number, so a list's contents must stay the same between
// parts drawn in one frame.
void GlRenderBackend::DrawOverlayCommands(const DrawList2D& list, std::size_t first, std::size_t end) {
    end = std::min(end, list.Commands().size());
    if (first >= end) return;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, Target());
    gl_.Viewport(0, 0, width_, height_);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(GL_FALSE);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay_.Use();
    gl_.Uniform2f(overlay_.Location("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    gl_.Uniform1i(overlay_.Location("uTexture"), 0);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindVertexArray(overlayVao_);
    // A list drawn in parts (around cameras layered into it) is uploaded once a frame.
    if (overlayUploaded_ != &list || overlayFrame_ != frame_) {
        gl_.BindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
        gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex2D)),
                       list.Vertices().data(), GL_STREAM_DRAW);
        // Goes into overlayIbo_ through the vertex array bound above.
        gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(std::uint32_t)),
                       list.Indices().data(), GL_STREAM_DRAW);
        overlayUploaded_ = &list;
        overlayFrame_ = frame_;
    }
    for (std::size_t i = first; i < end; ++i) {
        const DrawList2D::Command& c = list.Commands()[i];
        if (c.indexCount == 0) continue;
        if (c.clip) {
            gl_.Enable(GL_SCISSOR_TEST);
            gl_.Scissor(static_cast<GLint>(std::floor(c.clip->x)), static_cast<GLint>(std::floor(c.clip->y)),
                        static_cast<GLsizei>(std::ceil(c.clip->width)),
                        static_cast<GLsizei>(std::ceil(c.clip->height)));
        } else {
            gl_.Disable(GL_SCISSOR_TEST);
        }
        gl_.BindTexture(GL_TEXTURE_2D, TextureFor(c.texture.get()));
        gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                         reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.firstIndex) * sizeof(std::uint32_t)));
    }
    // A scissor box left on would also clip the copy in EndFrame.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Disable(GL_BLEND);
}

// Without present the copy is skipped, and an off-screen frame can still be fetched with
// ReadPixels. The copy stretches the frame to the drawable's size.
void GlRenderBackend::EndFrame(bool present) {
    if (present && !direct_) {
        gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const int w = window_.DrawableWidth(), h = window_.DrawableHeight();
        gl_.BlitFramebuffer(0, 0, width_, height_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }
    if (frame_ % 120 == 0) Evict();
}

// Frees entries unused for more than 300 frames. Since it runs at multiples of 120, a mesh last
// used in frame 100 survives frame 360 (260 frames) and goes at 480 (380 frames). A later use
// finds no entry and uploads afresh.
void GlRenderBackend::Evict() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            gl_.DeleteVertexArrays(1, &it->second.vao);
            gl_.DeleteBuffers(1, &it->second.vbo);
            gl_.DeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            gl_.DeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Needs a frame begun earlier, which sets the size and makes the context current. GL returns the
// bottom row first, so the picture is flipped to match Image's top-first rows.
Result<Image> GlRenderBackend::ReadPixels() {
    if ((!direct_ && !fbo_) || width_ <= 0 || height_ <= 0) return Error{"no frame drawn yet"};
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, Target());
    if (direct_) gl_.ReadBuffer(GL_BACK);  // the frame not yet shown
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    Image image(width_, height_);
    gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.MutableBytes().data());
    image.FlipVertically();
    for (std::size_t i = 3; i < image.MutableBytes().size(); i += 4) image.MutableBytes()[i] = 255;  // opaque picture
    if (gl_.GetError() != GL_NO_ERROR) return Error{"reading the frame failed"};
    return image;
}

}  // namespace Engine
