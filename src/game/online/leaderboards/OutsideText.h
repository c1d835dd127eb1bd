// Other players' cards reach every leaderboard as they typed them, or as anyone who posts a score
// wrote them. Before the game shows or follows any of it, it goes through these: a name keeps any
// script but loses what could disturb the line around it, and the names of textures, the country,
// the tint and the picture's address are kept only when they have the form that ours have.
#pragma once

#include <string>
#include <string_view>

namespace Wendrel::WebServices::OutsideText {

// Characters as a reader counts them; a longer name is cut and ends in an ellipsis.
inline constexpr size_t MaxNameCharacters = 24;
// Code points in one character: an emoji family has seven, a pile of accents many more.
inline constexpr size_t MaxCodePointsPerCharacter = 8;
inline constexpr size_t MaxAssetNameBytes = 64;
inline constexpr size_t MaxCountryCodeBytes = 3;
inline constexpr size_t MaxTintBytes = 64;
inline constexpr size_t MaxAddressBytes = 2048;

// Valid UTF-8, without control characters or the marks that turn the direction of the text.
std::string Name(std::string_view name);
// Letters, digits, "_" and "-", or nothing.
std::string AssetName(std::string_view name);
// Up to three ASCII letters, or nothing.
std::string CountryCode(std::string_view code);
// Numbers joined by ",", or nothing.
std::string Tint(std::string_view tint);
// An http or https address with a host and no blank or control character, or nothing. A host on
// the player's own device or network, by the name "localhost" or a literal address, is refused;
// one that only resolves there is beyond what can be seen in the address.
std::string PictureAddress(std::string_view address);

}  // namespace Wendrel::WebServices::OutsideText
