/*
 * Builds the main window from a table of controls, applies the remembered settings, and forwards
 * each control and window event to one command that takes session_. The constructor's order
 * matters: controls must exist before ApplySettings checks them, the form's colour must be set
 * before silhouettes are made from it, and the start bounds come before ApplyWindowSettings
 * resizes, maximizes or goes full screen. Settings are written once at start-up and again when the
 * window closes.
 */
#include "app/Unit1.h"

#include "app/AuxiliaryCommands.h"
#include "app/BoardKeyboard.h"
#include "app/ComputerMoves.h"
#include "app/ImageDirectoryPrompt.h"
#include "app/OfferingCommands.h"
#include "app/OptionCommands.h"
#include "app/PlayerMoves.h"
#include "app/SessionSettings.h"
#include "images/ImageSet.h"
#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Random.h"
#include "platform/graphics/Translation.h"

#include <algorithm>
#include <type_traits>
#include <utility>

// Stays nullptr until the form is created; the benchmarks test it so that they start the program
// only once.
TForm1* Form1 = nullptr;

namespace {

// The bounds the window is described with, and those start-up gives it.
struct WindowBounds {
    int left, top, width, height;
};
// Applied first by BuildFromDescription, then replaced by StartBounds in the constructor.
constexpr WindowBounds DescribedBounds{53, 40, 889, 612};
constexpr WindowBounds StartBounds{50, 50, 850, 580};

// Given to the form and to every control, including those inside the two group boxes; only the
// about button then gets the larger font.
const TFont FormFont{"MS Sans Serif", -13, clWindowText};
const TFont AboutButtonFont{"MS Sans Serif", -19, clWindowText};

} // namespace

TForm1::TForm1(TObject* Owner) : TForm(Owner), session_(*this)
{
    // Must come first: ApplySettings sets checked states through the control pointers that Bind
    // fills.
    BuildFromDescription();
    ApplySettings(Launch.settings);

    // A window shown larger or smaller fits any screen; the window of the
    // form's own size needs one wide enough.
    const bool scaled = Launch.settings.fullScreen || Launch.settings.windowSize;
    // Example: a screen 800 wide quits when neither full screen nor a saved size is set, but runs
    // when either is set. Posting WM_QUIT lets the constructor finish; the program ends when the
    // event loop takes the message.
    if (!scaled && Screen->Width() < MinimumScreenWidth) {
        ShowMessage(Translate("MainWindow", "Bu program 1024x768 ve üstü çözünürlüklerde çalışır"));
        PostMessage(Application->Handle(), WM_QUIT, 0, 0);
    }

    // The work images, the sample and what lies under a dragged object, are
    // the game's and the painter's own, made with them.
    Randomize();

    // The silhouettes are made against Color(), which BuildFromDescription has already set to
    // clBtnFace.
    ImageSet images = LoadImageSet(ResolveImageDirectory());
    images.MakeSilhouettes(Color());
    // From here on the images are reached through session_.Images(); the local is moved from and
    // must not be used.
    session_.UseImageSet(std::move(images));

    // These bounds stay for a dialog-framed window; a saved client size or window state replaces
    // them in the next step.
    SetLeft(StartBounds.left);
    SetTop(StartBounds.top);
    SetWidth(StartBounds.width);
    SetHeight(StartBounds.height);

    ApplyWindowSettings(Launch.settings);

    // A set of letters alone is played in letter mode from the start; the
    // object type the player chose is still the one remembered.
    if (StartsInLetterMode(session_.Images().Credits())) {
        // Setting the check runs no handler, so the game's mode is set by hand;
        // SetChosenLetterMode is not called, so the remembered choice stays the player's.
        LettersRadioButton->SetChecked(true);
        session_.TheGame().SetLetterMode(true);
    }
    // Comes after every option is set, so the first board already uses them.
    session_.NewGame();
    // The set being played, and what the command line asked for.
    RememberSettings(session_);
}

// ------------------------------------------------------------- the handlers

