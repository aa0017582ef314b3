// The application object: errors that leave event handlers are shown and the
// loop goes on, forms are created through a reference, and the loop ends on a
// quit request or when the main form closes.

#include "platform/desktop/DemoForm.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/WindowMouse.h"

#include "support/Gui.h"
#include "support/ScriptedDialogHost.h"

#include "numberformat/FormatSettings.h"
#include "platform/desktop/Forms.h"
#include "platform/graphics/DecimalSeparator.h"
#include "platform/graphics/Exception.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

// Every number the program writes after start-up has the separator of the
// user's locale.
TEST(ApplicationTest, InitializeSetsTheDecimalSeparatorOfTheUsersLocale)
{
    // The global separator is saved here and restored at the end so that later tests see it
    // unchanged. Setting it to "#" means the check only passes if Initialize overwrites it.
    const std::string kept = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = "#";
    Application->Initialize();
    EXPECT_EQ(FormatSettings.DecimalSeparator, UserDecimalSeparator());
    FormatSettings.DecimalSeparator = kept;
}

TEST(ApplicationTest, ShowExceptionEndsTheMessageWithAFullStopWhenItsLastCharacterComesAfterIt)
{
    // The last character's code is compared with '.': '?' and '/' come after it and get a full
    // stop, while '!', ',' and '-' come before it and do not. "Bitti." already ends in '.', so it
    // is left alone. The digit 5 and the non-ASCII ı get one, and an empty message stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot open file ./resim_0_0.bmp", "Cannot open file ./resim_0_0.bmp."},
        {"Bitmap image is not valid", "Bitmap image is not valid."},
        {"Bitti.", "Bitti."},
        {"Ne?", "Ne?."},       // '?' comes after '.'
        {"Dizin /", "Dizin /."}, // so does '/'
        {"Dur!", "Dur!"},       // '!' comes before '.'
        {"a, b,", "a, b,"},
        {"eksi -", "eksi -"},
        {"5", "5."},
        {"Geçersiz işlem ı", "Geçersiz işlem ı."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        // Each case builds its own host, so the single recorded box belongs to that case alone.
        ScriptedDialogHost host;
        Application->ShowException(Exception(message));
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].kind, RecordedBox::Kind::Error);
        EXPECT_EQ(host.Boxes()[0].title, Application->Title());
        EXPECT_EQ(host.Boxes()[0].text, shown) << '"' << message << '"';
    }
}

namespace {

// A shown form with one control of each kind; each test arms one handler to
// raise and then sets it off with the mouse.
class HandlerErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        button->SetBounds(641, 7, 85, 33);
        button->SetCaption("Düğme");
        check->SetBounds(644, 256, 79, 13);
        check->SetCaption("Kutu");
        group->SetBounds(640, 184, 89, 65);
        first->SetBounds(8, 16, 73, 17);
        first->SetCaption("Bir");
        // The first radio button starts checked, so a click on the second one changes the choice
        // and can run its click handler.
        first->SetChecked(true);
        second->SetBounds(8, 40, 73, 17);
        second->SetCaption("İki");
        form.Show();
        // The clicks go through the window system, so the form must be on the screen before any
        // test clicks.
        ASSERT_TRUE(gui::WaitUntilShown(form));
    }

    void ClickOn(const TControl& control)
    {
        // The click lands 10 pixels in from the left end, at half the control's height. Pump
        // delivers the events so that the handler has run before the test looks at the boxes.
        window_mouse::Click(form, window_mouse::OnControl(form, control, QPoint(10, WidgetOf(control)->height() / 2)));
        gui::Pump();
    }

    // The host is declared before the form, so it is built first and destroyed last, and it
    // records every box the form raises while it lives.
    ScriptedDialogHost host;
    DemoForm form; // owns the controls
    TButton* button = new TButton(&form);
    TCheckBox* check = new TCheckBox(&form);
    TGroupBox* group = new TGroupBox(&form);
    TRadioButton* first = new TRadioButton(group);
    TRadioButton* second = new TRadioButton(group);
};

// The text ends in 'i', which comes after '.', so every shown box adds a full stop.
constexpr const char* Failure = "Geçersiz kayan nokta işlemi";

} // namespace

TEST_F(HandlerErrors, AnErrorInAClickHandlerIsShownAndTheLoopGoesOn)
{
    int runs = 0;
    button->OnClick = [&](TObject*) {
        ++runs;
        throw Exception(Failure);
    };
    ClickOn(*button);
    ClickOn(*button);
    // Two runs and two boxes show that the first error neither ended the loop nor disarmed the
    // handler.
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(host.Boxes().size(), 2u);
    for (const RecordedBox& box : host.Boxes()) {
        EXPECT_EQ(box.kind, RecordedBox::Kind::Error);
        EXPECT_EQ(box.title, Application->Title());
        EXPECT_EQ(box.text, std::string(Failure) + ".");
    }
}

