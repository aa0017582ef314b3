/*
 * Writes samples as a minimal WAV file: the RIFF header, a 16-byte fmt chunk for mono 16-bit PCM
 * at SoundSampleRate, then the data chunk with the samples in order, each multibyte field
 * little-endian.
 */
#include "WavFile.h"

#include "LittleEndian.h"
#include "SoundSynthesis.h"

namespace {

constexpr quint16 PcmFormat = 1;
constexpr quint16 ChannelCount = 1;
constexpr quint16 BitsPerSample = 16;
// Bytes per sample frame: 1 * 16 / 8 = 2.
constexpr quint16 BlockAlign = ChannelCount * BitsPerSample / 8;
constexpr quint32 FormatChunkSize = 16;

} // namespace

QByteArray EncodeWav(const std::vector<std::int16_t>& samples)
{
    const quint32 sampleRate = SoundSampleRate;
    // The 0.3-second buzz, for example, has 13230 samples, which gives 26460 bytes.
    const quint32 dataSize = quint32(samples.size()) * BlockAlign;

    QByteArray file;
    file.append("RIFF", 4);
    // Everything after this field: "WAVE", the fmt chunk and the data chunk.
    AppendLittleEndian32(file, 4 + (8 + FormatChunkSize) + (8 + dataSize));
    file.append("WAVE", 4);
    file.append("fmt ", 4);
    AppendLittleEndian32(file, FormatChunkSize);
    AppendLittleEndian16(file, PcmFormat);
    AppendLittleEndian16(file, ChannelCount);
    AppendLittleEndian32(file, sampleRate);
    AppendLittleEndian32(file, sampleRate * BlockAlign); // bytes per second
    AppendLittleEndian16(file, BlockAlign);
    AppendLittleEndian16(file, BitsPerSample);
    file.append("data", 4);
    AppendLittleEndian32(file, dataSize);
    for (const std::int16_t sample : samples)
        AppendLittleEndian16(file, quint16(sample));
    return file;
}
