#include "app/ImageDirectoryPrompt.h"

#include "app/PlayerSettings.h"
#include "images/ImageFiles.h"
#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"

#include <string>

namespace {

const std::string Prompt = "Dizin adı giriniz ";

// The prompt's text after an answer without the image set.
std::string NotThere(const std::string& directory)
{
    return directory + " dizininde " + MarkerFile + " yok.\n" + Prompt;
}

} // namespace

void ResolveImageDirectory()
{
    std::string candidate = ImageDirectory;
    std::string prompt = Prompt;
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
            ImageDirectory = FallbackImageDirectory;
            candidate = ImageDirectory;
        }
    }
    const std::string caption = std::string(MarkerFile) + " dosyası bulunamadı";
    while (!HoldsImageSet(candidate)) {
        candidate = InputBox(caption, prompt, "");
        if (candidate.empty())
            throw ImageDirectoryNotGiven();
        prompt = NotThere(candidate);
    }
    ImageDirectory = candidate + PathSeparator;
}
