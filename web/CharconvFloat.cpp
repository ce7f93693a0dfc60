// from_chars for float and double, missing from emscripten 3.1.6's libc++ (see
// web/include/charconv). strtod in emscripten's libc always uses the "C" locale.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
  // from_chars takes no leading space and no '+' sign; strtod would.
  if (first == last || std::isspace(static_cast<unsigned char>(*first)) || *first == '+')
    return {first, std::errc::invalid_argument};
  const std::string text(first, last);  // strtod needs the end marked
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* ptr = first + (end - text.c_str());
  const T narrowed = static_cast<T>(parsed);
  if (errno == ERANGE || (parsed != 0 && narrowed == 0) ||
      (std::isinf(narrowed) && !std::isinf(parsed)))
    return {ptr, std::errc::result_out_of_range};
  value = narrowed;
  return {ptr, std::errc()};
}

// The shortest %g text that parses back to `value` exactly.
template <class T>
std::to_chars_result shortest(char* first, char* last, T value, int maxDigits) {
  char text[64];
  int n = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    n = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (static_cast<T>(std::strtod(text, nullptr)) == value) break;
  }
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<size_t>(n));
  return {first + n, std::errc()};
}

}  // namespace

namespace std {

to_chars_result to_chars(char* first, char* last, float value) {
  return shortest(first, last, value, 9);
}

to_chars_result to_chars(char* first, char* last, double value) {
  return shortest(first, last, value, 17);
}

from_chars_result from_chars(const char* first, const char* last, float& value, chars_format) {
  return parse(first, last, value);
}

from_chars_result from_chars(const char* first, const char* last, double& value, chars_format) {
  return parse(first, last, value);
}

}  // namespace std
