// Image files and the image set: every file within the limits is answered in
// well under a second, and the check that no pose paints a shape away keeps
// the start-up as quick as it was.
//
// Decoding, from bytes in memory: the worst files a user can hand over (the
// longest run-length stream, the most pixels, uncompressed or run-length).
// The check: the shipped set's 90 images, settled without drawing a pose, and
// the shapes that must be tried pose by pose.

#include "images/ImageSet.h"
#include "platform/graphics/BitmapFile.h"
#include "sample/EmptySamples.h"
#include "support/TestImage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLittle(Bytes& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(std::uint8_t(value >> (8 * i)));
}

// Headers of a BMP file with a 40-byte header and a grey palette for 8 bits.
Bytes BmpHeaders(std::int32_t width, std::int32_t height, int bitCount, std::uint32_t compression)
{
    const std::uint32_t paletteBytes = bitCount == 8 ? 256 * 4 : 0;
    const std::uint32_t pixelOffset = 14 + 40 + paletteBytes;
    Bytes bytes = {'B', 'M'};
    PutLittle(bytes, 0, 4); // the file's size: not read
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, pixelOffset, 4);
    PutLittle(bytes, 40, 4);
    PutLittle(bytes, std::uint32_t(width), 4);
    PutLittle(bytes, std::uint32_t(height), 4);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, std::uint32_t(bitCount), 2);
    PutLittle(bytes, compression, 4);
    PutLittle(bytes, 0, 4);
    PutLittle(bytes, 2835, 4);
    PutLittle(bytes, 2835, 4);
    PutLittle(bytes, bitCount == 8 ? 256 : 0, 4);
    PutLittle(bytes, 0, 4);
    for (std::uint32_t i = 0; i < paletteBytes / 4; ++i)
        PutLittle(bytes, i * 0x010101, 4);
    return bytes;
}

constexpr std::uint32_t RunLength8 = 1;
constexpr std::int32_t LargestSide = 4096; // 2^24 pixels
constexpr std::size_t LongRunPairs = 30'000'000; // 60 MB of "FF 01", within the file limit

void DecodeFile(benchmark::State& state, const Bytes& file)
{
    for (auto _ : state) {
        auto image = DecodeBmp(file);
        benchmark::DoNotOptimize(image);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(file.size()));
}

// 60 MB of runs of 255 on a 100 x 80 image, ended by the image's code: nearly
// all of it lies beyond the bottom row's end.
void BM_DecodeLongRunsBeyondTheRow(benchmark::State& state)
{
    Bytes file = BmpHeaders(100, 80, 8, RunLength8);
    for (std::size_t i = 0; i < LongRunPairs; ++i) {
        file.push_back(0xFF);
        file.push_back(0x01);
    }
    file.push_back(0x00);
    file.push_back(0x01);
    DecodeFile(state, file);
}
BENCHMARK(BM_DecodeLongRunsBeyondTheRow)->Unit(benchmark::kMillisecond);

// 4096 x 4096 run-length rows, each of 16 runs of 255 and one of 16.
void BM_DecodeLargestRunLengthImage(benchmark::State& state)
{
    Bytes file = BmpHeaders(LargestSide, LargestSide, 8, RunLength8);
    for (int row = 0; row < LargestSide; ++row) {
        for (int run = 0; run < LargestSide / 255; ++run) {
            file.push_back(0xFF);
            file.push_back(std::uint8_t(run));
        }
        file.insert(file.end(), {std::uint8_t(LargestSide % 255), 0x07, 0x00, 0x00});
    }
    DecodeFile(state, file);
}
BENCHMARK(BM_DecodeLargestRunLengthImage)->Unit(benchmark::kMillisecond);

// 4096 x 4096 uncompressed pixels at 24 and 32 bits.
void BM_DecodeLargestUncompressedImage(benchmark::State& state)
{
    const int bitCount = int(state.range(0));
    Bytes file = BmpHeaders(LargestSide, LargestSide, bitCount, 0);
    file.resize(file.size() + std::size_t(LargestSide) * LargestSide * std::size_t(bitCount / 8), 0x80);
    DecodeFile(state, file);
}
BENCHMARK(BM_DecodeLargestUncompressedImage)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

// The shipped set's 90 images as the game loads them, with every check
// (size, shape, no pose painting the shape away).
void BM_LoadShippedImageSet(benchmark::State& state)
{
    const std::string directory = std::string(QUELVARA_SOURCE_DIR) + "/data/images/";
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadImageSet(directory));
}
BENCHMARK(BM_LoadShippedImageSet)->Unit(benchmark::kMillisecond);

// The check alone on the 90 images of the shipped set.
void BM_FindEmptySampleShippedSet(benchmark::State& state)
{
    const ImageSet images = LoadImageSet(std::string(QUELVARA_SOURCE_DIR) + "/data/images/");
    for (auto _ : state)
        for (const ImageKind kind : FileImageKinds)
            for (int row = 0; row < ObjectRows; ++row)
                for (int column = 0; column < ObjectColumns; ++column)
                    benchmark::DoNotOptimize(
                        FindEmptySample({images.Of(kind, row, column).View(), ImageWidth, ImageHeight}));
}
BENCHMARK(BM_FindEmptySampleShippedSet)->Unit(benchmark::kMicrosecond);

// Shapes without a pixel that lasts in every pose, tried pose by pose: a line
// two pixels high never vanishes, so all 19,800 poses are drawn backwards.
void BM_FindEmptySampleThinLine(benchmark::State& state)
{
    TestImage image(ImageWidth, ImageHeight);
    image.FillRect(10, 40, 90, 42, 0x000000);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindEmptySample({image.View(), ImageWidth, ImageHeight}));
}
BENCHMARK(BM_FindEmptySampleThinLine)->Unit(benchmark::kMillisecond);

} // namespace