void TForm1::Button1Click(TObject*) { OfferPreviousObject(session_); }
void TForm1::Button2Click(TObject*) { OfferNextObject(session_); }
// Refresh paints at once through the same path as OnPaint, without waiting for the window to be
// invalidated.
void TForm1::Button3Click(TObject* Sender) { FormPaint(Sender); }
void TForm1::Button4Click(TObject*) { session_.OfferRandomObject(); }
void TForm1::Button5Click(TObject*) { ComputerPlacesCurrentObject(session_); }
void TForm1::Button6Click(TObject*) { ComputerPlacesAllObjects(session_); }
void TForm1::Button7Click(TObject*) { ShowDiagnostics(session_); }
void TForm1::Button8Click(TObject*) { ShowAbout(session_); }
void TForm1::CheckBox1Click(TObject*) { ToggleSound(session_); }
void TForm1::CheckBox2Click(TObject*) { ToggleArrangement(session_); }
// true picks Arial and false picks Times, matching how ApplySettings reads useArial.
void TForm1::RadioButton1Click(TObject*) { ChooseTypeface(session_, true); }
void TForm1::RadioButton2Click(TObject*) { ChooseTypeface(session_, false); }
// false picks pictures and true picks letters, matching how ApplySettings reads letterMode.
void TForm1::RadioButton3Click(TObject*) { ChooseObjectType(session_, false); }
void TForm1::RadioButton4Click(TObject*) { ChooseObjectType(session_, true); }
void TForm1::FormPaint(TObject*) { session_.PaintWindow(); }
// The press position is not passed; only the later move and release carry coordinates.
void TForm1::Form1MouseDown(TObject*, TMouseButton, TShiftState, int, int) { PickUpObject(session_); }
void TForm1::Form1MouseMove(TObject*, TShiftState, int X, int Y) { FollowPointer(session_, X, Y); }
void TForm1::Form1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) { DropObject(session_, X, Y); }
// Key is passed by reference, so PressKey can change it before the window goes on handling it.
void TForm1::FormKeyDown(TObject*, unsigned short& Key, TShiftState Shift) { PressKey(session_, Key, Shift); }
void TForm1::FormFocusChange(TObject*) { ShowKeyboardCursor(session_); }
// The window's size, which changes without a handler of the game's.
void TForm1::FormClose(TObject*) { RememberSettings(session_); }

// ------------------------------------------------ the window's description

template <class Control>
void TForm1::Bind(const char* name, Control*& control, TWinControl* parent, const std::string& caption,
                  Bounds bounds, int tabOrder, Handler onClick)
{
    // Every control is created in its parent; inside a group box the bounds are relative to that
    // box.
    control = new Control(parent);
    control->SetCaption(caption);
    control->SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    control->SetTabOrder(tabOrder);
    // Registers the control under its description name for ControlNamed; if a name repeated,
    // emplace would keep the first control.
    controlsByName_.emplace(name, control);
    // Group boxes get no click binding, which is why their rows pass nullptr as the handler.
    if constexpr (!std::is_same_v<Control, TGroupBox>)
        control->OnClick = [this, onClick](TObject* sender) { (this->*onClick)(sender); };
}

