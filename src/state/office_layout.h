// Where the office's sprites other than the furniture start and which sheet cells they start with
// (the furniture stands where the office plan has it). Positions are office-picture pixels; cells
// are top-left corners in the 1600 x 530 sprite sheets.
#pragma once

#include <array>
#include <cstdint>

namespace hk {

struct Point {
  int64_t x, y;
};

struct SpritePlacement {
  int64_t x, y, srcX, srcY, width, height, depthOffset;
};

// Hidden sprites stand left of the picture until a rule shows them.
inline constexpr int64_t kHiddenX = -100;
inline constexpr int64_t kHiddenFarX = -1000;  // for cells 100 pixels wide or more

// Centre of the floor diamond of places 1..17 (entry 0 unused).
extern const std::array<Point, 18> kPlaceCentre;

// Cells and sizes.
inline constexpr SpritePlacement kPersonSprite{-16, -8, 0, 0, 16, 32, 1000};
inline constexpr Point kBarCell{383, 226};  // the 0 % bar
inline constexpr int64_t kBarW = 15, kBarH = 13;
inline constexpr Point kMarkCell{1100, 228};
inline constexpr int64_t kMarkW = 25, kMarkH = 25;
inline constexpr Point kSignCell{261, 359};
inline constexpr int64_t kSignW = 56, kSignH = 21;
inline constexpr Point kGaugeIconCell{1063, 346};
inline constexpr int64_t kGaugeIconW = 15, kGaugeIconH = 15, kGaugeDepth = -200;
inline constexpr int64_t kBalloonDepth = 500;
inline constexpr SpritePlacement kDevMachineSpritePlacement{91, 96, 571, 318, 36, 29, 0};
inline constexpr SpritePlacement kSecretarySpritePlacement{101, 79, 48, 0, 16, 32, 28};
inline constexpr SpritePlacement kBackupDeviceSpritePlacement{kHiddenX, 109, 379, 357, 22, 22, 22};
inline constexpr SpritePlacement kCursorSpritePlacement{kHiddenX, 0, 428, 380, 31, 22, 10000};
inline constexpr SpritePlacement kMonthPlatePlacement{345, 23, 949, 228, 28, 21, 10000};
inline constexpr SpritePlacement kWeekPlatePlacement{390, 23, 949, 228, 28, 21, 10000};
inline constexpr Point kFloorCell{1, 409};
inline constexpr int64_t kFloorW = 162, kFloorH = 111;
inline constexpr SpritePlacement kNazoLabSpritePlacement{kHiddenX, 161, 383, 226, 15, 13, 0};
inline constexpr SpritePlacement kMarkerSpritePlacement{kHiddenX, 0, 1063, 362, 13, 13, 0};

// The secretary's look: her column in the character sheet.
inline int64_t SecretaryCellX(int64_t face) { return 48 + 152 * (face - 1); }

}  // namespace hk
