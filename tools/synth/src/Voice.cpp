/*
 * Turns one voice's settings into samples and mixes them into a caller's buffer. setVoiceParam
 * fills a VoiceParams from text pairs; renderVoice then takes each sample through pitch sweep,
 * oscillator or noise, low-pass filter and envelope. It adds to what the buffer already holds, so
 * voices stack by repeated calls, and it keeps no state between them.
 */
#include "Voice.h"

#include <cmath>
#include <stdexcept>

namespace synth {
namespace {

constexpr double Pi = 3.14159265358979;

// Hashes seed and index, so the same pair gives the same value every time. The top 24 bits divided
// by 2^23 give -1 up to just below 1.
double noiseValue(unsigned seed, long index) {
    auto h = static_cast<unsigned>(index) * 0x9E3779B1u ^ seed * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h >> 8) / 8388608.0 - 1.0;
}

} // namespace

void setVoiceParam(VoiceParams& v, const std::string& key, const std::string& value) {
    if (key == "wave") {
        v.wave = value;
        // renderVoice plays any name it doesn't match as noise, so a misspelt wave has to be
        // stopped here.
        if (value != "sine" && value != "square" && value != "saw" && value != "triangle" &&
            value != "noise")
            throw std::runtime_error("unknown wave '" + value + "'");
        return;
    }
    const double x = std::stod(value);
    if (key == "freq")
        v.freq = x;
    else if (key == "to")
        v.freqEnd = x;
    else if (key == "duty")
        v.duty = x;
    else if (key == "attack")
        v.attack = x;
    else if (key == "hold")
        v.hold = x;
    else if (key == "release")
        v.release = x;
    else if (key == "gain")
        v.gain = x;
    else if (key == "delay")
        v.delay = x;
    else if (key == "vibrato")
        v.vibratoRate = x;
    else if (key == "depth")
        v.vibratoDepth = x;
    else if (key == "lowpass")
        v.lowpass = x;
    else if (key == "lowpassto")
        v.lowpassEnd = x;
    else
        throw std::runtime_error("unknown voice setting '" + key + "'");
}

void renderVoice(const VoiceParams& v, double seconds, double freqScale, std::vector<double>& out,
                 long start, bool wrap, unsigned seed) {
    // The release lasts five time constants, which takes the envelope down to e^-5, about 0.7%.
    // With the default settings and 0.2 seconds: 0.005 + 0.195 + 0.5 = 0.7 s.
    const double total = v.attack + std::max(seconds - v.attack, v.hold) + v.release * 5;
    const long count = static_cast<long>(total * SampleRate);
    const double sustainEnd = std::max(seconds, v.attack + v.hold);
    start += static_cast<long>(v.delay * SampleRate);
    double phase = 0, filtered = 0, held = 0;
    long heldIndex = -1;
    const double f0 = v.freq * freqScale;
    const double f1 = (v.freqEnd > 0 ? v.freqEnd : v.freq) * freqScale;
    const long size = static_cast<long>(out.size());
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double progress = t / total;
        // The sweep ends with the sustain, not with the voice: from 440 to 880 Hz it passes 622 Hz
        // halfway, then stays at 880 through the release. f0 is a divisor, so it must not be zero.
        double f = f0 * std::pow(f1 / f0, std::min(1.0, t / std::max(sustainEnd, 1e-3)));
        if (v.vibratoRate > 0)
            f *= 1 + v.vibratoDepth * std::sin(2 * Pi * v.vibratoRate * t);
        // Accumulating the phase keeps the wave continuous while f changes.
        phase += f / SampleRate;
        phase -= std::floor(phase);
        double s = 0;
        if (v.wave == "sine")
            s = std::sin(2 * Pi * phase);
        else if (v.wave == "square")
            s = phase < v.duty ? 1 : -1;
        else if (v.wave == "saw")
            s = 2 * phase - 1;
        else if (v.wave == "triangle")
            s = 4 * std::fabs(phase - 0.5) - 1;
        else {
            const long n = static_cast<long>(t * f);
            if (n != heldIndex) {
                heldIndex = n;
                held = noiseValue(seed, n);
            }
            s = held;
        }
        if (v.lowpass > 0) {
            const double cut =
                v.lowpass *
                std::pow((v.lowpassEnd > 0 ? v.lowpassEnd : v.lowpass) / v.lowpass, progress);
            const double a = 1 - std::exp(-2 * Pi * cut / SampleRate);
            filtered += a * (s - filtered);
            s = filtered;
        }
        double env;
        if (t < v.attack)
            env = t / v.attack;
        else if (t < sustainEnd)
            env = 1;
        else
            env = std::exp(-(t - sustainEnd) / std::max(v.release, 1e-4));
        // The last 2 ms fade to zero so that a voice never ends on a step.
        const double tail = static_cast<double>(count - i) / (0.002 * SampleRate);
        env *= std::min(1.0, tail);
        // With wrap, out must not be empty, as size is the divisor. Without it, samples outside
        // the buffer are dropped.
        long at = start + i;
        if (wrap)
            at %= size;
        if (at >= 0 && at < size)
            out[at] += s * env * v.gain;
    }
}

} // namespace synth
