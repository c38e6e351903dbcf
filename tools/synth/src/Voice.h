#pragma once

#include <string>
#include <vector>

namespace synth {

constexpr int SampleRate = 22050;

// One sound-producing voice: an oscillator or noise with a pitch sweep, a filter and an
// envelope. Effects are stacks of voices; music instruments are voices played at note pitches.
struct VoiceParams {
    std::string wave = "square"; // sine, square, saw, triangle, noise
    double freq = 440;           // start frequency in Hz (noise: the rate of new random values)
    double freqEnd = 0;          // end frequency of an exponential sweep; 0 keeps freq
    double duty = 0.5;           // square only
    double attack = 0.005;       // seconds
    double hold = 0;             // seconds at full level after the attack
    double release = 0.1;        // seconds of exponential fall after the note ends
    double gain = 0.5;
    double delay = 0;        // seconds before the voice starts
    double vibratoRate = 0;  // Hz
    double vibratoDepth = 0; // fraction of the frequency
    double lowpass = 0;      // one-pole low-pass cutoff in Hz; 0 = off
    double lowpassEnd = 0;   // the cutoff at the end of the voice; 0 keeps lowpass
};

// Reads "key value" pairs (as in a sound source line) into the parameters.
void setVoiceParam(VoiceParams& v, const std::string& key, const std::string& value);

// Adds the voice, sounding for `seconds` (plus its release) at `freqScale` times its own
// frequency, into `out` from sample `start`. With `wrap` set, samples past the end of `out`
// continue at its start, so a looping track's note tails fall into its beginning.
void renderVoice(const VoiceParams& v, double seconds, double freqScale, std::vector<double>& out,
                 long start, bool wrap, unsigned seed);

} // namespace synth
