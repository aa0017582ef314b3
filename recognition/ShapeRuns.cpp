#include "recognition/ShapeRuns.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#else
#include <emmintrin.h>
#endif

namespace {

// Pixels tested together: 16 pixels are 48 bytes, three 128-bit registers
// (SSE2, or WebAssembly's SIMD128).
constexpr int BlockPixels = 16;
constexpr int BlockBytes = BlockPixels * BytesPerPixel;
constexpr std::uint64_t AllBlockBytes = (std::uint64_t{1} << BlockBytes) - 1;
constexpr std::uint32_t AllBlockPixels = (std::uint32_t{1} << BlockPixels) - 1;

// Bit j set where byte j of the 48 is 0xFF.
#if defined(__wasm_simd128__)
std::uint64_t FullBytes(const std::uint8_t* bytes)
{
    const v128_t full = wasm_i8x16_splat(-1);
    std::uint64_t mask = 0;
    for (int part = 0; part < 3; ++part) {
        const v128_t v = wasm_v128_load(bytes + 16 * part);
        mask |= std::uint64_t(wasm_i8x16_bitmask(wasm_i8x16_eq(v, full))) << (16 * part);
    }
    return mask;
}
#else
std::uint64_t FullBytes(const std::uint8_t* bytes)
{
    const __m128i full = _mm_set1_epi8(-1);
    std::uint64_t mask = 0;
    for (int part = 0; part < 3; ++part) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        mask |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, full)))) << (16 * part);
    }
    return mask;
}
#endif

// Bit i of the result is bit 3i of the value: the bits at every third place,
// packed together (bits 0 to 15 from bits 0 to 45).
std::uint32_t EveryThirdBit(std::uint64_t v)
{
    v &= 0x1249249249249249;
    v = (v ^ (v >> 2)) & 0x10C30C30C30C30C3;
    v = (v ^ (v >> 4)) & 0x100F00F00F00F00F;
    v = (v ^ (v >> 8)) & 0x001F0000FF0000FF;
    v = (v ^ (v >> 16)) & 0x001F00000000FFFF;
    v = (v ^ (v >> 32)) & 0x00000000001FFFFF;
    return std::uint32_t(v);
}

// Bit i set where pixel i of the 16 from bytes is shape.
std::uint32_t ShapeBits(const std::uint8_t* bytes)
{
    const std::uint64_t full = FullBytes(bytes);
    if (full == 0)
        return AllBlockPixels;
    if (full == AllBlockBytes)
        return 0;
    // A pixel is white when its three bytes are all 0xFF.
    const std::uint64_t white = full & (full >> 1) & (full >> 2);
    return ~EveryThirdBit(white) & AllBlockPixels;
}

// Adds the runs of one row's shape bits, held as 64-bit words.
class RunCollector {
public:
    RunCollector(std::int32_t y, std::vector<ShapeRun>& runs) : y_(y), runs_(runs) {}

    // Takes the bits of columns base ... base + count - 1 (count <= 64), bit i
    // for column base + i; higher bits clear.
    void Take(int base, std::uint64_t bits, int count)
    {
        int at = 0;
        while (at < count) {
            if (inRun_) {
                const std::uint64_t gaps = ~bits >> at;
                if (gaps == 0 || at + std::countr_zero(gaps) >= count)
                    return; // the run goes on past these bits
                at += std::countr_zero(gaps);
                runs_.push_back({y_, begin_, base + at});
                inRun_ = false;
            } else {
                const std::uint64_t shape = bits >> at;
                if (shape == 0)
                    return;
                at += std::countr_zero(shape);
                begin_ = base + at;
                inRun_ = true;
            }
        }
    }

    void Finish(int width)
    {
        if (inRun_)
            runs_.push_back({y_, begin_, width});
        inRun_ = false;
    }

private:
    std::int32_t y_;
    std::vector<ShapeRun>& runs_;
    bool inRun_ = false;
    std::int32_t begin_ = 0;
};

} // namespace

void FindShapeRuns(PixelView image, std::vector<ShapeRun>& runs)
{
    runs.clear();
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.Row(y);
        RunCollector collector(y, runs);
        int x = 0;
        for (; x + BlockPixels <= image.width; x += BlockPixels)
            collector.Take(x, ShapeBits(row + x * BytesPerPixel), BlockPixels);
        if (x < image.width) {
            // The last pixels of the row, copied so that no byte beyond it is read.
            std::uint8_t tail[BlockBytes];
            std::memset(tail, 0xFF, sizeof tail);
            std::memcpy(tail, row + x * BytesPerPixel, std::size_t(image.width - x) * BytesPerPixel);
            collector.Take(x, ShapeBits(tail), image.width - x);
        }
        collector.Finish(image.width);
    }
}

void AppendMaskRuns(std::int32_t y, const std::uint64_t* mask, int width, std::vector<ShapeRun>& runs)
{
    // A set bit of `changes` marks a column where shape begins or ends: the
    // pixel differs from the one to its left (background left of column 0).
    // Beginnings and ends alternate along the row.
    std::uint64_t left = 0; // the last bit of the previous word
    bool inRun = false;
    std::int32_t begin = 0;
    for (int base = 0; base < width; base += 64) {
        const std::uint64_t bits = mask[base / 64];
        std::uint64_t changes = bits ^ ((bits << 1) | left);
        left = bits >> 63;
        while (changes != 0) {
            const std::int32_t column = base + std::countr_zero(changes);
            changes &= changes - 1;
            if (inRun)
                runs.push_back({y, begin, column});
            else
                begin = column;
            inRun = !inRun;
        }
    }
    if (inRun)
        runs.push_back({y, begin, width});
}
