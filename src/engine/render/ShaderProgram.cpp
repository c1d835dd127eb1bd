/*
 * Turns a shader's source file and its keywords into a linked GL program, and sets that program's
 * uniforms. Use comes first: it builds the program when Create answers true, remembers whether
 * that worked, and makes it current. Build puts the keywords before the expanded source and gives
 * the same text to both stages. The setters find their locations through a cache that is emptied
 * with each build.
 */
#include "engine/render/ShaderProgram.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 2048>;

// The file itself is depth 0, so eight nested includes pass and a ninth throws, which ends a
// circle of files. Only a line that begins with the directive counts; an indented one goes to GL
// as it stands.
std::string ReadWithIncludes(const std::string& file, int depth = 0) {
  constexpr int MaxDepth = 8;
  if (depth > MaxDepth) throw ContentError(file, "the shader includes itself");
  std::string source;
  for (const std::string& line : Split(Assets::ReadFile("Shaders/" + file), '\n')) {
    source += line.starts_with("#include \"") ? ReadWithIncludes(Split(line, '"')[1], depth + 1)
                                              : line + '\n';
  }
  return source;
}

}  // namespace

bool ShaderProgram::Use() {
  if (_program.Create()) {
    // Locations hold only for the program that they were asked of.
    _locations.clear();
    _isUsable = Log::Guard("in a shader", [this] { Build(); });
  }
  if (_isUsable) glUseProgram(_program.Name());
  return _isUsable;
}

void ShaderProgram::Build() {
  std::string source = "precision highp float;\n";
  for (const std::string& keyword : _keywords) source += "#define " + keyword + '\n';
  source += ReadWithIncludes(_name + ".glsl");
  // GLSL wants the version on the very first line, so it goes before the keywords. VARYING lets
  // one declaration be an output of the vertex stage and an input of the fragment stage.
  Compile(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n#define VARYING out\n" + source);
  Compile(GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n#define VARYING in\n" + source);

  glLinkProgram(_program.Name());
  GLint isLinked = 0;
  glGetProgramiv(_program.Name(), GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  InfoLog log{};
  glGetProgramInfoLog(_program.Name(), log.size(), nullptr, log.data());
  throw ContentError("Shaders/" + _name + ".glsl", log.data());
}

void ShaderProgram::Compile(unsigned stage, const std::string& source) const {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(_program.Name(), shader);
  glDeleteShader(shader);  // It goes with the program.
  // Thrown last, so that a shader that failed is also marked for deletion.
  if (!isCompiled) throw ContentError("Shaders/" + _name + ".glsl", log.data());
}

// A uniform that the program lacks is cached too, as -1, which the glUniform calls ignore.
int ShaderProgram::Location(std::string_view uniform) {
  if (const auto found = _locations.find(uniform); found != _locations.end()) return found->second;
  const std::string name(uniform);
  return _locations[name] = glGetUniformLocation(_program.Name(), name.c_str());
}

// clang-format off
void ShaderProgram::Set(std::string_view u, int v) { glUniform1i(Location(u), v); }
void ShaderProgram::Set(std::string_view u, float v) { glUniform1f(Location(u), v); }
void ShaderProgram::Set(std::string_view u, Vec2 v) { glUniform2fv(Location(u), 1, &v.x); }
void ShaderProgram::Set(std::string_view u, Vec3 v) { glUniform3fv(Location(u), 1, &v.x); }
void ShaderProgram::Set(std::string_view u, Vec4 v) { glUniform4fv(Location(u), 1, &v.x); }
// clang-format on

void ShaderProgram::Set(std::string_view uniform, std::span<const Vec4> values) {
  // An empty span has no front to point at.
  if (!values.empty()) glUniform4fv(Location(uniform), std::ssize(values), &values.front().x);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
