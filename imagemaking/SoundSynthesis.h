#pragma once
// The game's two event sounds, synthesised so that no sound file from
// elsewhere is needed. Both are mono 16-bit samples at SoundSampleRate,
// shorter than half a second, and fade in and out so that starting or cutting
// them never clicks.

#include <cstdint>
#include <vector>

// Samples per second of both sounds.
constexpr int SoundSampleRate = 44100;

// dogru.wav: a bright two-note chime, rising, for a right drop.
std::vector<std::int16_t> SynthesiseRightDropChime();

// yanlis.wav: a short low buzz for a wrong drop.
std::vector<std::int16_t> SynthesiseWrongDropBuzz();
