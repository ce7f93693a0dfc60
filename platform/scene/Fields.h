#pragma once
// Reflection by visitor. Every component lists its settings and state once, in declaration
// order, and the public operations on-screen controls may call:
//
//   template <class V> void fields(V& v) {
//     v("maxAccel", maxAccel);                      // a setting, read from scene files
//     v("pisA_Suspension", pisA_Suspension, kOptional);  // a reference that may stay unset
//     v("myRotation", myRotation, kState);          // run-time state: dumped, never read
//     v.op("StartStop_Tractor", &Tractor_01::StartStop_Tractor);
//   }
//
// The same list serves the scene loader, the state dump and the operation lookup of buttons and
// input scripts. Member types a visitor understands: bool, int, float, double, std::string,
// Vec2, Vec3, Vec4 (colours), Quat (Euler degrees in files), Key (by name), enums (as whole
// numbers), Node* (by path), pointers to Component types (the node's path; the first component
// of that type on it), pointers to asset types (by asset name), structs with their own
// fields(v) (as JSON objects), and std::vector of any of these.
// A reference (node, component or asset) is required unless marked kOptional: leaving it unset
// in a scene is a load error that names the node, the component and the field.
//
// Operations take no argument or one of float, int, bool or std::string.
//
// A component class may also offer class-wide operations (no instance needed, any number of
// arguments of those types), listed by a static member the registry looks for:
//
//   template <class V> static void classOps(V& v) { v("ShowSpeed", &SpeedTractor::ShowSpeed); }

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace furrow {

class Component;

enum FieldFlags : unsigned {
  kNoFlags = 0,
  kOptional = 1u << 0,  // a reference that may be left unset
  kState = 1u << 1,     // run-time state: shown in dumps, not settable from scene files
};

// A bound public operation: the argument arrives as text from a scene or a script.
using BoundOp = std::function<bool(const std::string& arg, std::string& error)>;
// A bound class-wide operation: its arguments arrive as text, one word each.
using ClassOp = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

// An operation's argument read from text; empty when the text is not one.
template <class Arg>
std::optional<Arg> parseOpArg(const std::string& s);

// Finds one operation by name on one component.
class OpFinder {
 public:
  explicit OpFinder(std::string_view name) : name_(name) {}

  template <class T>
  void operator()(const char*, T&, unsigned = kNoFlags) {}

  template <class C, class R>
  void op(const char* name, R (C::*fn)()) {
    if (name_ != name) return;
    C* self = static_cast<C*>(target_);
    found_ = [self, fn](const std::string&, std::string&) {
      (self->*fn)();
      return true;
    };
  }
  template <class C, class R, class A>
  void op(const char* name, R (C::*fn)(A)) {
    if (name_ != name) return;
    C* self = static_cast<C*>(target_);
    found_ = [self, fn](const std::string& arg, std::string& error) {
      using Arg = std::decay_t<A>;
      std::optional<Arg> v = parseOpArg<Arg>(arg);
      if (!v) {
        error = "cannot read '" + arg + "' as the operation's argument";
        return false;
      }
      (self->*fn)(*v);
      return true;
    };
  }
  void setTarget(Component* c) { target_ = c; }
  BoundOp take() { return std::move(found_); }
  // Names of every operation seen, for error messages.
  std::string names;

 private:
  std::string_view name_;
  Component* target_ = nullptr;
  BoundOp found_;
};

template <class Arg>
std::optional<Arg> parseOpArg(const std::string& s) {
  if constexpr (std::is_same_v<Arg, std::string>) {
    return s;
  } else if constexpr (std::is_same_v<Arg, bool>) {
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return std::nullopt;
  } else if constexpr (std::is_integral_v<Arg>) {
    try {
      size_t used = 0;
      long v = std::stol(s, &used);
      return used == s.size() ? std::optional<Arg>(static_cast<Arg>(v)) : std::nullopt;
    } catch (...) {
      return std::nullopt;
    }
  } else {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      return used == s.size() ? std::optional<Arg>(static_cast<Arg>(v)) : std::nullopt;
    } catch (...) {
      return std::nullopt;
    }
  }
}

// Collects a class's class-wide operations, each bound to read its arguments from text.
class ClassOpList {
 public:
  template <class R, class... A>
  void operator()(const char* name, R (*fn)(A...)) {
    ops.emplace_back(name, [fn](const std::vector<std::string>& args, std::string& error) {
      if (args.size() != sizeof...(A)) {
        error = "takes " + std::to_string(sizeof...(A)) + " arguments, not " +
                std::to_string(args.size());
        return false;
      }
      return call(fn, args, error, std::index_sequence_for<A...>{});
    });
  }
  std::vector<std::pair<std::string, ClassOp>> ops;

 private:
  template <class R, class... A, size_t... I>
  static bool call(R (*fn)(A...), const std::vector<std::string>& args, std::string& error,
                   std::index_sequence<I...>) {
    std::tuple<std::optional<std::decay_t<A>>...> values{parseOpArg<std::decay_t<A>>(args[I])...};
    const std::array<bool, sizeof...(A)> read{std::get<I>(values).has_value()...};
    for (size_t i = 0; i < read.size(); ++i)
      if (!read[i]) {
        error = "cannot read '" + args[i] + "' as argument " + std::to_string(i + 1);
        return false;
      }
    fn(*std::get<I>(values)...);
    return true;
  }
};

}  // namespace furrow
