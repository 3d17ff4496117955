// Shared pieces of the race track's pictures: the post colours in palette tones and small digits.
#pragma once

#include <QImage>
#include <QPoint>

#include "palette.h"

namespace art {

// Post 1..8 (index 0..7): white, black, red, blue, brown, green, maroon, pink.
inline constexpr QRgb kPostColour[8] = {pal::White, pal::Ink,    pal::Red,    pal::Blue,
                                        pal::Wood,  pal::Green, pal::Maroon, pal::Pink};

// A digit 0..9 in a 3 x 5 pixel font with its top-left at p.
void DrawDigit(QImage& img, QPoint p, int digit, QRgb c);

}  // namespace art
