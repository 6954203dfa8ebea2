#pragma once
// The nine sound cues, synthesised: samples in [-1, 1] at kSampleRate, mono. Each cue
// is normalised below full scale and faded in and out, so it neither clips nor clicks.

#include <string>
#include <vector>

namespace gm::assetgen {

struct Cue {
    std::string file_name;
    std::vector<float> samples;
};

std::vector<Cue> synthesise_cues();

}  // namespace gm::assetgen
