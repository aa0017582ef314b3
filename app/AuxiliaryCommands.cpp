// The commands beside the game: refresh, About, and the hidden diagnostics.

#include "app/AuxiliaryCommands.h"

#include "app/Unit1.h"
#include "platform/desktop/Dialogs.h"
#include "platform/graphics/SysUtils.h"

namespace {

constexpr const char* Credits =
    "Quelvara 1.0: Hu'nun yedi moment değişmeziyle şekil tanımayı gösteren bir yerleştirme oyunu. "
    "© 2026 Quelvara geliştiricileri. Kod MIT lisanslıdır; resimler Noto Color Emoji, harfler "
    "Liberation yazı tiplerinden çizilmiştir (SIL Open Font License 1.1).";
constexpr int CreditsGap = 28;
constexpr const char* Goal =
    "AMAÇ: Sağ alt köşedeki büyük beyaz kutunun içindeki şekli üstüne tıklayıp sola doğru "
    "sürükleyerek şeklin eşini bulmak";

// The strip under the board where the diagnostics write two rows of numbers.
constexpr TRect DiagnosticRows{0, 500, 610, 530};
constexpr int DiagnosticColumnWidth = 20;
constexpr int CellNumberRowY = 500;
constexpr int ShownObjectRowY = 520;

} // namespace

std::string AboutMessage()
{
    return Credits + std::string(CreditsGap, ' ') + Goal;
}

std::string DiagnosticMessage(int objectRow, int objectColumn, int shownObject)
{
    return "Yindex: " + IntToStr(objectRow) + ",Xindex: " + IntToStr(objectColumn) +
           " YindKar: " + IntToStr(ObjectRowOf(shownObject)) + " XindKar: " + IntToStr(ObjectColumnOf(shownObject));
}

void TForm1::Button3Click(TObject* Sender)
{
    FormPaint(Sender);
}

void TForm1::Button8Click(TObject*)
{
    ShowMessage(AboutMessage());
}

void TForm1::Button7Click(TObject*)
{
    const CurrentObjectRecord& object = game.CurrentObject;
    const int shown = game.Arrangement[ObjectIndexOf(object.ObjectRow, object.ObjectColumn)];
    ShowMessage(DiagnosticMessage(object.ObjectRow, object.ObjectColumn, shown));
    TCanvas& canvas = *Canvas();
    canvas.Rectangle(DiagnosticRows);
    for (int n = 0; n < ObjectCount; ++n) {
        canvas.TextOut(DiagnosticColumnWidth * n, CellNumberRowY, IntToStr(n));
        canvas.TextOut(DiagnosticColumnWidth * n, ShownObjectRowY, IntToStr(game.Arrangement[n]));
    }
}
