#pragma once
// The game as a value, played without a display: the shipped image set
// loaded once, and random sources whose every value the test knows.

#include "game/Game.h"
#include "images/ImageSet.h"
#include "support/GameStates.h"
#include "support/ShippedImages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <initializer_list>

// Gives the values it was given, in order (each taken modulo the bound it is
// asked for), then 0; counts every draw.
class ScriptedRandom {
public:
    ScriptedRandom(std::initializer_list<int> values = {}) : values_(values) {}

    int operator()(int n)
    {
        ++draws;
        if (values_.empty() || n <= 0)
            return 0;
        const int value = values_.front() % n;
        values_.pop_front();
        return value;
    }

    RandomSource Source() { return std::ref(*this); }

    int draws = 0;

private:
    std::deque<int> values_;
};

// The C library's generator, seeded, as the program draws from it: its next
// value modulo n.
inline RandomSource SeededRandom(unsigned seed)
{
    std::srand(seed);
    return [](int n) { return n > 0 ? std::rand() % n : 0; };
}

class GameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { images = LoadShippedImageSet(); }
    static void TearDownTestSuite() { images = ImageSet(); }

    // A game as the program starts it: shuffled, with its first object
    // offered.
    void SetUp() override
    {
        const RandomSource random = SeededRandom(1);
        game.StartNewGame(random);
        ASSERT_TRUE(game.OfferRandomObject(random));
    }

    static const TBitmap& ImageOfObject(ImageKind kind, int objectIndex) { return images.Of(kind, objectIndex); }

    // The shipped set, loaded once for the suite; a test that damages it
    // loads it again.
    static inline ImageSet images;
    Game game{images};
};
