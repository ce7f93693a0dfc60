#pragma once
// The cylinder pair: the body and the rod of a hydraulic ram, turned to face each other after
// the joints they hang on have moved (the owner's late step). Machines hold the two halves as
// plain node references, which scenes may leave unset.

namespace furrow {

class Node;

// A faces B's world position keeping A's own up as the hint, then B faces A's the same way.
// Turning moves no position, so B sees A where it was. When either half is missing the pair is
// skipped and nothing is written. A hidden half is not turned: nothing shows or reads it, and a
// tractor carries a dozen rams of machines it does not have on; it turns again once shown,
// from its last aim (which it kept relative to the tractor meanwhile).
void aimCylinderPair(Node* a, Node* b);

}  // namespace furrow
