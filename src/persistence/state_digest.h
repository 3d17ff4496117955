// A checksum of the game state, part by part in the order of the save file, so that two runs of
// the same game can be compared and the parts where they part named. Only what a save holds is
// read, and of that not the window places, the display's own values or the settings: a game and
// its save give the same digest, whatever the display did meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

struct GameState;

enum class DigestPart { Company, MangaTenantsContest, People, Consoles, DevelopmentData, Titles, Office, Count };
inline constexpr size_t kDigestPartCount = static_cast<size_t>(DigestPart::Count);

struct StateDigest {
  std::array<uint64_t, kDigestPartCount> parts{};
  uint64_t Whole() const;
  // The whole digest as 16 hexadecimal digits.
  std::string Text() const;
  bool operator==(const StateDigest&) const = default;
};

StateDigest DigestOf(const GameState& gs);
const char* DigestPartName(DigestPart part);
// The names of the parts in which two digests differ, in file order.
std::vector<std::string> PartsThatDiffer(const StateDigest& a, const StateDigest& b);

// 64-bit FNV-1a, the hash of the digest, for other checks to use alike.
uint64_t HashBytes(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325ull);
std::string HexText(uint64_t v);

}  // namespace hk
