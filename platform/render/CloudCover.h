#pragma once
// The cloud layer's cover baked into a texture for the sky to read, in place of three octaves of
// value noise per pixel: 0 clear, 255 thick, over a tile that repeats seamlessly both ways.

#include <cstdint>
#include <vector>

namespace furrow {

// `size` x `size` texels, rows first, covering `cells` x `cells` units of the layer (the base
// octave's lattice cells); octaves at twice and four times the base repeat within the tile too.
std::vector<uint8_t> bakeCloudCover(int size, int cells);

}  // namespace furrow
