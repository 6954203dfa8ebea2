#pragma once
// PCM wave files: 16-bit mono samples in a RIFF/WAVE container.

#include <cstdint>
#include <vector>

namespace gm::assetgen {

inline constexpr int kSampleRate = 22050;

// Samples in [-1, 1] to 16-bit; values outside are clamped rather than wrapped.
std::vector<std::int16_t> to_pcm16(const std::vector<float>& samples);

std::vector<std::uint8_t> encode_wav(const std::vector<std::int16_t>& samples,
                                     int sample_rate = kSampleRate);

}  // namespace gm::assetgen
