#pragma once
// The farm's and the career's sounds, made from code like the engine's: hydraulics, tipping, the
// trailer hitch, the success and failure jingles, birds and wind on the farm and a light music
// loop. Mono samples in [-1, 1] at kSampleRate; the loops join end to start without a click.

#include <vector>

namespace furrow::sounds {

std::vector<float> hydraulics();  // loop: pump whine over oil hiss
std::vector<float> tipping();     // body creaks up and the load slides out
std::vector<float> hitch();       // a metal clunk and a short ring
std::vector<float> jingleWin();   // a bright rising arpeggio
std::vector<float> jingleFail();  // a falling minor phrase
std::vector<float> birds();       // loop: a few chirps over silence
std::vector<float> wind();        // loop: slow gusting noise
std::vector<float> music();       // loop: a light tune over soft chords

}  // namespace furrow::sounds
