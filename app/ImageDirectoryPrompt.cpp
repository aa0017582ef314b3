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
    if (!HoldsImageSet(candidate))
        candidate = InputBox(std::string(MarkerFile) + " dosyası bulunamadı", "Dizin adı giriniz ", "");
    ImageDirectory = candidate + PathSeparator;
}
