/*
 * Builds shader programs from pieces of GLSL and hands them their inputs. A fragment text joins a
 * source(), which tells where colour comes from, with an effect's main(), which changes it.
 * Programs::use picks both for a command, has program_for compile the pair on first use, makes the
 * program current and then sets its uniforms through Inputs. The pieces share names such as uv,
 * paint and source(), so renaming one means changing the others. All of it, the destructor too,
 * needs a current OpenGL context.
 */
#include "runtime/graphics/programs.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

#include "runtime/base/strings.h"
#include "runtime/graphics/texture_data.h"

namespace corvantis {
namespace {

// GLSL wants #version before anything else, so this leads both texts.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

constexpr std::string_view vertex_common = R"(
uniform vec4 view;  // scale, offset
out vec2 place;
out vec2 uv;
out vec4 paint;
void put(vec2 point) {
    place = point;
    gl_Position = vec4(point * view.xy + view.zw, 0.0, 1.0);
})";

// The locations match the attributes that Renderer's constructor describes.
constexpr std::string_view patch_vertices = R"(
layout(location = 0) in vec2 in_place;
layout(location = 1) in vec2 in_uv;
layout(location = 2) in vec4 in_paint;
void main() {
    put(in_place);
    uv = in_uv;
    paint = in_paint;
})";

// The strip needs no buffer: a vertex's number tells how far along the curve it lies, and on which side. Both curve
// programs are made of this and curve_source, so a hose looks the same with either.
constexpr std::string_view curve_vertices = R"(
uniform vec2 v_p1, v_p2, v_p3, v_p4;
uniform float f_width, f_alpha, f_shift, segments;
vec2 curve(float t) {
    vec2 middle = mix(v_p2, v_p3, t);
    return mix(mix(mix(v_p1, v_p2, t), middle, t), mix(middle, mix(v_p3, v_p4, t), t), t);
}
void main() {
    float t = float(gl_VertexID / 2) / (segments - 1.0);
    float side = float(gl_VertexID % 2);
    vec2 along = curve(min(t + 0.005, 1.0)) - curve(max(t - 0.005, 0.0));
    along /= max(length(along), 0.000001);
    put(curve(t) + vec2(along.y, -along.x) * (side - 0.5) * f_width);
    uv = vec2(t + fract(f_shift), 1.0 - side);
    paint = vec4(f_alpha);
})";

// `picture` is never set and keeps its initial 0, so textures have to be bound to unit 0.
constexpr std::string_view fragment_common = R"(
in vec2 place;
in vec2 uv;
in vec4 paint;
out vec4 colour;
uniform highp sampler2D picture;
// Four looks for each pixel keep a much reduced picture smooth, without the time and memory that mipmaps take.
vec4 averaged(vec2 at, vec2 right, vec2 down) {
    vec2 a = 0.25 * (right + down), b = 0.25 * (right - down);
    return 0.25 * (texture(picture, at + a) + texture(picture, at - a) + texture(picture, at + b) + texture(picture, at - b));
}
)";

constexpr std::string_view shape_source = "vec4 source(vec2 at) { return vec4(1.0); }";
constexpr std::string_view picture_source = "vec4 source(vec2 at) { return texture(picture, at); }";
constexpr std::string_view shrunk_source = "vec4 source(vec2 at) { return averaged(at, dFdx(at), dFdy(at)); }";
constexpr std::string_view curve_source = R"(
uniform float frame_width;
vec4 source(vec2 at) {
    float rim = clamp(min(at.y, 1.0 - at.y) / fwidth(at.y) + 0.25, 0.0, 1.0);
    vec2 frame = vec2(frame_width, 1.0);
    return averaged(vec2(at.x > 1.001 ? at.x - 1.0 : at.x, at.y) * frame, dFdx(at) * frame, dFdy(at) * frame) * rim;
})";

constexpr std::string_view plain_effect = "void main() { colour = source(uv) * paint; }";

// The weights add up to 1, so brightness stays. At blur_lvl 5 the gap is one texture pixel and the
// outer looks are two away.
constexpr std::string_view blur_effect = R"(
uniform float blur_lvl, pixel_size;
void main() {
    vec2 gap = vec2(blur_lvl * pixel_size / 5.0, 0.0);
    colour = paint * (0.26 * source(uv) + 0.22 * (source(uv - gap) + source(uv + gap)) +
                      0.15 * (source(uv - 2.0 * gap) + source(uv + 2.0 * gap)));
})";

constexpr std::string_view grey_effect = R"(
void main() {
    colour = source(uv) * paint;
    colour.rgb = vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114)));
})";

// With a border of 10, a point 4 units inside one edge gets 0.4; near a corner both directions
// multiply. The floor of 0.001 makes a border of 0 a hard edge instead of a division by zero.
constexpr std::string_view clip_effect = R"(
uniform vec4 v_rect;
uniform float f_border;
void main() {
    vec2 inside = clamp(min(place - v_rect.xy, v_rect.zw - place) / max(f_border, 0.001), 0.0, 1.0);
    colour = source(uv) * paint * (inside.x * inside.y);
})";

constexpr std::string_view silhouette_effect = "void main() { colour = source(uv).a * paint; }";

