// Message boxes and the text prompt, answered by the scripted dialog host, and
// the prompt's behaviour while a quit request is pending.

#include "support/Gui.h"
#include "support/ScriptedDialogHost.h"

#include "platform/desktop/Dialogs.h"
#include "platform/desktop/Forms.h"
#include "platform/graphics/Translation.h"
#include "support/CatalogueFiles.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Acts on the real modal box once it is on the screen, as the user would.
void WhenABoxIsShown(std::function<void(QWidget&)> action)
{
    QTimer::singleShot(20, [action] {
        QWidget* box = QApplication::activeModalWidget();
        if (box && box->isVisible())
            action(*box);
        else
            WhenABoxIsShown(action);
    });
}

std::vector<std::string> ButtonTexts(QWidget& box)
{
    std::vector<std::string> texts;
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts.push_back(button->text().toStdString());
    std::sort(texts.begin(), texts.end());
    return texts;
}

void ClickButton(QWidget& box, const std::string& text)
{
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().toStdString() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << text;
    box.close();
}

} // namespace

// The desktop host's own boxes: their buttons read Turkish, whether or not
// Qt's translations are installed, and answer as they say.
TEST(DialogsTest, TheDesktopBoxesHaveTurkishButtons)
{
    // No scripted host is installed: the boxes are the real ones.
    struct Case {
        const char* button;
        std::string result;
    } cases[] = {{"Tamam", "/home/ali"}, {"İptal", "varsayılan"}};
    for (const Case& c : cases) {
        std::vector<std::string> buttons;
        WhenABoxIsShown([&](QWidget& box) {
            buttons = ButtonTexts(box);
            QLineEdit* field = box.findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            field->clear();
            QTest::keyClicks(field, "/home/ali");
            ClickButton(box, c.button);
        });
        EXPECT_EQ(InputBox("Başlık", "Dizin adı giriniz ", "varsayılan"), c.result) << c.button;
        EXPECT_EQ(buttons, (std::vector<std::string>{"Tamam", "İptal"})) << c.button;
    }

    using Show = std::function<void()>;
    for (const Show& show : {Show([] { ShowMessage("Doğru"); }),
                             Show([] { CurrentDialogHost().ShowError("Quelvara", "Bitmap image is not valid."); })}) {
        std::vector<std::string> buttons;
        WhenABoxIsShown([&](QWidget& box) {
            buttons = ButtonTexts(box);
            ClickButton(box, "Tamam");
        });
        show();
        EXPECT_EQ(buttons, std::vector<std::string>{"Tamam"});
    }
}

TEST(DialogsTest, ShowMessageIsTitledWithTheApplicationTitle)
{
    ScriptedDialogHost host;
    ShowMessage("Doğru");
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].kind, RecordedBox::Kind::Message);
    EXPECT_EQ(host.Boxes()[0].title, Application->Title());
    EXPECT_EQ(host.Boxes()[0].text, "Doğru");
    EXPECT_FALSE(Application->Title().empty());
}

