#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "wav.h"

namespace gm::assetgen {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRate = static_cast<float>(kSampleRate);

using Buffer = std::vector<float>;

Buffer silence(float seconds) {
    return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

std::size_t at(float seconds) {
    return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate);
}

// Seeded white noise: the same hiss on every run.
struct Noise {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// A tone of harmonic partials with a quick attack and an exponential decay.
// `partials` are (multiple of the frequency, amplitude) pairs.
void add_tone(Buffer& b, float start, float duration, float freq, float amp,
              std::initializer_list<std::pair<float, float>> partials, float attack, float decay,
              float vibrato = 0.0f) {
    const std::size_t s0 = at(start), n = at(duration);
    float phase[8] = {};
    for (std::size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float env = std::min(1.0f, t / attack) * std::exp(-t / decay) *
                          std::min(1.0f, (duration - t) / 0.02f);
        const float f = freq * (1.0f + vibrato * std::sin(2 * kPi * 5.5f * t));
        float v = 0;
        int k = 0;
        for (const auto& [mult, a] : partials) {
            phase[k] += 2 * kPi * f * mult / kRate;
            if (phase[k] > 2 * kPi) phase[k] -= 2 * kPi;
            v += a * std::sin(phase[k]);
            if (++k == 8) break;
        }
        b[s0 + i] += amp * env * v;
    }
}

// Mallet-like note: a bright strike that rings down.
void mallet(Buffer& b, float start, float freq, float amp, float decay = 0.35f) {
    add_tone(b, start, decay * 4, freq, amp, {{1, 1.0f}, {2, 0.25f}, {3.0f, 0.1f}, {4.2f, 0.05f}},
             0.004f, decay);
}

// Brass-like note: many harmonics, a softer attack, a little vibrato.
void brass(Buffer& b, float start, float duration, float freq, float amp) {
    add_tone(b, start, duration, freq, amp,
             {{1, 1.0f}, {2, 0.55f}, {3, 0.38f}, {4, 0.22f}, {5, 0.14f}, {6, 0.08f}}, 0.025f,
             duration * 1.6f, 0.006f);
}

// A burst of filtered noise: a drum stroke or a clap.
void noise_burst(Buffer& b, Noise& noise, float start, float amp, float decay, float low_cut,
                 float high_cut) {
    const std::size_t s0 = at(start), n = at(decay * 6);
    const float a_lp = 1.0f - std::exp(-2 * kPi * high_cut / kRate);
    const float a_hp = std::exp(-2 * kPi * low_cut / kRate);
    float lp = 0, hp_in = 0, hp = 0;
    for (std::size_t i = 0; i < n && s0 + i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        lp += a_lp * (noise.next() - lp);
        hp = a_hp * (hp + lp - hp_in);
        hp_in = lp;
        const float env = std::min(1.0f, t / 0.0015f) * std::exp(-t / decay);
        b[s0 + i] += amp * env * hp;
    }
}

// Gentle saturation: lifts the quiet body of a percussive sound without hard clipping.
Buffer soft_saturate(Buffer b, float drive) {
    float max_abs = 0;
    for (float v : b) max_abs = std::max(max_abs, std::fabs(v));
    if (max_abs <= 0) return b;
    for (float& v : b) v = std::tanh(drive * v / max_abs);
    return b;
}

// Scales to the given peak and fades both ends, so nothing clips and nothing clicks.
Buffer finish(Buffer b, float peak = 0.85f, float fade_in = 0.004f, float fade_out = 0.03f) {
    float max_abs = 0;
    for (float v : b) max_abs = std::max(max_abs, std::fabs(v));
    if (max_abs > 0)
        for (float& v : b) v *= peak / max_abs;
    const std::size_t in = at(fade_in), out = at(fade_out);
    for (std::size_t i = 0; i < in && i < b.size(); ++i)
        b[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out && i < b.size(); ++i)
        b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    return b;
}

Buffer drum_roll() {
    Buffer b = silence(2.0f);
    Noise noise{0x1234567u};
    float t = 0, gap = 0.065f;
    while (t < 1.72f) {
        const float swell = 0.3f + 0.7f * (t / 1.72f);
        noise_burst(b, noise, t, swell * (0.8f + 0.2f * (noise.next() * 0.5f + 0.5f)), 0.018f, 900,
                    7000);
        add_tone(b, t, 0.06f, 185, swell * 0.25f, {{1, 1}}, 0.001f, 0.02f);
        t += gap;
        gap = std::max(0.032f, gap * 0.985f);
    }
    noise_burst(b, noise, 1.74f, 1.3f, 0.05f, 200, 6000);
    add_tone(b, 1.74f, 0.25f, 70, 0.9f, {{1, 1}, {2.3f, 0.2f}}, 0.002f, 0.09f);
    noise_burst(b, noise, 1.74f, 0.7f, 0.12f, 3500, 10000);
    return finish(soft_saturate(b, 2.5f), 0.85f, 0.004f, 0.06f);
}

Buffer jingle() {
    Buffer b = silence(1.6f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) mallet(b, 0.13f * static_cast<float>(i), notes[i], 0.5f, 0.3f);
    mallet(b, 0.6f, 1046.5f, 0.45f, 0.5f);
    mallet(b, 0.6f, 1318.5f, 0.35f, 0.5f);
    mallet(b, 0.6f, 783.99f, 0.35f, 0.5f);
    add_tone(b, 0.6f, 0.95f, 261.63f, 0.3f, {{1, 1}, {2, 0.3f}}, 0.01f, 0.4f);
    return finish(b, 0.8f, 0.003f, 0.05f);
}

Buffer error_buzz() {
    Buffer b = silence(0.5f);
    for (float start : {0.0f, 0.24f}) {
        const std::size_t s0 = at(start), n = at(0.2f);
        float phase = 0;
        for (std::size_t i = 0; i < n && s0 + i < b.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float f = 110.0f - 14.0f * t / 0.2f;
            phase += 2 * kPi * f / kRate;
            float v = 0;
            for (int k = 1; k <= 9; k += 2)
                v += std::sin(phase * static_cast<float>(k)) / static_cast<float>(k);
            const float env = std::min(1.0f, t / 0.006f) * std::min(1.0f, (0.2f - t) / 0.025f);
            b[s0 + i] += 0.6f * env * v;
        }
    }
    // Soften the buzz with a gentle low-pass.
    float lp = 0;
    const float a = 1.0f - std::exp(-2 * kPi * 1400.0f / kRate);
    for (float& v : b) {
        lp += a * (v - lp);
        v = lp;
    }
    return finish(b, 0.5f, 0.004f, 0.03f);
}

Buffer tada() {
    Buffer b = silence(0.95f);
    for (float f : {392.0f, 493.88f, 587.33f}) brass(b, 0.0f, 0.1f, f, 0.3f);
    for (float f : {523.25f, 659.25f, 783.99f, 1046.5f}) brass(b, 0.13f, 0.8f, f, 0.28f);
    return finish(b);
}

Buffer good() {
    Buffer b = silence(0.5f);
    mallet(b, 0.0f, 783.99f, 0.6f, 0.12f);
    mallet(b, 0.12f, 1046.5f, 0.6f, 0.16f);
    return finish(b);
}

Buffer excellent() {
    Buffer b = silence(0.85f);
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i)
        add_tone(b, 0.07f * static_cast<float>(i), 0.6f, notes[i], 0.45f,
                 {{1, 1}, {2.76f, 0.2f}, {5.4f, 0.08f}}, 0.003f, 0.22f);
    add_tone(b, 0.3f, 0.5f, 3136.0f, 0.15f, {{1, 1}}, 0.01f, 0.15f, 0.01f);
    return finish(b);
}

Buffer yes() {
    Buffer b = silence(0.42f);
    const std::size_t n = at(0.12f);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = 500.0f * std::pow(2.0f, t / 0.12f);
        phase += 2 * kPi * f / kRate;
        b[i] += 0.45f * std::sin(phase) * std::min(1.0f, t / 0.005f) *
                std::min(1.0f, (0.12f - t) / 0.01f);
    }
    add_tone(b, 0.11f, 0.3f, 1318.5f, 0.55f, {{1, 1}, {2, 0.2f}}, 0.003f, 0.1f);
    return finish(b);
}

