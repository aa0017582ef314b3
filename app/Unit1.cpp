#include "app/Unit1.h"

#include "app/ImageDirectoryPrompt.h"
#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Random.h"
#include "platform/graphics/Translation.h"

TForm1* Form1 = nullptr;

namespace {

struct Bounds {
    int left, top, width, height;
};

// The bounds the window is described with, and those start-up gives it.
constexpr Bounds DescribedBounds{53, 40, 889, 612};
constexpr Bounds WindowBounds{50, 50, 850, 580};

const TFont FormFont{"MS Sans Serif", -13, clWindowText};
const TFont AboutButtonFont{"MS Sans Serif", -19, clWindowText};

template <class Control>
Control* Place(Control* control, const std::string& caption, Bounds bounds, int tabOrder)
{
    control->SetCaption(caption);
    control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    control->SetTabOrder(tabOrder);
    return control;
}

} // namespace

TForm1::TForm1(TObject* Owner) : TForm(Owner), painter(*Canvas())
{
    BuildFromDescription();

    if (Screen->Width() < MinimumScreenWidth) {
        ShowMessage(Translate("MainWindow", "Bu program 1024x768 ve üstü çözünürlüklerde çalışır"));
        PostMessage(Application->Handle(), WM_QUIT, 0, 0);
    }

    // The work images, the sample and what lies under a dragged object, are
    // the game's and the painter's own, made with them.
    Randomize();

    ResolveImageDirectory();
    LoadImageSet();
    MakeSilhouettes(Color());

    SetLeft(WindowBounds.left);
    SetTop(WindowBounds.top);
    SetWidth(WindowBounds.width);
    SetHeight(WindowBounds.height);

    SetBorderStyle(TBorderStyle::bsDialog);

    // A set of letters alone is played in letter mode from the start.
    if (StartsInLetterMode(LoadedSetCredits)) {
        RadioButton4->SetChecked(true);
        game.SetLetterMode(true);
    }
    NewGame();
}

void TForm1::BuildFromDescription()
{
    SetCaption("Quelvara");
    SetColor(clBtnFace);
    SetFont(FormFont);
    SetLeft(DescribedBounds.left);
    SetTop(DescribedBounds.top);
    SetWidth(DescribedBounds.width);
    SetHeight(DescribedBounds.height);

    // Every caption must fit its control in every language (a test measures them).
    Button1 = Place(new TButton(this), Translate("MainWindow", "Bir Önceki"), {641, 7, 85, 33}, 0);
    Button2 = Place(new TButton(this), Translate("MainWindow", "Bir Sonraki"), {740, 7, 93, 34}, 1);
    Button3 = Place(new TButton(this), Translate("MainWindow", "Görüntüyü tazele"), {720, 46, 113, 35}, 2);
    Button4 = Place(new TButton(this), Translate("MainWindow", "Rasgele", "offers a random object"), {641, 47, 72, 34}, 3);
    CheckBox1 = Place(new TCheckBox(this), Translate("MainWindow", "Sessiz"), {644, 256, 79, 13}, 4);
    Button5 = Place(new TButton(this), Translate("MainWindow", "Bilgisayar yerleştirsin"), {642, 91, 195, 33}, 5);
    Button6 = Place(new TButton(this), Translate("MainWindow", "HEPSİNİ bilgsayar yerleştirsin"), {642, 130, 195, 40}, 6);
    GroupBox1 = Place(new TGroupBox(this), Translate("MainWindow", "Font Tipi"), {744, 184, 89, 65}, 7);
    RadioButton1 = Place(new TRadioButton(GroupBox1), Translate("MainWindow", "Arial"), {8, 16, 113, 17}, 0);
    RadioButton2 = Place(new TRadioButton(GroupBox1), Translate("MainWindow", "Times"), {8, 40, 113, 17}, 1);
    GroupBox2 = Place(new TGroupBox(this), Translate("MainWindow", "Nesne Tipi"), {640, 184, 89, 65}, 8);
    RadioButton3 = Place(new TRadioButton(GroupBox2), Translate("MainWindow", "Resim"), {8, 16, 113, 17}, 0);
    RadioButton4 = Place(new TRadioButton(GroupBox2), Translate("MainWindow", "Harf"), {8, 40, 113, 17}, 1);
    Button7 = Place(new TButton(this), "Button7", {696, 168, 75, 17}, 9);
    Button8 = Place(new TButton(this), Translate("MainWindow", "Program hakkında"), {640, 496, 193, 41}, 10);
    CheckBox2 = Place(new TCheckBox(this), Translate("MainWindow", "Rasgele", "shuffles the board"), {728, 256, 97, 17}, 11);

    for (TControl* control : Children())
        control->SetFont(FormFont);
    for (TControl* control : GroupBox1->Children())
        control->SetFont(FormFont);
    for (TControl* control : GroupBox2->Children())
        control->SetFont(FormFont);
    Button8->SetFont(AboutButtonFont);

    CheckBox1->SetChecked(false);
    RadioButton1->SetChecked(true);
    RadioButton3->SetChecked(true);
    Button7->SetVisible(false);
    CheckBox2->SetChecked(true);

    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };
    Button3->OnClick = [this](TObject* sender) { Button3Click(sender); };
    Button4->OnClick = [this](TObject* sender) { Button4Click(sender); };
    CheckBox1->OnClick = [this](TObject* sender) { CheckBox1Click(sender); };
    Button5->OnClick = [this](TObject* sender) { Button5Click(sender); };
    Button6->OnClick = [this](TObject* sender) { Button6Click(sender); };
    RadioButton1->OnClick = [this](TObject* sender) { RadioButton1Click(sender); };
    RadioButton2->OnClick = [this](TObject* sender) { RadioButton2Click(sender); };
    RadioButton3->OnClick = [this](TObject* sender) { RadioButton3Click(sender); };
    RadioButton4->OnClick = [this](TObject* sender) { RadioButton4Click(sender); };
    Button7->OnClick = [this](TObject* sender) { Button7Click(sender); };
    Button8->OnClick = [this](TObject* sender) { Button8Click(sender); };
    CheckBox2->OnClick = [this](TObject* sender) { CheckBox2Click(sender); };
    OnPaint = [this](TObject* sender) { FormPaint(sender); };
    OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        Form1MouseDown(sender, button, shift, x, y);
    };
    OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) { Form1MouseMove(sender, shift, x, y); };
    OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        Form1MouseUp(sender, button, shift, x, y);
    };
}
