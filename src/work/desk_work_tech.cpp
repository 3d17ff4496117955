// Technologies at the desks (the countdown, then the effect on the room) and learning them at
// the workstations.
#include <algorithm>
#include <string>

#include "work/desk_work.h"
#include "work/desk_work_parts.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "conversation/conversation.h"
#include "state/technology_names.h"
#include "state/room_states.h"
#include "ground/format_money.h"

namespace hk {

// Takes a technology from request to effect at a desk, and raises a person's level in one at a
// workstation. StartTechnology marks the countdown with Grade 4, RunTechnology counts GreatPoints
// down, and at zero it clears the person's countdown and calls ApplyTechnology, which gets its
// percentage from TechPercent and changes the room. UnitFrame and Grade are shared with ordinary
// units, so a countdown begins only when UnitFrame is 0. LearnAtWorkstation raises the TechLevel
// that later decides the percentage.
int TechPercent(int64_t usesBefore, int64_t level, int k) {
  static constexpr int kBase[2][3] = {{20, 30, 40}, {5, 10, 20}};
  if (usesBefore >= 2) return k;
  const int64_t l = std::clamp<int64_t>(level, 1, 3);
  // Level 2 with k 1 gives 31 percent at the first use in the room and 11 at the second; from the
  // third on only k is left. Level 0 is clamped and counts as 1.
  return kBase[usesBefore <= 0 ? 0 : 1][l - 1] + k;
}

namespace {

// Capacity and bugs shrink by q percent; returns the message.
std::string Shrink(GameState& gs, int room, int64_t kind, int q) {
  hk::DevRoom& r = gs.DevRoom[room];
  const std::string head = "第" + NumberText(room + 1);
  if (kind == 0) {
    const int64_t old = Int(r.capacity);
    // A capacity of 20 with q 30 becomes 14. The cut is taken from the unrounded value, while the
    // message quotes whole numbers.
    r.capacity = static_cast<double>(std::max<int64_t>(0, Int(r.capacity - r.capacity * q / 100.0)));
    return head + "開発室のゲーム容量が" + NumberText(q) + "％減少し、" + NumberText(old) + "から" + NumberText(Int(r.capacity)) +
           "になりました！！";
  }
  const int64_t old = r.bugs;
  r.bugs = std::max<int64_t>(0, Int(old - old * q / 100.0));
  return head + "開発室のバグ数が" + NumberText(q) + "％減少し、" + NumberText(old) + "から" + NumberText(r.bugs) + "になりました！！";
}

struct Raise {
  int64_t kind;
  const char* text;
  const char* consoleText;
  int flag;
};
constexpr Raise kRaises[] = {
    {1, "開発室のグラフィックが", "開発室のグラフィックテクノロジーが On になりました！", 2},
    {3, "開発室の音楽が", "開発室の音楽テクノロジーが On になりました！", 3},
    {6, "開発室のおもしろが", "開発室のおもしろテクノロジーが On になりました！", 0},
    {7, "開発室の独創性が", "開発室の独創テクノロジーが On になりました！", 1},
};

IntField& RaisedValue(hk::DevRoom& r, int64_t kind) {
  switch (kind) {
    case 1: return r.graphics;
    case 3: return r.music;
    case 6: return r.fun;
    default: return r.originality;
  }
}

}  // namespace

void ApplyTechnology(GameState& gs, UiPort& ui, int room, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int64_t tech = c.ActiveTech;
  if (!InTable(tech, kTechnologySize)) return;
  const int64_t kind = gs.Technology[tech].kind;
  const int64_t entry = TechUsedEntry(kind);
  if (entry < 0) return;
  hk::DevRoom& r = gs.DevRoom[room];
  const int64_t staff = gs.CharacterStaff[person];
  const int q = TechPercent(r.techUsed[entry], gs.TechLevel[tech][staff], static_cast<int>(gs.run.rng.Draw(3)));
  // The percentage has to be worked out before this count rises, or a first use would already get
  // the second row of TechPercent.
  r.techUsed[entry] += 1;
  SecretarySays(gs, ui, gs.Staff[staff].Name + "さんが" + TechnologyName(gs, tech) + "ﾃｸﾉﾛｼﾞｰを発揮しました。");
  if (kind == 0 || kind == 2) {
    SecretarySays(gs, ui, Shrink(gs, room, kind, q));
    return;
  }
  for (const Raise& x : kRaises) {
    if (x.kind != kind) continue;
    // A console room takes a flag instead of a percentage: its completion check wants every hwFlag
    // at 1, and a repeated use leaves the flag as it is.
    if (r.state == kRoomConsole) {
      r.hwFlag[x.flag] = 1;
      SecretarySays(gs, ui, "第" + NumberText(room + 1) + x.consoleText);
      return;
    }
    IntField& v = RaisedValue(r, kind);
    const int64_t old = v;
    v = Int(old + old * q / 100.0);
    SecretarySays(gs, ui, "第" + NumberText(room + 1) + x.text + NumberText(q) + "％上昇し、" + NumberText(old) + "から" + NumberText(v) +
                              "になりました！！");
  }
}

void StartTechnology(GameState& gs, int64_t person) {
  hk::Character& c = gs.Character[person];
  if (c.TechActive != 1 || c.UnitFrame != 0) return;
  if (!InTable(c.ActiveTech, kTechnologySize)) {
    c.TechActive = 0;
    return;
  }
  // A speed technology leaves UnitFrame and Grade alone, so ordinary units can run while
  // RunTechnology uses up SpeedFrames.
  if (gs.Technology[c.ActiveTech].kind == kTechSpeed) return;
  c.UnitFrame = 1;
  c.Grade = 4;
}

void RunTechnology(GameState& gs, UiPort& ui, int64_t person, int room) {
  hk::Character& c = gs.Character[person];
  if (c.TechActive != 1) return;
  if (InTable(c.ActiveTech, kTechnologySize) && gs.Technology[c.ActiveTech].kind == kTechSpeed) {
    c.Balloon = 4;
    c.SpeedFrames -= 1;
    if (c.SpeedFrames <= 0) c.TechActive = 0;
    return;
  }
  if (c.Grade != 4 || c.UnitFrame == 0 || gs.DevRoom[room].broken == 1) return;
  // UnitFrame climbs from 1 to 20 in 19 calls and each round takes one point, so 100 GreatPoints
  // last 1900 calls.
  c.UnitFrame += 1;
  if (c.UnitFrame < 20) return;
  c.UnitFrame = 1;
  c.GreatPoints -= 1;
  if (c.GreatPoints > 0) return;
  c.UnitFrame = 0;
  c.Grade = 0;
  c.TechActive = 0;
  c.GreatPoints = 0;
  ApplyTechnology(gs, ui, room, person);
}

void LearnAtWorkstation(GameState& gs, UiPort& ui, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int64_t staff = gs.CharacterStaff[person];
  hk::Staff& s = gs.Staff[staff];
  const int64_t tech = c.LearningTech;
  if (c.Activity != 2 || s.Stress >= 100 || !InTable(tech, kTechnologySize)) return;
  c.LearnFrames += 1;
  // With Speed 50 the limit is 50 / 10 + 2 = 7, so progress comes on every seventh call.
  if (c.LearnFrames >= (100 - s.Speed) / 10.0 + 2) {
    c.LearnProgress += Int((gs.run.rng.Draw(5) + 3) / 2.0);
    c.LearnFrames = 0;
  }
  s.Stress = std::min(100.0, s.Stress + gs.TimeScale * (gs.run.rng.Draw(3) + 1) / 60.0);
  const int64_t level = std::clamp<int64_t>(gs.TechLevel[tech][staff] + 1, 1, 3);
  const int64_t need = gs.Technology[tech].learnTime[level];
  if (c.LearnProgress < need) return;
  c.LearnProgress = need;
  c.Activity = 0;
  gs.TechLevel[tech][staff] = std::min<int64_t>(3, gs.TechLevel[tech][staff] + 1);
  SecretarySays(gs, ui, s.Name + "さんがテクノロジーを習得しました。");
}

}  // namespace hk
