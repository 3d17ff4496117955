// The state digest: the save layout walked by a hasher that skips the display's fields.
#include "persistence/state_digest.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include "persistence/save_checks.h"
#include "persistence/save_items.h"
#include "persistence/save_layout.h"
#include "state/game_state.h"

namespace hk {

namespace {

// Hashes every item as the save file writes it, so a loaded save hashes like the game it came from.
class Hasher {
 public:
  // Sorted by address because Skipped searches by halving; std::less gives a total order even for
  // pointers into unrelated objects, which a bare < does not promise.
  explicit Hasher(std::vector<const void*> skipped) : skipped_(std::move(skipped)) {
    std::sort(skipped_.begin(), skipped_.end(), std::less<>());
  }
  void Signature() {}
  // The fold puts the fields in argument order, each closed by a comma, and the newline ends the
  // row, so a value moving to the next field or row changes the hash.
  template <class... F>
  void Line(const F&... f) {
    (Put(f), ...);
    Mix("\n");
  }
  // Gives the number of rows to walk, capped so that a count too large can't lead past the array:
  // count 12 with capacity 10 gives 10. Capacity 0 stands for a growable list, limited by
  // kMaxGrowableRows instead. A negative count comes back as it is.
  int64_t Run(const IntField& count, size_t capacity) {
    const int64_t limit = capacity == 0 ? kMaxGrowableRows : static_cast<int64_t>(capacity);
    return count < limit ? count.get() : limit;
  }
  // The hash of what was walked since the last call.
  uint64_t TakePart() { return std::exchange(hash_, kStart); }

 private:
  static constexpr uint64_t kStart = 0xcbf29ce484222325ull;
  // Fields are known by address, not value, so the walk must pass references into the same
  // GameState the list was made from; a copied field would be hashed.
  bool Skipped(const void* p) const { return std::binary_search(skipped_.begin(), skipped_.end(), p, std::less<>()); }
  void Mix(std::string_view s) { hash_ = HashBytes(s, hash_); }
  template <class F, class Format>
  void Item(const F& v, Format format) {
    // A skipped field leaves "~" and an unset one nothing before the comma, so unset and zero hash
    // differently and later fields keep their place.
    if (Skipped(&v)) Mix("~");
    else if (v.isSet()) Mix(format(v.get()));
    Mix(",");
  }
  void Put(const IntField& v) { Item(v, FormatWholeItem); }
  void Put(const RealField& v) { Item(v, FormatRealItem); }
  void Put(const TextField& v) {
    if (Skipped(&v)) Mix("~");
    else if (v.isSet()) Mix(FormatTextItem(v.str()));
    Mix(",");
  }
  void Put(const std::string&) { Mix("~,"); }  // the program's title and version texts
  std::vector<const void*> skipped_;
  uint64_t hash_ = kStart;
};

// The display's own values, the settings and the window places.
std::vector<const void*> SkippedFields(const GameState& gs) {
  // These are addresses inside gs, of use only while that object stays in place.
  std::vector<const void*> s = {&gs.IconAnimeKind, &gs.IconAnimeFrame, &gs.NumberStyle, &gs.StatusTicks,
                                &gs.StatusText, &gs.ReplyAnswer, &gs.ReturnedFromOuting, &gs.GraphicEnlarged,
                                &gs.VisualHasVScroll, &gs.VisualHasHScroll, &gs.VisualScrollX, &gs.VisualScrollY};
  for (const auto& w : gs.WindowOpen) s.push_back(&w);
  for (const auto& w : gs.WindowPlace) s.insert(s.end(), {&w.State, &w.Top, &w.Left, &w.Width, &w.Height});
  return s;
}

// Indexed by DigestPart, so the order must follow the enum and the walks in DigestOf.
constexpr const char* kPartNames[kDigestPartCount] = {
    "calendar, company and loans", "manga, tenants and contest", "secretaries, machines and staff",
    "consoles", "genres, contents and technologies", "development rooms, own titles and ranking",
    "office places, sprites and persons"};

}  // namespace

// Passing an earlier result as seed carries the hash on: "a" and then "b" gives the same as "ab".
// Empty input returns the seed.
uint64_t HashBytes(std::string_view bytes, uint64_t seed) {
  uint64_t h = seed;
  for (unsigned char c : bytes) {
    // The byte is unsigned, so values above 127 don't spread sign bits into the hash; the product
    // wraps modulo 2^64.
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string HexText(uint64_t v) {
  // Sixteen digits and the closing null; small values are padded, 255 giving 00000000000000ff.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

uint64_t StateDigest::Whole() const {
  uint64_t h = 0xcbf29ce484222325ull;
  // Hashing the digits rather than the raw integer keeps the result independent of the machine's
  // byte order.
  for (uint64_t p : parts) h = HashBytes(HexText(p), h);
  return h;
}

std::string StateDigest::Text() const { return HexText(Whole()); }

StateDigest DigestOf(const GameState& gs) {
  // The parts in file order, as DigestPart numbers them.
  using Walk = void (*)(Hasher&, const GameState&);
  static constexpr Walk kWalks[kDigestPartCount] = {
      &save_layout::Head<Hasher, const GameState>,          &save_layout::MangaTenantsContest<Hasher, const GameState>,
      &save_layout::People<Hasher, const GameState>,        &save_layout::Consoles<Hasher, const GameState>,
      &save_layout::DevelopmentData<Hasher, const GameState>, &save_layout::Titles<Hasher, const GameState>,
      &save_layout::Office<Hasher, const GameState>};
  Hasher h(SkippedFields(gs));
  StateDigest d;
  for (size_t i = 0; i < kDigestPartCount; ++i) {
    kWalks[i](h, gs);
    // TakePart also resets the hasher, so a change in one part leaves the hashes of later parts
    // alone.
    d.parts[i] = h.TakePart();
  }
  return d;
}

// Count is no valid argument: it would index past the table.
const char* DigestPartName(DigestPart part) { return kPartNames[static_cast<size_t>(part)]; }

std::vector<std::string> PartsThatDiffer(const StateDigest& a, const StateDigest& b) {
  std::vector<std::string> names;
  for (size_t i = 0; i < kDigestPartCount; ++i)
    if (a.parts[i] != b.parts[i]) names.push_back(kPartNames[i]);
  return names;
}

}  // namespace hk
