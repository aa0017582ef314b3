// Quelvara: a shape-placement game and a live demonstration of shape
// recognition by Hu's seven moment invariants.

#include "app/Unit1.h"
#include "app/ImageDirectoryPrompt.h"
#include "app/LanguageChoice.h"
#include "platform/desktop/DesktopIdentity.h"
#include "platform/desktop/Forms.h"
#include "platform/graphics/Exception.h"

int main(int argc, char** argv)
{
    try {
        Application->Initialize();
        ApplyLanguageChoice(argc, argv);
        SetDesktopIdentity(QUELVARA_APP_ID);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const ImageDirectoryNotGiven&) {
        // The user cancelled the directory prompt: a choice, not a failure.
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
