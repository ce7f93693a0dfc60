#pragma once
// Pictures for the decoder tests and the fuzz corpus: good ones, and the shapes hostile ones
// take (headers claiming huge sizes, cut-off data, endless progressive scans).

#include <string>

namespace furrow::testing {

std::string pngBytes(int width, int height);
std::string jpegBytes(int width, int height, bool progressive);
// A progressive JPEG whose last scan is repeated `extraScans` times before the end marker.
std::string jpegWithRepeatedScans(int width, int height, int extraScans);
// A PNG whose header claims another size than its pixels have, with a correct checksum, as a
// crafted file would carry.
std::string pngClaiming(const std::string& png, unsigned width, unsigned height);

}  // namespace furrow::testing
