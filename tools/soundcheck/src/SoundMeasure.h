#pragma once

#include <vector>

namespace soundcheck {

struct Measure {
    double seconds = 0;
    double peakDb = -200;   // dBFS of the largest sample
    double rmsDb = -200;    // dBFS of the whole sound's RMS
    double joinStep = 0;    // |first - last| sample: the step a loop makes at its wrap
    double typicalStep = 0; // the 99.9th percentile of the steps between neighbouring samples
};

Measure measure(const std::vector<double>& samples, int sampleRate);

// A loop joins seamlessly when the step across the wrap is no larger than steps the sound makes
// anyway inside itself.
inline bool joinsSeamlessly(const Measure& m) {
    return m.joinStep <= m.typicalStep;
}

} // namespace soundcheck
