// Quelvara: a shape-placement game and a live demonstration of shape
// recognition by Hu's seven moment invariants.

#include "app/Unit1.h"
#include "images/ImageSet.h"
#include "platform/Exception.h"
#include "platform/Forms.h"

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const ImageDirectoryNotGiven&) {
        // The user cancelled the directory prompt: a choice, not a failure.
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