TEST_F(HandlerErrors, EveryKindOfHandlerHasItsErrorShown)
{
    // This handler throws std::runtime_error rather than Exception, so the check box and radio
    // button cases cover errors of other types.
    const auto raise = [](TObject*) { throw std::runtime_error(Failure); };
    const auto raiseMouse = [](TObject*, TMouseButton, TShiftState, int, int) { throw Exception(Failure); };
    struct Case {
        const char* handler;
        std::function<void()> arm;
        std::function<void()> setOff;
    };
    const Case cases[] = {
        {"check box click", [&] { check->OnClick = raise; }, [&] { ClickOn(*check); }},
        {"radio button click", [&] { second->OnClick = raise; }, [&] { ClickOn(*second); }},
        {"form mouse down", [&] { form.OnMouseDown = raiseMouse; },
         [&] { window_mouse::Press(form, QPoint(50, 50)); window_mouse::Release(form, QPoint(50, 50)); }},
        {"form mouse move",
         [&] { form.OnMouseMove = [](TObject*, TShiftState, int, int) { throw Exception(Failure); }; },
         [&] { window_mouse::MoveTo(form, QPoint(60, 70)); }},
        {"form mouse up", [&] { form.OnMouseUp = raiseMouse; },
         [&] { window_mouse::Press(form, QPoint(50, 50)); window_mouse::Release(form, QPoint(50, 50)); }},
    };
    for (const Case& c : cases) {
        form.OnMouseDown = nullptr;
        form.OnMouseMove = nullptr;
        // The form's mouse handlers are reset on each pass. Pressing and releasing for the mouse
        // up case would otherwise also raise the mouse down handler left armed by an earlier case.
        form.OnMouseUp = nullptr;
        host.Clear();
        c.arm();
        c.setOff();
        gui::Pump();
        ASSERT_EQ(host.Boxes().size(), 1u) << c.handler;
        EXPECT_EQ(host.Boxes()[0].kind, RecordedBox::Kind::Error) << c.handler;
        EXPECT_EQ(host.Boxes()[0].text, std::string(Failure) + ".") << c.handler;
    }
}

TEST(ApplicationTest, AnErrorInThePaintHandlerIsShown)
{
    ScriptedDialogHost host;
    DemoForm form;
    form.OnPaint = [](TObject*) { throw Exception(Failure); };
    form.Show();
    ASSERT_TRUE(gui::WaitUntilShown(form));
    // The paint error raised while the form first shows must already be recorded when
    // WaitUntilShown returns.
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, std::string(Failure) + ".");
}

namespace {

// A form that looks, while it is being built, at the reference the
// application is filling in.
class ReferenceCheckingForm : public DemoForm {
public:
    static inline ReferenceCheckingForm* reference = nullptr;
    static inline bool referenceWasSet = false;

    // The body runs after the DemoForm base is built, so a match means CreateForm filled in the
    // reference by then.
    explicit ReferenceCheckingForm(TObject* owner) : DemoForm(owner) { referenceWasSet = reference == this; }
};

// A form with a base built before its TForm: that base looks at the
// reference before any of the form exists.
struct ReferenceProbe {
    static inline bool referenceSetTooEarly = false;
    template <class Form>
    explicit ReferenceProbe(Form* const& reference)
    {
        // The reference is taken by reference, so this reads its live value while ProbedForm is
        // still being built, before its TForm exists.
        referenceSetTooEarly = reference != nullptr;
    }
};

// ReferenceProbe is listed first, so it is built before DemoForm, and the TForm part does not
// start at the object's address.
class ProbedForm : public ReferenceProbe, public DemoForm {
public:
    static inline ProbedForm* reference = nullptr;
    static inline bool referenceWasSet = false;

    explicit ProbedForm(TObject* owner) : ReferenceProbe(reference), DemoForm(owner)
    {
        referenceWasSet = reference == this;
    }
};

class VisibilityRecordingForm : public DemoForm {
public:
    static inline bool visibleAtEnd = false;

    using DemoForm::DemoForm;
    // The visibility is recorded in the destructor, because Run releases the form before the test
    // can look at it.
    ~VisibilityRecordingForm() override { visibleAtEnd = Visible(); }
};

class FailingForm : public DemoForm {
public:
    static inline FailingForm* reference = nullptr;

