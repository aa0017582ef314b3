/*
 * Gathers the player's settings from the running session into a PlayerSettings: the options from
 * the game, the letter-mode choice and visual feedback from the session, the frame and size from
 * the window, and the played set's parent folder. RememberSettings writes that snapshot only when
 * the launch names a settings file.
 */
#include "app/SessionSettings.h"

#include "app/GameSession.h"

#include <filesystem>

PlayerSettings CurrentSettings(const GameSession& session)
{
    const Game& game = session.TheGame();
    const TForm& window = session.Window();
    PlayerSettings settings;
    settings.soundOn = game.SoundOn();
    // The session's choice, not the game's mode, which a letters-only set turns on without
    // changing this choice.
    settings.letterMode = session.ChosenLetterMode();
    settings.useArial = game.UseArial();
    settings.randomArrangement = game.RandomArrangement();
    settings.visualFeedback = session.VisualFeedback();
    settings.fullScreen = window.WindowState() == TWindowState::wsFullScreen;
    // Only a window the player may resize has a size of its own to keep.
    if (window.BorderStyle() == TBorderStyle::bsSizeable) {
        settings.windowSize = WindowSize{window.WindowClientWidth(), window.WindowClientHeight()};
        settings.maximized = window.WindowState() == TWindowState::wsMaximized;
    }
    std::error_code error;
    const std::filesystem::path played =
        std::filesystem::absolute(session.Images().Directory(), error).lexically_normal();
    // If making the path absolute fails, lastImageSet is left as PlayerSettings gives it.
    if (!error)
        settings.lastImageSet = played.parent_path().string(); // without the final "/"
    return settings;
}

void RememberSettings(const GameSession& session)
{
    if (Launch.rememberIn)
        WritePlayerSettings(CurrentSettings(session), *Launch.rememberIn);
}
