#include "app/ImageDirectoryPrompt.h"

#include "app/PlayerSettings.h"
#include "images/ImageFiles.h"
#include "images/ImageDirectory.h"
#include "platform/desktop/Dialogs.h"
#include "platform/graphics/Translation.h"

#include <string>

namespace {

std::string AskForDirectory()
{
    return Translate("ImageDirectoryPrompt", "Dizin adı giriniz ");
}

// The prompt's text after an answer without the image set.
std::string NotThere(const std::string& directory)
{
    return WithArguments(Translate("ImageDirectoryPrompt", "%1 dizininde %2 yok."), {directory, MarkerFile}) + "\n" +
           AskForDirectory();
}

} // namespace

std::string ResolveImageDirectory()
{
    std::string candidate = ".";
    std::string prompt = AskForDirectory();
    if (!Launch.imageSet.empty()) {
        // The folder the command line names is the one asked for: when it
        // holds no image set, the prompt says so at once.
        candidate = Launch.imageSet;
        if (!HoldsImageSet(candidate))
            prompt = NotThere(candidate);
    } else if (!HoldsImageSet(candidate)) {
        const std::string& lastPlayed = Launch.settings.lastImageSet;
        if (HoldsImageSet(lastPlayed)) {
            candidate = lastPlayed;
        } else {
            candidate = Launch.installedImageSet;
        }
    }
    const std::string caption =
        WithArguments(Translate("ImageDirectoryPrompt", "%1 dosyası bulunamadı"), {MarkerFile});
    while (!HoldsImageSet(candidate)) {
        candidate = InputBox(caption, prompt, "");
        if (candidate.empty())
            throw ImageDirectoryNotGiven();
        prompt = NotThere(candidate);
    }
    return candidate + PathSeparator;
}
