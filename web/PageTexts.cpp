// The page's own texts around the form, in the language the program speaks:
// the page asks for them once the program has chosen its language.

#include "platform/graphics/Translation.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

namespace {

struct PageText {
    const char* name; // as the page asks for it
    const char* context;
    const char* sourceText;
};

constexpr PageText PageTexts[] = {
    {"chooseSet", "Page", Translatable("Page", "Kendi resim setim…")},
    {"chooseSetHint", "Page",
     Translatable("Page", "quelvara-lab make-set ile yapılmış bir resim klasörü: dosyalar yalnızca bu cihazda "
                          "okunur, hiçbir yere gönderilmez")},
    {"shippedSet", "Page", Translatable("Page", "Yerleşik resim seti")},
    {"loading", "Page", Translatable("Page", "Quelvara yükleniyor…")},
    {"ended", "Page", Translatable("Page", "Quelvara kapandı. Yeniden başlatmak için sayfayı yenileyin.")},
    //: Stands for the folder's name in "%1 dizininde %2 yok." when the browser gives the files without it.
    {"chosenFiles", "Page", Translatable("Page", "Seçilen")},
    // The prompt's answer when a chosen folder lacks the set's first file,
    // in a box of the page.
    {"noMarkerFile", "ImageDirectoryPrompt", Translatable("ImageDirectoryPrompt", "%1 dizininde %2 yok.")},
    {"ok", "Dialogs", Translatable("Dialogs", "Tamam")},
};

} // namespace

// The page's text of that name in the language in use; the language's own
// name for "language"; an empty text for any other name.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quelvara_page_text(const char* name)
{
    static std::string text;
    text.clear();
    if (std::string_view(name) == "language")
        text = LanguageInUse();
    for (const PageText& known : PageTexts)
        if (std::string_view(name) == known.name)
            text = Translate(known.context, known.sourceText);
    return text.c_str();
}
