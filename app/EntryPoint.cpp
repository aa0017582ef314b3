/*
 * Runs the game as a function of its arguments and streams. The command line is parsed first, and
 * help and version return before any settings or window exist. The stored settings, with the
 * command line's requests on top, the image set and the settings store are then put in Launch
 * before the form is created and the event loop runs. Launch points at the local TUserSettings, so
 * it is emptied before returning.
 */
#include "app/EntryPoint.h"

#include "app/CommandLine.h"
#include "app/ImageDirectoryPrompt.h"
#include "app/LanguageChoice.h"
#include "app/PlayerSettings.h"
#include "app/Unit1.h"
#include "platform/desktop/DesktopIdentity.h"
#include "platform/desktop/Forms.h"
#include "platform/desktop/UserSettings.h"
#include "platform/graphics/Exception.h"

#include <ostream>

namespace {

// An error box at start-up: the game could not start.
constexpr int ExitStartFailed = 1;

// The remembered settings with what the command line asks on top.
PlayerSettings SettingsForThisRun(const CommandLineRequest& request, TUserSettings& stored, std::ostream& err)
{
    if (request.resetSettings)
        stored.Clear();
    if (!stored.Problem().empty())
        err << SettingsProgramName << ": the settings file " << stored.FileName() << ' ' << stored.Problem()
            << "; its settings are not used, and it is not written over (quelvara --reset-settings starts it "
               "anew)\n";
    PlayerSettings settings = ReadPlayerSettings(stored, err);
    // An explicit --size overrides a remembered maximised or full-screen state, while
    // --fullscreen, applied after it, wins over --size.
    if (request.windowSize) {
        settings.windowSize = request.windowSize;
        settings.maximized = false;
        settings.fullScreen = false;
    }
    if (request.fullScreen)
        settings.fullScreen = true;
    return settings;
}

} // namespace

int RunQuelvara(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    CommandLineRequest request;
    try {
        request = ParseCommandLine(arguments);
    } catch (const CommandLineError& error) {
        err << "quelvara: " << error.what() << '\n' << UsageLine();
        return ExitBadUsage;
    }
    // Help is checked before the version, so giving both prints only the help.
    if (request.showHelp) {
        out << HelpText();
        return 0;
    }
    if (request.showVersion) {
        out << VersionText();
        return 0;
    }

    TUserSettings stored(SettingsProgramName);
    Launch.settings = SettingsForThisRun(request, stored, err);
    Launch.imageSet = request.imageSet;
    Launch.rememberIn = &stored;
    int status = 0;
    try {
        Application->Initialize();
        // The language is applied after initialisation and before the form is created.
        ApplyLanguageChoice(request.language);
        SetDesktopIdentity(QUELVARA_APP_ID);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const ImageDirectoryNotGiven&) {
        // The user cancelled the directory prompt: a choice, not a failure.
    } catch (const Exception& error) {
        Application->ShowException(error);
        err << ErrorBoxText(error) << '\n';
        status = ExitStartFailed;
    }
    // Emptied so Launch no longer points at stored, which ends with this function.
    Launch = {};
    return status;
}
