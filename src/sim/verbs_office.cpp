// Action-script verbs of the office: hiring another secretary and her standing orders.
#include "sim/script_verbs.h"
#include "staff/secretary.h"

namespace hk {

namespace {

using Args = std::vector<std::string>;

int Arg(const Args& args, size_t i) {
  const long long v = VerbInt(args, i);
  return v < -1'000'000'000LL || v > 1'000'000'000LL ? -1 : static_cast<int>(v);
}

}  // namespace

std::vector<ScriptVerb> OfficeVerbs() {
  using enum VerbArg;
  return {
      {"secretary", {Int}, [](GameState& gs, UiPort& ui, const Args& a) { return HireSecretary(gs, ui, Arg(a, 0)); }},
      {"orders", {Int, Int, Int},
       [](GameState& gs, UiPort&, const Args& a) {
         return SetStandingOrders(gs, {Arg(a, 0), Arg(a, 1), Arg(a, 2)});
       }},
  };
}

}  // namespace hk
