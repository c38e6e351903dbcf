/*
 * Reduces samples to length, peak and RMS levels, and two step sizes from which a caller can judge
 * a loop's wrap.
 */
#include "SoundMeasure.h"

#include <algorithm>
#include <cmath>

namespace soundcheck {
namespace {

// Full scale, 1, gives 0 dB and 0.5 about -6; zero has no logarithm, so silence gives -200.
double toDb(double v) {
    return v > 0 ? 20 * std::log10(v) : -200;
}

} // namespace

Measure measure(const std::vector<double>& samples, int sampleRate) {
    Measure m;
    if (samples.empty() || sampleRate <= 0)
        return m;
    m.seconds = static_cast<double>(samples.size()) / sampleRate;
    double peak = 0, sum = 0;
    for (double s : samples) {
        peak = std::max(peak, std::fabs(s));
        sum += s * s;
    }
    m.peakDb = toDb(peak);
    m.rmsDb = toDb(std::sqrt(sum / static_cast<double>(samples.size())));
    m.joinStep = std::fabs(samples.front() - samples.back());
    std::vector<double> steps;
    steps.reserve(samples.size());
    for (std::size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::fabs(samples[i] - samples[i - 1]));
    if (!steps.empty()) {
        // Ten steps give 9 * 0.999 = 8.99, so index 8, the second largest. nth_element puts just
        // that one in its sorted place.
        auto at = steps.begin() + static_cast<long>(static_cast<double>(steps.size() - 1) * 0.999);
        std::nth_element(steps.begin(), at, steps.end());
        m.typicalStep = *at;
    }
    return m;
}

} // namespace soundcheck
