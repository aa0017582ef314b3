#include "app/Unit1.h"

#include "app/ImageDirectoryPrompt.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Random.h"
#include "platform/graphics/Translation.h"

#include <algorithm>
#include <filesystem>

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

TForm1::TForm1(TObject* Owner) : TForm(Owner), game(images), painter(*Canvas(), images)
{
    BuildFromDescription();
    ApplySettings(Launch.settings);

    // A window shown larger or smaller fits any screen; the window of the
    // form's own size needs one wide enough.
    const bool scaled = Launch.settings.fullScreen || Launch.settings.windowSize;
    if (!scaled && Screen->Width() < MinimumScreenWidth) {
        ShowMessage(Translate("MainWindow", "Bu program 1024x768 ve üstü çözünürlüklerde çalışır"));
        PostMessage(Application->Handle(), WM_QUIT, 0, 0);
    }

    // The work images, the sample and what lies under a dragged object, are
    // the game's and the painter's own, made with them.
    Randomize();

    images = LoadImageSet(ResolveImageDirectory());
    images.MakeSilhouettes(Color());
    spokenNames_ = SpokenNamesOf(images.Directory());

    SetLeft(WindowBounds.left);
    SetTop(WindowBounds.top);
    SetWidth(WindowBounds.width);
    SetHeight(WindowBounds.height);

    ApplyWindowSettings(Launch.settings);

    // A set of letters alone is played in letter mode from the start; the
    // object type the player chose is still the one remembered.
    if (StartsInLetterMode(images.Credits())) {
        RadioButton4->SetChecked(true);
        game.SetLetterMode(true);
    }
    NewGame();
    // The set being played, and what the command line asked for.
    RememberSettings();
}

void TForm1::ApplySettings(const PlayerSettings& settings)
{
    GameOptions options;
    options.SoundOn = settings.soundOn;
    options.LetterMode = settings.letterMode;
    options.UseArial = settings.useArial;
    options.RandomArrangement = settings.randomArrangement;
    game.SetOptions(options);
    chosenLetterMode_ = settings.letterMode;
    VisualFeedback = settings.visualFeedback;
    CheckBox1->SetChecked(!settings.soundOn);
    (settings.useArial ? RadioButton1 : RadioButton2)->SetChecked(true);
    (settings.letterMode ? RadioButton4 : RadioButton3)->SetChecked(true);
    CheckBox2->SetChecked(settings.randomArrangement);
}

void TForm1::ApplyWindowSettings(const PlayerSettings& settings)
{
    if (settings.windowSize) {
        // A window the player resizes, never larger than the screen.
        SetBorderStyle(TBorderStyle::bsSizeable);
        SetWindowClientSize(std::min(settings.windowSize->width, Screen->Width() - FrameWidth),
                            std::min(settings.windowSize->height, Screen->Height() - FrameHeight));
        if (settings.maximized)
            SetWindowState(TWindowState::wsMaximized);
    } else {
        SetBorderStyle(TBorderStyle::bsDialog);
    }
    if (settings.fullScreen)
        SetWindowState(TWindowState::wsFullScreen);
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
    OnKeyDown = [this](TObject* sender, unsigned short& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
    OnFocusChange = [this](TObject* sender) { FormFocusChange(sender); };
    OnClose = [this](TObject* sender) { FormClose(sender); };

    // The keyboard reaches the board after the controls, and screen readers
    // tell the two "Rasgele" apart.
    SetSurfaceTabStop(true);
    Button4->SetAccessibleName(Translate("MainWindow", "Rasgele nesne"));
    Button4->SetAccessibleDescription(
        Translate("MainWindow", "Yerleşmemiş nesnelerden rasgele birini örnek kutusuna getirir"));
    CheckBox2->SetAccessibleName(Translate("MainWindow", "Rasgele dizilim"));
    CheckBox2->SetAccessibleDescription(
        Translate("MainWindow", "İşaretliyse tahtadaki gölgeleri karıştırır, değilse sıraya dizer"));
}

PlayerSettings TForm1::CurrentSettings() const
{
    PlayerSettings settings;
    settings.soundOn = game.SoundOn();
    settings.letterMode = chosenLetterMode_;
    settings.useArial = game.UseArial();
    settings.randomArrangement = game.RandomArrangement();
    settings.visualFeedback = VisualFeedback;
    settings.fullScreen = WindowState() == TWindowState::wsFullScreen;
    // Only a window the player may resize has a size of its own to keep.
    if (BorderStyle() == TBorderStyle::bsSizeable) {
        settings.windowSize = WindowSize{WindowClientWidth(), WindowClientHeight()};
        settings.maximized = WindowState() == TWindowState::wsMaximized;
    }
    std::error_code error;
    const std::filesystem::path played = std::filesystem::absolute(images.Directory(), error).lexically_normal();
    if (!error)
        settings.lastImageSet = played.parent_path().string(); // without the final "/"
    return settings;
}

void TForm1::RememberSettings()
{
    if (Launch.rememberIn)
        WritePlayerSettings(CurrentSettings(), *Launch.rememberIn);
}

void TForm1::FormClose(TObject*)
{
    // The window's size, which changes without a handler of the game's.
    RememberSettings();
}
