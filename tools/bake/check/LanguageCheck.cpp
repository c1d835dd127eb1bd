/*
 * Splits a language table into numbered key and text lines, then compares them with the fonts,
 * with the English table and with a TextKeyUsage. The public functions each parse the tables they
 * are given through ReadTextLines, so all of them see lower-cased keys and the same line numbers.
 * They keep no state and log nothing: faults come back as messages for the caller to log and
 * count. CheckEnglish and CheckTranslation share CheckLines for the faults that a table can have
 * on its own.
 */
#include "bake/check/LanguageCheck.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/text/Unicode.h"

namespace bake {
namespace {

constexpr std::string_view LineBreak = "{nl}";

std::string Where(const LanguageTableFile& table, int line) {
  return fmt::format("{}:{}: ", table.file, line);
}

std::string Listed(const std::set<std::string>& names) {
  return names.empty() ? "none" : fmt::format("{}", fmt::join(names, " "));
}

// Doubled keys, second "=" signs and characters that cannot be drawn.
void CheckLines(const LanguageTableFile& table, const std::vector<TextLine>& lines,
                const CanDraw& canDraw, const std::function<bool(std::string_view)>& isShown,
                std::vector<std::string>& faults) {
  std::map<std::string, int> firstLines;
  for (const TextLine& line : lines) {
    // try_emplace leaves an existing entry alone, so a third copy of a key is also reported
    // against the first line and not the second.
    const auto [first, isNew] = firstLines.try_emplace(line.key, line.number);
    if (!isNew) {
      faults.push_back(
          Where(table, line.number) +
          fmt::format("the key \"{}\" is doubled (first on line {})", line.key, first->second));
    }
    if (line.hasSecondEquals) {
      faults.push_back(Where(table, line.number) + "a text cannot hold \"=\"");
    }
    // Comes after the tests for doubled keys and "=" signs, which hold for texts that are not
    // shown as well. An empty isShown is false here, so each line goes on to the font check.
    if (isShown && !isShown(line.key)) continue;
    // A set, so that a character used five times in a text gives one fault for that line.
    std::set<char32_t> missing;
    for (const char32_t code : engine::Unicode::Decode(line.text)) {
      if (code >= U' ' && !engine::Unicode::IsInvisible(code) && !canDraw(code)) {
        missing.insert(code);
      }
    }
    for (const char32_t code : missing) {
      faults.push_back(Where(table, line.number) +
                       fmt::format("no font of the language has \"{}\" (U+{:04X})",
                                   engine::Unicode::Encode(std::u32string(1, code)),
                                   static_cast<uint32_t>(code)));
    }
  }
}

}  // namespace

std::vector<TextLine> ReadTextLines(std::string_view table) {
  std::vector<TextLine> lines;
  int number = 0;
  for (const std::string& line : engine::Split(table, '\n')) {
    // Counted before any line is skipped, so that comments count too and the number is the one an
    // editor shows.
    ++number;
    const size_t equals = line.find('=');
    if (equals == line.npos) continue;
    const size_t second = line.find('=', equals + 1);
    // For "a=b=c" the signs are at 1 and 3, so one character is taken from 2 and the text is "b".
    // Without a second sign the length comes out huge, and substr cuts it off at the end of the
    // line.
    std::string text = line.substr(equals + 1, second - equals - 1);
    // Split at '\n' alone, a file with Windows line ends leaves a '\r' on each text, which would
    // otherwise count as part of it.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    lines.push_back({number, engine::Unicode::ToLower(line.substr(0, equals)), std::move(text),
                     second != line.npos});
  }
  return lines;
}

// Names keep their braces: "{n} of {max}{nl}" gives "{n}" and "{max}". As a set it ignores order
// and repeats, so a translation may move a parameter or use it twice.
std::set<std::string> ParametersOf(std::string_view text) {
  std::set<std::string> names;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    // With no closing brace after this one there is none for a later opening brace either, so the
    // search can end.
    if (close == text.npos) break;
    const std::string_view name = text.substr(open, close - open + 1);
    if (name != LineBreak) names.emplace(name);
  }
  return names;
}

std::vector<std::string> CheckEnglish(const LanguageTableFile& english, const CanDraw& canDraw,
                                      const std::function<bool(std::string_view)>& isShown) {
  std::vector<std::string> faults;
  CheckLines(english, ReadTextLines(english.text), canDraw, isShown, faults);
  return faults;
}

std::vector<std::string> CheckTranslation(const LanguageTableFile& english,
                                          const LanguageTableFile& table, const CanDraw& canDraw,
                                          const std::function<bool(std::string_view)>& isShown) {
  std::vector<std::string> faults;
  const std::vector<TextLine> lines = ReadTextLines(table.text);
  CheckLines(table, lines, canDraw, isShown, faults);

  const std::vector<TextLine> originals = ReadTextLines(english.text);
  // Points into `originals`, which must therefore outlive the map and stay unchanged. Where the
  // English doubles a key, its first line is the one compared.
  std::map<std::string, const TextLine*> englishLines;
  for (const TextLine& line : originals) englishLines.try_emplace(line.key, &line);
  std::set<std::string> translated;
  for (const TextLine& line : lines) {
    // Noted before the lookup and the `continue`, so that the set holds each key of the table when
    // the missing ones are sought.
    translated.insert(line.key);
    const auto found = englishLines.find(line.key);
    if (found == englishLines.end()) {
      faults.push_back(Where(table, line.number) +
                       fmt::format("the key \"{}\" is not in the English", line.key));
      continue;
    }
    const std::set<std::string> own = ParametersOf(line.text);
    const std::set<std::string> wanted = ParametersOf(found->second->text);
    if (own != wanted) {
      faults.push_back(Where(table, line.number) +
                       fmt::format("the parameters of \"{}\" are {}, and in the English {}",
                                   line.key, Listed(own), Listed(wanted)));
    }
  }
  for (const TextLine& line : originals) {
    // Inserting while asking means that a key which the English doubles is reported missing once.
    if (translated.insert(line.key).second) {
      faults.push_back(fmt::format("{}: the key \"{}\" is missing (English line {})", table.file,
                                   line.key, line.number));
    }
  }
  return faults;
}

std::vector<std::string> FindUnaskedKeys(const LanguageTableFile& english,
                                         const TextKeyUsage& usage) {
  std::vector<std::string> faults;
  std::set<std::string> seen;
  for (const TextLine& line : ReadTextLines(english.text)) {
    if (!seen.insert(line.key).second || usage.AsksFor(line.key)) continue;
    faults.push_back(Where(english, line.number) +
                     fmt::format("nothing in the game asks for the key \"{}\"", line.key));
  }
  return faults;
}

// Gives a fault for each request and not for each key, so a key unknown in two places is reported
// at both.
std::vector<std::string> FindUnknownKeys(const LanguageTableFile& english,
                                         const TextKeyUsage& usage) {
  std::set<std::string> keys;
  for (const TextLine& line : ReadTextLines(english.text)) keys.insert(line.key);
  std::vector<std::string> faults;
  for (const TextKeyUsage::Request& request : usage.Requests()) {
    if (keys.contains(request.key)) continue;
    faults.push_back(
        fmt::format("{}: the key \"{}\" is not in {}", request.where, request.key, english.file));
  }
  return faults;
}

}  // namespace bake
