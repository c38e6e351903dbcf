#pragma once

#include <string>
#include <vector>

namespace synth {

// A sound described by a source file: either an effect (a stack of voices) or a tune (patterns
// of notes for named instruments, played in an order). Rendered to samples in -1..1.
struct RenderedSound {
    std::string name; // file name without extension, e.g. "Shot" or "Stage1"
    bool isMusic = false;
    std::vector<double> samples;
};

RenderedSound renderSource(const std::string& path);

} // namespace synth
