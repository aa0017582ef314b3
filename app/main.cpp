// Quelvara: a shape-placement game and a live demonstration of shape
// recognition by Hu's seven moment invariants.

#include "app/Unit1.h"
#include "platform/DesktopIdentity.h"
#include "platform/Exception.h"
#include "platform/Forms.h"

int main()
{
    try {
        Application->Initialize();
        SetDesktopIdentity(QUELVARA_APP_ID);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