TEST(DialogsTest, InputBoxGivesTheAnswerOrTheDefaultAtMost255Characters)
{
    struct Case {
        const char* name;
        std::optional<std::string> answer; // nullopt: the prompt is cancelled
        std::string result;
    };
    const Case cases[] = {
        {"answered", "/home/ali/resimler", "/home/ali/resimler"},
        {"answered empty", "", ""},
        {"cancelled", std::nullopt, "varsayılan"},
        {"255 characters", Repeat("a", 255), Repeat("a", 255)},
        {"256 characters", Repeat("a", 256), Repeat("a", 255)},
        {"300 characters", Repeat("a", 300), Repeat("a", 255)},
        {"200 two-byte characters", Repeat("ş", 200), Repeat("ş", 200)},
        {"300 two-byte characters", Repeat("ş", 300), Repeat("ş", 255)},
        {"250 letters then Turkish ones", Repeat("a", 250) + Repeat("ğ", 10), Repeat("a", 250) + Repeat("ğ", 5)},
    };
    for (const Case& c : cases) {
        ScriptedDialogHost host;
        host.QueueAnswer(c.answer);
        EXPECT_EQ(InputBox("Başlık", "Dizin adı giriniz ", "varsayılan"), c.result) << c.name;
        ASSERT_EQ(host.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(host.Boxes()[0].kind, RecordedBox::Kind::Prompt);
        EXPECT_EQ(host.Boxes()[0].title, "Başlık");
        EXPECT_EQ(host.Boxes()[0].text, "Dizin adı giriniz ");
    }
}

TEST(DialogsTest, InputBoxGivesTheDefaultWithoutAskingWhileAQuitIsPending)
{
    ScriptedDialogHost host; // has no answer: asking would fail the test
    ASSERT_TRUE(PostMessage(Application->Handle(), WM_QUIT, 0, 0));
    EXPECT_TRUE(Application->QuitRequested());
    EXPECT_EQ(InputBox("Başlık", "Dizin adı giriniz ", ""), "");
    EXPECT_EQ(InputBox("Başlık", "Dizin adı giriniz ", "varsayılan"), "varsayılan");

    // Events handled before the main loop runs leave the request waiting for
    // it; the main loop then takes it and ends at once.
    gui::Pump();
    EXPECT_TRUE(Application->QuitRequested());
    EXPECT_EQ(InputBox("Başlık", "Dizin adı giriniz ", "varsayılan"), "varsayılan");
    EXPECT_TRUE(host.Boxes().empty());
    Application->Run();
    EXPECT_FALSE(Application->QuitRequested());

    // Prompts ask again afterwards.
    host.QueueAnswer("cevap");
    EXPECT_EQ(InputBox("Başlık", "Dizin adı giriniz ", "varsayılan"), "cevap");
}

TEST(DialogsTest, PostMessageUnderstandsOnlyAQuitToTheApplication)
{
    int other = 0;
    EXPECT_FALSE(PostMessage(&other, WM_QUIT, 0, 0));
    EXPECT_FALSE(PostMessage(Application->Handle(), WM_QUIT + 1, 0, 0));
    EXPECT_FALSE(Application->QuitRequested());
}

// In another language the boxes' buttons speak it too, with Qt's own
// translations or without them.
TEST(DialogsTest, TheDesktopBoxesButtonsSpeakTheLanguageInUse)
{
    ASSERT_TRUE(UseLanguage("en", BuiltCatalogueDirectory()));
    std::vector<std::string> promptButtons;
    WhenABoxIsShown([&](QWidget& box) {
        promptButtons = ButtonTexts(box);
        ClickButton(box, "Cancel");
    });
    EXPECT_EQ(InputBox("Title", "Enter the name of the directory", "default"), "default");
    std::vector<std::string> messageButtons;
    WhenABoxIsShown([&](QWidget& box) {
        messageButtons = ButtonTexts(box);
        ClickButton(box, "OK");
    });
    ShowMessage("Right");
    UseLanguage(SourceLanguage, BuiltCatalogueDirectory());

    EXPECT_EQ(promptButtons, (std::vector<std::string>{"Cancel", "OK"}));
    EXPECT_EQ(messageButtons, std::vector<std::string>{"OK"});
}

// A text naming a directory of 3400 characters, as the image directory's
// prompt does after a wrong answer and the error box does for a file of a
// damaged set there: every box stays within the screen, its text wrapped over
// several lines, nothing of it lost.
TEST(DialogsTest, ABoxWithALongTextStaysWithinTheScreen)
{
    const std::string directory = "/" + Repeat("resimler", 425); // 3401 characters, no blank to wrap at
    const std::string prompt = directory + " dizininde resim_0_0.bmp yok.\nDizin adı giriniz ";
    const std::string error = "Cannot open file " + directory + "/arial_0_0.bmp.";
    struct Case {
        const char* box;
        std::string text;
        std::function<void()> show;
        std::size_t buttons;
    };
    const Case cases[] = {
        {"prompt", prompt, [&] { InputBox("Başlık", prompt, ""); }, 2},
        {"message", error, [&] { ShowMessage(error); }, 1},
        {"error", error, [&] { CurrentDialogHost().ShowError("Quelvara", error); }, 1},
    };
    for (const Case& c : cases) {
        QRect box;
        QRect screen;
        std::vector<QRect> buttons;
        std::string shown;
        WhenABoxIsShown([&](QWidget& dialog) {
            box = dialog.frameGeometry();
            screen = dialog.screen()->availableGeometry();
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                if (button->isVisible())
                    buttons.push_back(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
            for (QLabel* label : dialog.findChildren<QLabel*>())
                shown += label->text().toStdString();
            dialog.close();
        });
        c.show();
        EXPECT_TRUE(screen.contains(box)) << c.box << ": " << box.width() << " x " << box.height() << " at " << box.x()
                                          << ", " << box.y() << "; screen " << screen.width() << " x "
                                          << screen.height();
        ASSERT_EQ(buttons.size(), c.buttons) << c.box;
        for (const QRect& button : buttons)
            EXPECT_TRUE(screen.contains(button)) << c.box;
        std::erase(shown, '\n');
        std::string expected = c.text;
        std::erase(expected, '\n');
        EXPECT_EQ(shown, expected) << c.box;
    }
}
