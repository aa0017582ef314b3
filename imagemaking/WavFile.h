#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// Encodes mono 16-bit PCM samples at SoundSampleRate as a
// RIFF/WAVE file: a "fmt " chunk and a "data" chunk, nothing else.
QByteArray EncodeWav(const std::vector<std::int16_t>& samples);
