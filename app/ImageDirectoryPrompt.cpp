#include "app/ImageDirectoryPrompt.h"

#include "images/ImageFiles.h"
#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"

#include <string>

void ResolveImageDirectory()
{
    std::string candidate = ImageDirectory;
    if (!HoldsImageSet(candidate)) {
        ImageDirectory = FallbackImageDirectory;
        candidate = ImageDirectory;
    }
    const std::string caption = std::string(MarkerFile) + " dosyası bulunamadı";
    std::string prompt = "Dizin adı giriniz ";
    while (!HoldsImageSet(candidate)) {
        candidate = InputBox(caption, prompt, "");
        if (candidate.empty())
            throw ImageDirectoryNotGiven();
        prompt = candidate + " dizininde " + MarkerFile + " yok.\nDizin adı giriniz ";
    }
    ImageDirectory = candidate + PathSeparator;
}
