#pragma once
// NonAscii: the text with every character outside 7-bit ASCII dropped and the rest kept in
// order. The promotion icon's URL goes through it, so a file name with Turkish letters ("şapka")
// is fetched without them ("apka").

#include <string>
#include <string_view>

namespace furrow {

std::string NonAscii(std::string_view _input);

}  // namespace furrow
