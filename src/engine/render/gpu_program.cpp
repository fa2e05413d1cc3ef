#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

#include "engine/base/strings.h"
#include "engine/render/gpu.h"
#include "engine/storage/assets.h"

namespace kv::Gpu {
namespace {

constexpr std::size_t kLogLength = 2048;

std::string Preamble(std::string_view defines) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
    for (const std::string_view define : Split(defines, ' ')) {
        if (!define.empty()) text += fmt::format("#define {}\n", define);
    }
    return text;
}

/// The file with its includes pasted in, numbered so that the driver's messages point at the right lines.
std::string Source(const std::string& asset) {
    const std::string text = Assets::ReadText(asset);
    std::string source = "#line 1\n";
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        const std::vector<std::string_view> quoted = Split(line, '"');
        if (line.starts_with("#include") && quoted.size() == 3) {
            source += Source(fmt::format("shaders/{}", quoted[1])) + fmt::format("#line {}\n", number + 1);
        } else {
            source.append(line).push_back('\n');
        }
    }
    return source;
}

/// Throws the driver's log, under the asset's name, unless the shader compiled or the program linked: `status` says
/// which, and the two functions are those that read a shader's or a program's.
template <class GetStatus, class GetLog>
void Require(const Handle& object, GLenum status, GetStatus getStatus, GetLog getLog, const std::string& asset) {
    GLint done = GL_FALSE;
    getStatus(object.Id(), status, &done);
    if (done != GL_FALSE) return;
    std::array<char, kLogLength> log{};
    getLog(object.Id(), log.size(), nullptr, log.data());
    throw AssetError(asset, Trim(log.data()));
}

Handle Compile(GLenum stage, const std::string& asset, std::string_view defines) {
    const std::string source = Preamble(defines) + Source(asset);
    const char* text = source.c_str();
    Handle shader(glCreateShader(stage), [](unsigned id) { glDeleteShader(id); });
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, asset);
    return shader;
}

}  // namespace

Program::Program(std::string_view name, std::string_view defines) : Program(name, name, defines) {}

Program::Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines) {
    const std::string fragmentAsset = fmt::format("shaders/{}.frag", fragmentName);
    const Handle vertex = Compile(GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", vertexName), defines);
    const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragmentAsset, defines);
    handle = Handle(glCreateProgram(), [](unsigned id) { glDeleteProgram(id); });
    glAttachShader(handle.Id(), vertex.Id());
    glAttachShader(handle.Id(), fragment.Id());
    glLinkProgram(handle.Id());
    CountLinked();
    Require(handle, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, fragmentAsset);
    // A shader that stays attached lives, with all the driver made of it, as long as the program; the linked program
    // no longer needs it.
    glDetachShader(handle.Id(), vertex.Id());
    glDetachShader(handle.Id(), fragment.Id());
}

void Program::Use() const {
    glUseProgram(handle.Id());
}

int Program::Location(const char* uniform) {
    for (const auto& [name, location] : locations) {
        if (name == uniform) return location;
    }
    return locations.emplace_back(uniform, glGetUniformLocation(handle.Id(), uniform)).second;
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace kv::Gpu
