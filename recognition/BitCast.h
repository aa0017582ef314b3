#pragma once
// The bits of a value read as another type of the same size: std::bit_cast,
// for the standard libraries that lack it (Emscripten 3.1.6's).

template <class To, class From>
constexpr To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}