    explicit FailingForm(TObject* owner) : DemoForm(owner) { throw Exception("Cannot open file ./resim_0_0.bmp"); }
};

// Ends a loop that should have ended by itself, so that a fault shows as a
// failure instead of a test that never returns.
class LoopWatchdog {
public:
    LoopWatchdog()
    {
        // The timer has timerOwner_ as its context, so it can no longer fire once the watchdog is
        // destroyed; if it does fire, the loop ends with exit code 1.
        QTimer::singleShot(WatchdogMilliseconds, &timerOwner_, [this] {
            fired = true;
            QCoreApplication::exit(1);
        });
    }
    bool fired = false;

private:
    static constexpr int WatchdogMilliseconds = 10000;
    QObject timerOwner_;
};

} // namespace

TEST(ApplicationTest, CreateFormSetsTheReferenceBeforeTheFormIsBuiltAndMakesItTheMainForm)
{
    Application->CreateForm(ReferenceCheckingForm::reference);
    ASSERT_NE(ReferenceCheckingForm::reference, nullptr);
    EXPECT_TRUE(ReferenceCheckingForm::referenceWasSet);
    EXPECT_EQ(Application->MainForm(), ReferenceCheckingForm::reference);
    delete ReferenceCheckingForm::reference;
    // Deleting the main form clears the application's MainForm.
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// The reference names the form only once its TForm is built: not while
// anything before it is, and it names the whole form, wherever its TForm lies.
TEST(ApplicationTest, CreateFormSetsTheReferenceOnlyOnceTheFormsBaseIsBuilt)
{
    // The address of the static member is used only as a value to compare against null and is
    // never dereferenced. CreateForm has to clear it before building the form.
    ProbedForm::reference = reinterpret_cast<ProbedForm*>(&ProbedForm::reference); // anything but null
    Application->CreateForm(ProbedForm::reference);
    ASSERT_NE(ProbedForm::reference, nullptr);
    EXPECT_FALSE(ReferenceProbe::referenceSetTooEarly);
    EXPECT_TRUE(ProbedForm::referenceWasSet);
    // static_cast moves to the TForm part, whose address differs from the ProbedForm's because of
    // the base order.
    EXPECT_EQ(Application->MainForm(), static_cast<TForm*>(ProbedForm::reference));
    delete ProbedForm::reference;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(ApplicationTest, CreateFormClearsTheReferenceAndPassesOnAnErrorOfTheConstructor)
{
    FailingForm::reference = reinterpret_cast<FailingForm*>(&FailingForm::reference); // anything but null
    try {
        Application->CreateForm(FailingForm::reference);
        ADD_FAILURE() << "the error did not reach the caller";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Cannot open file ./resim_0_0.bmp");
    }
    // When the constructor throws, the reference is left null and no main form is recorded.
    EXPECT_EQ(FailingForm::reference, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(ApplicationTest, RunShowsTheMainFormAndEndsAtAQuitRequestedBeforeIt)
{
    VisibilityRecordingForm* form = nullptr;
    Application->CreateForm(form);
    ASSERT_FALSE(form->Visible());
    VisibilityRecordingForm::visibleAtEnd = false;
    // The quit is posted before Run; Run still shows the form first, which visibleAtEnd then
    // confirms.
    PostMessage(Application->Handle(), WM_QUIT, 0, 0);
    LoopWatchdog watchdog;
    Application->Run(); // also releases the form
    // A watchdog that did not fire means the posted quit, not the timer, ended the loop, and the
    // request is cleared afterwards.
    EXPECT_FALSE(watchdog.fired);
    EXPECT_TRUE(VisibilityRecordingForm::visibleAtEnd);
    EXPECT_FALSE(Application->QuitRequested());
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(ApplicationTest, RunEndsWhenTheMainFormIsClosed)
{
    const std::pair<const char*, std::function<void(TForm&)>> closings[] = {
        {"Close", [](TForm& form) { form.Close(); }},
        {"the window's own close, as its close box asks", [](TForm& form) {
             ContainerWidgetOf(form)->windowHandle()->close();
         }},
    };
    for (const auto& [closing, close] : closings) {
        DemoForm* form = nullptr;
        Application->CreateForm(form);
        int paints = 0;
        // The init-capture copies the closing function into the handler. The form is closed from
        // its first paint, that is, once it is on the screen, and a count of one shows that it was
        // not painted again.
        form->OnPaint = [&, close = close](TObject*) {
            ++paints;
            close(*form);
        };
        LoopWatchdog watchdog;
        Application->Run();
        EXPECT_FALSE(watchdog.fired) << closing;
        EXPECT_EQ(paints, 1) << closing;
        // Closing the main form ends Run without leaving a quit request pending.
        EXPECT_FALSE(Application->QuitRequested()) << closing;
    }
}