Buffer great_job() {
    Buffer b = silence(0.95f);
    brass(b, 0.0f, 0.09f, 783.99f, 0.4f);
    brass(b, 0.11f, 0.09f, 783.99f, 0.4f);
    brass(b, 0.22f, 0.09f, 1046.5f, 0.4f);
    brass(b, 0.34f, 0.58f, 1318.5f, 0.4f);
    brass(b, 0.34f, 0.58f, 1046.5f, 0.25f);
    return finish(b);
}

Buffer applause() {
    Buffer b = silence(3.0f);
    Noise noise{0xBADC0DEu};
    Noise timing{0x5EED5u};
    for (int i = 0; i < 240; ++i) {
        const float t = (timing.next() * 0.5f + 0.5f) * 2.92f;
        const float amp = 0.4f + 0.6f * (timing.next() * 0.5f + 0.5f);
        const float centre = 1200.0f + 900.0f * (timing.next() * 0.5f + 0.5f);
        noise_burst(b, noise, t, amp, 0.007f + 0.006f * (timing.next() * 0.5f + 0.5f),
                    centre * 0.6f, centre * 2.2f);
    }
    // A soft bed of distant hands under the nearer claps, then shape the whole swell.
    Noise bed{0xA11CEu};
    float lp = 0;
    const float a = 1.0f - std::exp(-2 * kPi * 2500.0f / kRate);
    for (std::size_t i = 0; i < b.size(); ++i) {
        lp += a * (bed.next() - lp);
        b[i] += 0.12f * lp;
        const float t = static_cast<float>(i) / kRate;
        b[i] *= std::min(1.0f, t / 0.35f) * std::min(1.0f, (3.0f - t) / 0.9f);
    }
    return finish(soft_saturate(b, 2.5f), 0.8f, 0.01f, 0.05f);
}

}  // namespace

std::vector<Cue> synthesise_cues() {
    return {{"DRUMROLL.wav", drum_roll()}, {"Musica.wav", jingle()},
            {"M_Error.wav", error_buzz()}, {"tada.wav", tada()},
            {"good.wav", good()},          {"excellent.wav", excellent()},
            {"yes2.wav", yes()},           {"greatjob.wav", great_job()},
            {"5applaus.wav", applause()}};
}

}  // namespace gm::assetgen
