// Where the race track's pictures put things, shared by the pictures' generator and the window:
// the size of the track view, the cells of the runner sheet (KeibaC.bmp, mask KeibaM.bmp), the
// bands of the back straight and the lanes of the runners.
#pragma once

namespace hk::race_art {

// The track view; Beibazyo.bmp and Beibazyo2.bmp are this size.
inline constexpr int kViewW = 480, kViewH = 160;
// Beibazyo3.bmp: the view plus the 1,710 pixels the camera travels along the home straight.
inline constexpr int kHomeStraightW = kViewW + 1710;
// The picture x of the finish line in Beibazyo3.bmp: the finish post's screen x (-CameraScroll - 800)
// plus the picture's scroll (1010 + CameraScroll).
inline constexpr int kHomeFinishX = 210;
inline constexpr int kHomeScrollBase = 1010;  // picture x shown at the left edge = 1010 + CameraScroll

// Runner sheet cells: 8 posts x 2 gallop frames.
inline constexpr int kBigW = 44, kBigH = 32;      // back and home straight, running left
inline constexpr int kSmallW = 29, kSmallH = 21;  // the start, running right
inline constexpr int kBigRowY = 0, kSmallRowY = kBigH;
inline constexpr int kPostX = 0, kPostY = kBigH + kSmallH, kPostW = 16, kPostH = 64;  // the finish post
inline constexpr int kSheetW = 16 * kBigW, kSheetH = kPostY + kPostH;
constexpr int BigCellX(int post, int frame) { return (post * 2 + frame) * kBigW; }
constexpr int SmallCellX(int post, int frame) { return (post * 2 + frame) * kSmallW; }

// Back straight bands, far to near (scrolled 2, 6 and 21 pixels a tick): first row of each.
inline constexpr int kBandTop[3] = {0, 48, 70};
inline constexpr int kBandBottom[3] = {48, 70, kViewH};  // one past the last row

// Lanes of the large runners (both straights): y = 76 + 6 x post; the finish post's top.
inline constexpr int kLaneY0 = 76, kLaneStep = 6;
inline constexpr int kPostTopY = 0;

}  // namespace hk::race_art
