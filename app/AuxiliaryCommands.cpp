#include "app/AuxiliaryCommands.h"

#include "app/GameSession.h"
#include "numberformat/NumberText.h"
#include "platform/desktop/Dialogs.h"
#include "platform/graphics/SysUtils.h"
#include "platform/graphics/Translation.h"

namespace {

constexpr const char* Credits = Translatable("AuxiliaryCommands",
    "Quelvara 1.0: Hu'nun yedi moment değişmeziyle şekil tanımayı gösteren bir yerleştirme oyunu. "
    "© 2026 Quelvara geliştiricileri. Kod MIT lisanslıdır; resimler Noto Color Emoji, harfler "
    "Liberation yazı tiplerinden çizilmiştir (SIL Open Font License 1.1).");
// The credits of a set made by quelvara-lab make-set: the program's, then
// what drew the set's pictures and letters.
//: %1 what drew the pictures ("its pictures from the %1 font", or "its pictures from its maker's own pictures"); %2 and
//: %3 the two typefaces of the letters.
constexpr const char* MadeSetCredits = Translatable("AuxiliaryCommands",
    "Quelvara 1.0: Hu'nun yedi moment değişmeziyle şekil tanımayı gösteren bir yerleştirme oyunu. "
    "© 2026 Quelvara geliştiricileri. Kod MIT lisanslıdır. Bu resim takımını quelvara-lab make-set "
    "çizmiştir: %1, harfleri %2 ve %3 yazı tiplerinden.");
constexpr const char* EmojiPictures = Translatable("AuxiliaryCommands", "resimleri %1 yazı tipinden");
constexpr const char* OwnPictures = Translatable("AuxiliaryCommands", "resimleri takımı yapanın kendi resimlerinden");
constexpr int CreditsGap = 28;
constexpr const char* Goal = Translatable("AuxiliaryCommands",
    "AMAÇ: Sağ alt köşedeki büyük beyaz kutunun içindeki şekli üstüne tıklayıp sola doğru "
    "sürükleyerek şeklin eşini bulmak");

// The strip under the board where the diagnostics write two rows of numbers.
constexpr TRect DiagnosticRows{0, 500, 610, 530};
constexpr int DiagnosticColumnWidth = 20;
constexpr int CellNumberRowY = 500;
constexpr int ShownObjectRowY = 520;

} // namespace

namespace {

std::string CreditsOf(const SetCredits& credits)
{
    if (credits == ShippedCredits)
        return Translate("AuxiliaryCommands", Credits);
    const std::string pictures =
        credits.emojiFamily.empty()
            ? Translate("AuxiliaryCommands", OwnPictures)
            : WithArguments(Translate("AuxiliaryCommands", EmojiPictures), {credits.emojiFamily});
    return WithArguments(Translate("AuxiliaryCommands", MadeSetCredits),
                         {pictures, credits.sansFamily, credits.serifFamily});
}

} // namespace

std::string AboutMessage(const SetCredits& credits)
{
    return CreditsOf(credits) + std::string(CreditsGap, ' ') + Translate("AuxiliaryCommands", Goal);
}

std::string DiagnosticMessage(int objectRow, int objectColumn, int shownObject)
{
    //: %1 and %2 the current object's row and column; %3 and %4 those of the object shown in the cell
    //: whose number is the current object's.
    return WithArguments(Translate("AuxiliaryCommands", "Yindex: %1,Xindex: %2 YindKar: %3 XindKar: %4"),
                         {IntToStr(objectRow), IntToStr(objectColumn), IntToStr(ObjectRowOf(shownObject)),
                          IntToStr(ObjectColumnOf(shownObject))});
}

void ShowAbout(const GameSession& session)
{
    ShowMessage(AboutMessage(session.Images().Credits()));
}

void ShowDiagnostics(GameSession& session)
{
    const Game& game = session.TheGame();
    const CurrentObjectRecord& object = game.CurrentObject();
    const int shown = game.Arrangement()[ObjectIndexOf(object.ObjectRow, object.ObjectColumn)];
    ShowMessage(DiagnosticMessage(object.ObjectRow, object.ObjectColumn, shown));
    TCanvas& canvas = *session.Window().Canvas();
    canvas.Rectangle(DiagnosticRows);
    for (int n = 0; n < ObjectCount; ++n) {
        canvas.TextOut(DiagnosticColumnWidth * n, CellNumberRowY, IntToStr(n));
        canvas.TextOut(DiagnosticColumnWidth * n, ShownObjectRowY, IntToStr(game.Arrangement()[n]));
    }
}
