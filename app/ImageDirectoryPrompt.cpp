#include "app/ImageDirectoryPrompt.h"

#include "images/ImageFiles.h"
#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"
#include "platform/graphics/Translation.h"

#include <string>

void ResolveImageDirectory()
{
    std::string candidate = ImageDirectory;
    if (!HoldsImageSet(candidate)) {
        ImageDirectory = FallbackImageDirectory;
        candidate = ImageDirectory;
    }
    const std::string caption =
        WithArguments(Translate("ImageDirectoryPrompt", "%1 dosyası bulunamadı"), {MarkerFile});
    const std::string askForDirectory = Translate("ImageDirectoryPrompt", "Dizin adı giriniz ");
    std::string prompt = askForDirectory;
    while (!HoldsImageSet(candidate)) {
        candidate = InputBox(caption, prompt, "");
        if (candidate.empty())
            throw ImageDirectoryNotGiven();
        prompt = WithArguments(Translate("ImageDirectoryPrompt", "%1 dizininde %2 yok."), {candidate, MarkerFile}) +
                 "\n" + askForDirectory;
    }
    ImageDirectory = candidate + PathSeparator;
}
