/*
 * Rewrites SVG text so that each <scatter .../> becomes a group of <use> elements with random
 * places and looks. ExpandScatters cuts out an element's text, and a Scatter made from it first
 * takes its own attributes out of the list and leaves the rest to pass on to the copies. Expand
 * then draws from one random stream seeded by the element, so the order of the draws decides the
 * picture: changing it changes what existing seeds give.
 */
#include "bake/svg/Scatter.h"

#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/ContentError.h"
#include "engine/base/Random.h"

namespace bake {
namespace {

using engine::Vec2;

// A copy within this share of a wrapping area's edge comes again on the other side.
constexpr float WrapMargin = 0.2f;

class Scatter {
 public:
  Scatter(const std::string& element, std::string_view file) : _file(file) {
    // The backslash before the last quotation mark keeps )" from ending the raw string early.
    static const std::regex Attribute(R"(([\w-]+)="([^"]*)\")");
    for (std::sregex_iterator it(element.begin(), element.end(), Attribute), end; it != end; ++it) {
      std::istringstream words((*it)[2]);
      _lists[(*it)[1]] = {std::istream_iterator<std::string>(words), {}};
      if (_lists[(*it)[1]].empty()) Fail("has an empty " + (*it)[1].str());
    }
    // Each Take removes what it reads, so the element's own attributes must all be taken here; one
    // that is left would be written on every copy.
    _random = engine::RandomStream(std::lround(Take("seed", {1})[0]));
    _count = static_cast<int>(Take("count", {1})[0]);
    const std::vector<float> area = Take("area", {0, 0, 0, 0});
    _corner = {area[0], area[1]};
    _size = {area[2], area[3]};
    _scale = Take("scale", {1, 1});
    _turn = Take("turn", {0, 0});
    _shapes = TakeWords("of", "");
    _layout = TakeWords("layout", "box").front();
    if (_shapes.front().empty()) Fail("needs \"of\"");
    if (_layout != "box" && _layout != "tile" && _layout != "oval" && _layout != "row") {
      Fail("has the layout box, tile, oval or row");
    }
  }

  std::string Expand() {
    // From the top down, so that what stands lower is in front.
    std::multimap<float, std::string> copies;
    for (int i = 0; i < _count; ++i) {
      const Vec2 share = NextShare(i);
      // In a tile, the copies of one share all get this same look, so that a shape cut by one edge
      // goes on at the opposite one.
      const std::string rest = NextLook();
      for (const Vec2 each : _layout == "tile" ? Wrapped(share) : std::vector{share}) {
        const Vec2 place = _corner + each * _size;
        // The quotation mark of transform is opened here and closed within NextLook's text.
        copies.emplace(place.y, fmt::format("<use transform=\"translate({:.2f} {:.2f}) {}/>",
                                            place.x, place.y, rest));
      }
    }
    std::string group = "<g>";
    for (const auto& [y, copy] : copies) group += copy;
    return group + "</g>";
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    throw engine::ContentError(_file, "a <scatter> " + problem);
  }

  std::vector<std::string> TakeWords(const std::string& name, const std::string& fallback) {
    const auto found = _lists.extract(name);
    return found ? found.mapped() : std::vector{fallback};
  }

  std::vector<float> Take(const std::string& name, std::vector<float> numbers) {
    const auto found = _lists.extract(name);
    if (!found) return numbers;
    std::istringstream text(fmt::format("{}", fmt::join(found.mapped(), " ")));
    const std::vector<float> given{std::istream_iterator<float>(text), {}};
    if (given.size() != numbers.size())
      Fail(fmt::format("needs {} numbers for {}", numbers.size(), name));
    return given;
  }

  Vec2 NextShare(int index) {
    // Even steps along x: the first of 4 copies stands at 0.125, the second at 0.375.
    if (_layout == "row") return {(index + 0.5f) / _count, _random.Value()};
    while (true) {
      const Vec2 share{_random.Value(), _random.Value()};
      // For an oval, shares outside the circle around (0.5, 0.5) are drawn again; the area's size
      // then stretches the circle.
      if (_layout != "oval" || glm::length(share - 0.5f) <= 0.5f) return share;
    }
  }

  static std::vector<Vec2> Wrapped(Vec2 share) {
    std::vector<Vec2> shares;
    // The share (0.1, 0.95) gives the four places with x 0.1 or 1.1 and y -0.05 or 0.95; x = -0.9
    // and y = 1.95 lie beyond the margin.
    for (const float x : {share.x - 1, share.x, share.x + 1}) {
      for (const float y : {share.y - 1, share.y, share.y + 1}) {
        if (std::min(x, y) > -WrapMargin && std::max(x, y) < 1 + WrapMargin)
          shares.emplace_back(x, y);
      }
    }
    return shares;
  }

  const std::string& Pick(const std::vector<std::string>& words) {
    return words[_random.Range(0, static_cast<int>(words.size()))];
  }

  // What follows the translation in a copy's element.
  std::string NextLook() {
    const float turn = _random.Range(_turn[0], _turn[1]);
    const float scale = _random.Range(_scale[0], _scale[1]);
    std::string look =
        fmt::format("rotate({:.1f}) scale({:.3f})\" href=\"#{}\"", turn, scale, Pick(_shapes));
    for (const auto& [name, words] : _lists) look += fmt::format(" {}=\"{}\"", name, Pick(words));
    return look;
  }

  std::string _file;
  // The attributes that pass on to the copies, each of which takes one word of the list.
  std::map<std::string, std::vector<std::string>> _lists;
  engine::RandomStream _random{0};
  int _count;
  Vec2 _corner, _size;
  std::vector<float> _scale, _turn;
  std::vector<std::string> _shapes;
  std::string _layout;
};

}  // namespace

std::string ExpandScatters(std::string_view svg, std::string_view file) {
  std::string expanded;
  // Text that was put in is not searched again: the view moves past each element, and only what
  // lies before the next one is copied.
  for (size_t start; (start = svg.find("<scatter ")) != svg.npos;) {
    const size_t end = svg.find("/>", start);
    if (end == svg.npos) throw engine::ContentError(file, "a <scatter> does not end with />");
    expanded += svg.substr(0, start);
    expanded += Scatter(std::string(svg.substr(start, end - start)), file).Expand();
    svg.remove_prefix(end + 2);
  }
  return expanded += svg;
}

}  // namespace bake