TControl* TForm1::ControlNamed(std::string_view name) const
{
    // The transparent std::less<> lets find take the string_view without building a std::string.
    const auto found = controlsByName_.find(name);
    return found == controlsByName_.end() ? nullptr : found->second;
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

    // The binding table, in tab order. Every caption must fit its control in
    // every language (a test measures them). No handler runs while the
    // window is being built: setting a control's state from the program runs
    // none.
    //   name            control                  parent           caption                                                       left, top, w, h       tab handler
    Bind("Button1",      PreviousObjectButton,    this,            Translate("MainWindow", "Bir Önceki"),                        {641,   7,  85,  33},  0, &TForm1::Button1Click);
    Bind("Button2",      NextObjectButton,        this,            Translate("MainWindow", "Bir Sonraki"),                       {740,   7,  93,  34},  1, &TForm1::Button2Click);
    Bind("Button3",      RefreshButton,           this,            Translate("MainWindow", "Görüntüyü tazele"),                  {720,  46, 113,  35},  2, &TForm1::Button3Click);
    Bind("Button4",      RandomObjectButton,      this,            Translate("MainWindow", "Rasgele", "offers a random object"), {641,  47,  72,  34},  3, &TForm1::Button4Click);
    Bind("CheckBox1",    SilentCheckBox,          this,            Translate("MainWindow", "Sessiz"),                            {644, 256,  79,  13},  4, &TForm1::CheckBox1Click);
    Bind("Button5",      ComputerPlacesButton,    this,            Translate("MainWindow", "Bilgisayar yerleştirsin"),           {642,  91, 195,  33},  5, &TForm1::Button5Click);
    Bind("Button6",      ComputerPlacesAllButton, this,            Translate("MainWindow", "HEPSİNİ bilgsayar yerleştirsin"),    {642, 130, 195,  40},  6, &TForm1::Button6Click);
    // A group box takes tab order 7 or 8 among the window's controls, while its radio buttons are
    // ordered 0 and 1 within it.
    Bind("GroupBox1",    TypefaceGroup,           this,            Translate("MainWindow", "Font Tipi"),                         {744, 184,  89,  65},  7, nullptr);
    Bind("RadioButton1", ArialRadioButton,        TypefaceGroup,   Translate("MainWindow", "Arial"),                             {  8,  16, 113,  17},  0, &TForm1::RadioButton1Click);
    Bind("RadioButton2", TimesRadioButton,        TypefaceGroup,   Translate("MainWindow", "Times"),                             {  8,  40, 113,  17},  1, &TForm1::RadioButton2Click);
    Bind("GroupBox2",    ObjectTypeGroup,         this,            Translate("MainWindow", "Nesne Tipi"),                        {640, 184,  89,  65},  8, nullptr);
    Bind("RadioButton3", PicturesRadioButton,     ObjectTypeGroup, Translate("MainWindow", "Resim"),                             {  8,  16, 113,  17},  0, &TForm1::RadioButton3Click);
    Bind("RadioButton4", LettersRadioButton,      ObjectTypeGroup, Translate("MainWindow", "Harf"),                              {  8,  40, 113,  17},  1, &TForm1::RadioButton4Click);
    // The diagnostics button keeps its description name as caption and is hidden once the table is
    // built.
    Bind("Button7",      DiagnosticsButton,       this,            "Button7",                                                    {696, 168,  75,  17},  9, &TForm1::Button7Click);
    Bind("Button8",      AboutButton,             this,            Translate("MainWindow", "Program hakkında"),                  {640, 496, 193,  41}, 10, &TForm1::Button8Click);
    // The translation context separates this "Rasgele" from the random-object button's, so the two
    // can be translated differently.
    Bind("CheckBox2",    ShuffleCheckBox,         this,            Translate("MainWindow", "Rasgele", "shuffles the board"),     {728, 256,  97,  17}, 11, &TForm1::CheckBox2Click);

    // Children() covers only direct children, so the radio buttons inside each group box get their
    // font in the two loops after this one.
    for (TControl* control : Children())
        control->SetFont(FormFont);
    for (TControl* control : TypefaceGroup->Children())
        control->SetFont(FormFont);
    for (TControl* control : ObjectTypeGroup->Children())
        control->SetFont(FormFont);
    // Comes after the loops so that they do not reset the larger font.
    AboutButton->SetFont(AboutButtonFont);

    // The initial states of the description; ApplySettings in the constructor replaces them with
    // the saved ones.
    SilentCheckBox->SetChecked(false);
    ArialRadioButton->SetChecked(true);
    PicturesRadioButton->SetChecked(true);
    DiagnosticsButton->SetVisible(false);
    ShuffleCheckBox->SetChecked(true);

    // The window's own events are bound last, after every control exists.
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
    // Both buttons are captioned "Rasgele", so the accessible names and descriptions are what tell
    // them apart.
    RandomObjectButton->SetAccessibleName(Translate("MainWindow", "Rasgele nesne"));
    RandomObjectButton->SetAccessibleDescription(
        Translate("MainWindow", "Yerleşmemiş nesnelerden rasgele birini örnek kutusuna getirir"));
    ShuffleCheckBox->SetAccessibleName(Translate("MainWindow", "Rasgele dizilim"));
    ShuffleCheckBox->SetAccessibleDescription(
        Translate("MainWindow", "İşaretliyse tahtadaki gölgeleri karıştırır, değilse sıraya dizer"));
}

void TForm1::ApplySettings(const PlayerSettings& settings)
{
    GameOptions options;
    options.SoundOn = settings.soundOn;
    options.LetterMode = settings.letterMode;
    options.UseArial = settings.useArial;
    options.RandomArrangement = settings.randomArrangement;
    // The game gets all four options in one call; the radio buttons and check boxes are then
    // brought in line with them.
    session_.TheGame().SetOptions(options);
    // Kept apart from the game's letter mode, which start-up may force on for a letters-only set.
    session_.SetChosenLetterMode(settings.letterMode);
    session_.SetVisualFeedback(settings.visualFeedback);
    // Inverted: the check box means silent, so sound on leaves it unchecked.
    SilentCheckBox->SetChecked(!settings.soundOn);
    (settings.useArial ? ArialRadioButton : TimesRadioButton)->SetChecked(true);
    (settings.letterMode ? LettersRadioButton : PicturesRadioButton)->SetChecked(true);
    ShuffleCheckBox->SetChecked(settings.randomArrangement);
}

void TForm1::ApplyWindowSettings(const PlayerSettings& settings)
{
    // A saved size means a resizable window; without one the window keeps a fixed dialog frame and
    // its start bounds.
    if (settings.windowSize) {
        // A window the player resizes, never larger than the screen.
        SetBorderStyle(TBorderStyle::bsSizeable);
        // Clamped to the screen minus the frame. Example: a saved width of 2000 on a 1920-wide
        // screen gives 1920 - FrameWidth.
        SetWindowClientSize(std::min(settings.windowSize->width, Screen->Width() - FrameWidth),
                            std::min(settings.windowSize->height, Screen->Height() - FrameHeight));
        // Maximized applies only to a resizable window, matching CurrentSettings, which records it
        // only then.
        if (settings.maximized)
            SetWindowState(TWindowState::wsMaximized);
    } else {
        SetBorderStyle(TBorderStyle::bsDialog);
    }
    // Checked last, so full screen replaces a maximized state when both are set.
    if (settings.fullScreen)
        SetWindowState(TWindowState::wsFullScreen);
}
