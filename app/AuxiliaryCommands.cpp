// The commands beside the game: refresh, About, and the hidden diagnostics.
// Placeholder until the auxiliary commands land.
#include "app/Unit1.h"

void TForm1::Button3Click(TObject* Sender) { FormPaint(Sender); }
void TForm1::Button7Click(TObject*) {}
void TForm1::Button8Click(TObject*) {}
