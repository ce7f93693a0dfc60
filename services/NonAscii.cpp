#include "services/NonAscii.h"

namespace furrow {

std::string NonAscii(std::string_view _input) {
  // In UTF-8 every byte of a character above 127 has its high bit set, and no ASCII byte does:
  // dropping those bytes drops exactly the non-ASCII characters (and any malformed bytes).
  std::string out;
  out.reserve(_input.size());
  for (char c : _input)
    if (static_cast<unsigned char>(c) < 0x80) out += c;
  return out;
}

}  // namespace furrow
