// What the page's tests ask of the program beside its events: the game's
// state and the window's pixels as the program holds them, and the
// computer's choices over given poses, drawn, measured and compared by the
// game's own steps, so that they can be held against the lab's.

#include "app/Unit1.h"
#include "game/Game.h"
#include "images/Objects.h"
#include "platform/graphics/Exception.h"
#include "sample/Pose.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

// The three modes as the lab names them.
enum class PageMode { Pictures = 0, ArialLetters = 1, TimesLetters = 2 };

bool InRange(const std::int32_t* pose)
{
    return pose[0] >= 0 && pose[0] < ObjectCount && pose[1] >= 0 && pose[1] < AngleCount && pose[2] >= 0 &&
           pose[2] < ScaleStepCount;
}

// A new sample of the object in the pose, as an offer draws it, and the
// computer's comparison with every object.
int ChosenObject(const ImageSet& images, PageMode mode, const std::int32_t* pose)
{
    Game game(images);
    GameOptions options;
    options.LetterMode = mode != PageMode::Pictures;
    options.UseArial = mode != PageMode::TimesLetters;
    game.SetOptions(options);
    game.SetCurrentObject(pose[0]);
    game.SetPose(pose[1], ScaleOfStep(pose[2]));
    game.RenderSample(game.SampleAngle(), game.SampleScale());
    game.ComputeSampleMoments();
    const ComputerComparison comparison = game.CompareWithEveryCandidate();
    comparison.RaiseFailure();
    return comparison.choice.Made() ? ObjectIndexOf(comparison.choice.Row(), comparison.choice.Column()) : -1;
}

} // namespace

// For each pose (object, angle, scale step: three ints) the object chosen,
// with the image set the program plays, or -1 when the computer chose none.
// Gives 0; -1 before the window is made, when a pose lies outside the game's
// range or a sample cannot be measured.
extern "C" EMSCRIPTEN_KEEPALIVE int quelvara_computer_choices(const std::int32_t* poses, int count, int mode,
                                                              std::int32_t* chosen)
{
    if (!Form1)
        return -1;
    try {
        for (int i = 0; i < count; ++i) {
            if (!InRange(poses + 3 * i))
                return -1;
            chosen[i] = ChosenObject(Form1->Session().Images(), PageMode(mode), poses + 3 * i);
        }
    } catch (const Exception&) {
        return -1;
    }
    return 0;
}

// The game in the window: placed objects, game number, the current object
// and the cell that shows it, into six ints; nothing before the window is made.
extern "C" EMSCRIPTEN_KEEPALIVE int quelvara_game_state(std::int32_t* into)
{
    if (!Form1)
        return -1;
    const Game& game = Form1->Session().TheGame();
    const std::int32_t state[] = {game.PlacedCount(), game.GameNumber(), game.CurrentObject().ObjectIndex,
                                  game.CellOfObject(game.CurrentObject().ObjectIndex), game.LetterMode(),
                                  game.UseArial()};
    std::copy(std::begin(state), std::end(state), into);
    return 0;
}

// A pixel of the window's surface, 0x00BBGGRR.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint32_t quelvara_surface_pixel(int x, int y)
{
    return Form1 ? Form1->Canvas()->Pixels(x, y) : clWhite;
}

// How far a text advances in the window canvas's font, as the program finds
// it, and that font's name (into at most capacity bytes) and pixel size.
extern "C" EMSCRIPTEN_KEEPALIVE int quelvara_text_advance(const char* text)
{
    return Form1 ? Form1->Canvas()->TextWidth(text) : -1;
}

extern "C" EMSCRIPTEN_KEEPALIVE int quelvara_form_font(char* name, int capacity)
{
    if (!Form1 || capacity <= 0)
        return -1;
    const TFont& font = Form1->Canvas()->Font;
    const std::size_t length = std::min(font.Name.size(), std::size_t(capacity - 1));
    std::copy_n(font.Name.begin(), length, name);
    name[length] = '\0';
    return std::abs(font.Height);
}
