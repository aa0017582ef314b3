// Quelvara: a shape-placement game and a live demonstration of shape
// recognition by Hu's seven moment invariants.

#include "app/Unit1.h"
#include "platform/Exception.h"
#include "platform/Forms.h"

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
