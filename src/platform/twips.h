#pragma once

// The forms were laid out in twips; the screen counts pixels at 96 dpi.
namespace twips {
constexpr int perPixel = 15;
constexpr int toPixels(int twips) { return twips / perPixel; }
constexpr int fromPixels(int pixels) { return pixels * perPixel; }
}  // namespace twips
