#pragma once
// Which Euler component of a clamped joint moves. A plain enumeration on purpose: scene files
// give it as a whole number, and a value other than 0, 1 or 2 is legal data that simply moves
// nothing (the joint still rewrites its node). The tractor, the shovel and the tipping trailer
// each name it as their own nested type: `using RotAxis = furrow::RotAxis;`.

namespace furrow {

enum RotAxis : int { XAxis = 0, YAxis = 1, ZAxis = 2 };

}  // namespace furrow