constexpr std::string_view alpha_test_effect = R"(
uniform float least;
void main() {
    colour = source(uv) * paint;
    colour *= step(least, colour.a);
})";

// In the order of Shader's alternatives.
constexpr std::array effects{plain_effect, blur_effect,       grey_effect,      clip_effect,
                             clip_effect,  silhouette_effect, alpha_test_effect};
// This catches a missing effect, not a wrong order.
static_assert(effects.size() == std::variant_size_v<Shader>);

void attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This just marks the shader: it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

GLuint link(const std::string& vertex_text, const std::string& fragment_text) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertex_text);
    attach(program, GL_FRAGMENT_SHADER, fragment_text);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(cat("OpenGL ES 3 refuses a shader: ", reason.data()));
    }
    return program;
}

// Hands a command's values to the program in use.
struct Inputs {
    GLuint program;
    const Texture* texture;

    // glUniform writes to the program in use, so use() selects it first. A name the program lacks
    // gives location -1, which OpenGL ignores without an error.
    void set(const char* name, double value) const {
        glUniform1f(glGetUniformLocation(program, name), static_cast<float>(value));
    }
    void set(const char* name, Vec2 point) const {
        glUniform2f(glGetUniformLocation(program, name), static_cast<float>(point.x), static_cast<float>(point.y));
    }
    void set(const char* name, Vec2 first, Vec2 second) const {
        glUniform4f(glGetUniformLocation(program, name), static_cast<float>(first.x), static_cast<float>(first.y),
                    static_cast<float>(second.x), static_cast<float>(second.y));
    }

    // Takes the shaders that have no overload of their own, so a new one with inputs compiles
    // without them being set.
    void operator()(const auto& /*without_inputs*/) const {}
    void operator()(const shd_hrz_blur& blur) const {
        set("blur_lvl", blur.blur_lvl);
        set("pixel_size", texture ? 1.0 / texture->size().width : 0);
    }
    void operator()(const shd_rectCutOut& clip) const { (*this)(shd_rectCutOutSmooth{clip.v_rect, 0}); }
    void operator()(const shd_rectCutOutSmooth& clip) const {
        set("v_rect", clip.v_rect.top_left(), {clip.v_rect.right, clip.v_rect.bottom});
        set("f_border", clip.f_border);
    }
    // Half a step lower, so that rounding cannot fail an alpha equal to `least`: 128 gives 0.5,
    // which 128 / 255 passes and 127 / 255 does not.
    void operator()(const AlphaTest& test) const { set("least", (test.least - 0.5) / 255); }
    // A curve has to have a texture. `segments` counts pairs of vertices and must be at least 2,
    // since the vertex shader divides by segments - 1.
    void operator()(const CurveStrip& strip) const {
        set("v_p1", strip.points[0]);
        set("v_p2", strip.points[1]);
        set("v_p3", strip.points[2]);
        set("v_p4", strip.points[3]);
        set("f_width", strip.width);
        set("f_alpha", std::clamp(strip.alpha, 0.0, 1.0));
        set("f_shift", strip.shift);
        set("segments", strip.segments);
        set("frame_width", 1.0 / texture->frames());
    }
};

}  // namespace

Programs::~Programs() {
    for (const auto& [key, program] : compiled) glDeleteProgram(program);
}

Programs::Source Programs::source_of(const Command& command, bool shrunk) {
    if (command.curve) {
        const bool plain = command.curve->shader == CurveShader::shd_textured_curve4p;
        return plain ? Source::shd_textured_curve4p : Source::shd_textured_curve4pw;
    }
    if (!command.texture) return Source::shape;
    return shrunk ? Source::shrunk_picture : Source::picture;
}

void Programs::use(const Command& command, bool shrunk, bool rows_upwards) {
    const Source source = source_of(command, shrunk);
    const Inputs inputs{program_for(source, effects[command.state.shader.index()]), command.texture.get()};
    glUseProgram(inputs.program);

    const Rect& view = command.state.view;
    // Maps the view to -1 to 1: one from 0 to 800 across has scale 0.0025 and offset -1.
    // Mesh::build skips empty views, which would divide by zero here. For rows that run upwards y
    // is negated, which puts the view's top at 1.
    const Vec2 scale{2 / view.width(), (rows_upwards ? -2 : 2) / view.height()};
    inputs.set("view", scale, -scaled(view.centre(), scale));
    std::visit(inputs, command.state.shader);
    if (command.curve) inputs(*command.curve);
}

unsigned Programs::program_for(Source source, std::string_view effect) {
    // The key compares the effect's text, so both cut-outs share a program. A new entry is 0,
    // which OpenGL never gives to a program, and stays 0 if link throws, so the next call tries
    // again.
    unsigned& program = compiled[{source, effect}];
    if (program == 0) {
        // In the order of Source.
        constexpr std::array sources{shape_source, picture_source, shrunk_source, curve_source, curve_source};
        const bool curve = source == Source::shd_textured_curve4p || source == Source::shd_textured_curve4pw;
        program = link(cat(preamble, vertex_common, curve ? curve_vertices : patch_vertices),
                       cat(preamble, fragment_common, sources[static_cast<std::size_t>(source)], effect));
    }
    return program;
}

}  // namespace corvantis
