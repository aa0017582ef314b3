#include "SoundSynthesis.h"


#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double SampleRate = SoundSampleRate;
constexpr double TwoPi = 2 * std::numbers::pi;
// Loudest sample of either sound, as a share of full scale.
constexpr double PeakLevel = 0.6;

// The chime: two struck notes, the second entering while the first rings on.
struct Note {
    double startSeconds;
    double frequency;
};
constexpr Note ChimeNotes[] = {
    {0.0, 1318.51},  // E6
    {0.11, 1760.00}, // A6, a fourth above
};
// Bell-like overtones; each dies away faster than the one below it.
struct Partial {
    double frequencyRatio;
    double amplitude;
};
constexpr Partial ChimePartials[] = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.12}};
constexpr double ChimeSeconds = 0.42;
constexpr double ChimeDecaySeconds = 0.12; // time constant of the fundamental's decay
constexpr double ChimeAttackSeconds = 0.004;
constexpr double ChimeFadeOutSeconds = 0.04;

// The buzz: two sawtooth tones a little apart, whose beating makes it rough.
constexpr double BuzzFrequencies[] = {110.0, 116.5};
// Harmonics stop below this, so that none folds back into the audible range.
constexpr double BuzzHighestHarmonic = 3000.0;
constexpr double BuzzSeconds = 0.3;
constexpr double BuzzFadeInSeconds = 0.01;
constexpr double BuzzFadeOutSeconds = 0.06;

int SampleCount(double seconds) { return int(std::lround(seconds * SampleRate)); }

// 0 at the start of a fade, 1 at its end, along a half cosine so neither
// end has a corner.
double Fade(double elapsedSeconds, double fadeSeconds)
{
    const double progress = std::clamp(elapsedSeconds / fadeSeconds, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * progress);
}

// Applies the fade in and the fade out, scales the loudest sample to
// PeakLevel and rounds to 16 bits.
std::vector<std::int16_t> ToPcm(std::vector<double> signal, double fadeInSeconds, double fadeOutSeconds)
{
    const double lastSeconds = (double(signal.size()) - 1) / SampleRate;
    double peak = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / SampleRate;
        signal[i] *= Fade(t, fadeInSeconds) * Fade(lastSeconds - t, fadeOutSeconds);
        peak = std::max(peak, std::abs(signal[i]));
    }
    const double fullScale = std::numeric_limits<std::int16_t>::max();
    const double gain = peak > 0 ? PeakLevel * fullScale / peak : 0;
    std::vector<std::int16_t> samples(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        samples[i] = std::int16_t(std::lround(signal[i] * gain));
    return samples;
}

} // namespace

std::vector<std::int16_t> SynthesiseRightDropChime()
{
    std::vector<double> signal(std::size_t(SampleCount(ChimeSeconds)), 0.0);
    for (const Note& note : ChimeNotes) {
        for (int i = SampleCount(note.startSeconds); i < int(signal.size()); ++i) {
            const double t = i / SampleRate - note.startSeconds;
            const double strike = Fade(t, ChimeAttackSeconds);
            for (const Partial& partial : ChimePartials) {
                const double decay = std::exp(-t * partial.frequencyRatio / ChimeDecaySeconds);
                signal[std::size_t(i)] += strike * decay * partial.amplitude *
                                          std::sin(TwoPi * note.frequency * partial.frequencyRatio * t);
            }
        }
    }
    return ToPcm(std::move(signal), ChimeAttackSeconds, ChimeFadeOutSeconds);
}

std::vector<std::int16_t> SynthesiseWrongDropBuzz()
{
    std::vector<double> signal(std::size_t(SampleCount(BuzzSeconds)), 0.0);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = double(i) / SampleRate;
        for (const double frequency : BuzzFrequencies) {
            // A sawtooth: every harmonic k at amplitude 1/k.
            for (int k = 1; k * frequency < BuzzHighestHarmonic; ++k)
                signal[i] += std::sin(TwoPi * k * frequency * t) / k;
        }
    }
    return ToPcm(std::move(signal), BuzzFadeInSeconds, BuzzFadeOutSeconds);
}
