#pragma once

namespace kk {

// The colour bands of the glycaemic index and load, shared by the product grids and the diary.
enum class GlycBand { Low, Middle, High };
// Glycaemic index: below 30 low, below 60 middle, else high.
GlycBand giBand(double gi);
// Glycaemic load: below 10 low, below 20 middle, else high.
GlycBand gnBand(double gn);

} // namespace kk
