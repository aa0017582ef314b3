// What screen readers find in the running game, read back through Qt's
// accessibility interfaces as the AT-SPI bridge reads them: every control
// with its Turkish name and role, the two "Rasgele" told apart, every cell by
// its row and column and what it holds, the sample box without the object's
// name, the value rows; and the announcements of a drop and of the
// computer's move.

#include "app/PlayerSettings.h"
#include "game/dragdrop/DragDropFixture.h"
#include "images/ObjectNames.h"
#include "platform/desktop/NativeWidget.h"
#include "platform/desktop/ToolkitLanguage.h"
#include "platform/graphics/Translation.h"
#include "support/CatalogueFiles.h"
#include "support/ImageSetCopy.h"

#include <QAccessible>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace {

// One object as a screen reader finds it: its role and its name.
struct Found {
    QAccessible::Role role;
    std::string name;
};

// Every accessible object under the window, depth first, in reading order.
void Collect(QAccessibleInterface* parent, std::vector<Found>& found)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        // Null children are skipped.
        if (!child)
            continue;
        // Invisible objects are not recorded, but their children are still visited.
        if (!child->state().invisible)
            found.push_back({child->role(), child->text(QAccessible::Name).toStdString()});
        Collect(child, found);
    }
}

// The tree and the announcements read back; each test starts the program
// in Turkish unless it starts it itself.
class ScreenReaderTest : public DragDropTest {
protected:
    // Derived fixtures set startsItself_ before calling this, so they can choose a language or an
    // image set before the program starts.
    void SetUp() override
    {
        DragDropTest::SetUp();
        if (!startsItself_) {
            ASSERT_TRUE(Start());
        }
    }
    void TearDown() override
    {
        DragDropTest::TearDown();
        UseLanguage(SourceLanguage, "");
        UseToolkitLanguage(SourceLanguage);
    }

    // When false, SetUp starts the program in the source language.
    bool startsItself_ = false;

    QAccessibleInterface* WindowInterface()
    {
        // The interface of the widget that holds the form, the root of every search here.
        return QAccessible::queryAccessibleInterface(ContainerWidgetOf(Form()));
    }

    std::vector<Found> Tree()
    {
        std::vector<Found> found;
        Collect(WindowInterface(), found);
        return found;
    }

    // The names of the objects of a role.
    std::vector<std::string> Named(QAccessible::Role role)
    {
        // Names are kept in tree order, so the comparisons in the tests check their order too.
        std::vector<std::string> names;
        for (const Found& f : Tree())
            if (f.role == role)
                names.push_back(f.name);
        return names;
    }

    // The notification's text: the last announcement.
    std::string Announced()
    {
        // Only the window's direct children are searched, and the first Notification's name is
        // returned. Without one, the placeholder text fails any expected comparison and shows in
        // its output.
        QAccessibleInterface* window = WindowInterface();
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->role() == QAccessible::Notification)
                return window->child(i)->text(QAccessible::Name).toStdString();
        return "(no notification)";
    }

    static std::string Place(int cell)
    {
        // Cells are counted row by row from 0. Cell BoardColumns + 1 is "Satır 2, sütun 2".
        return "Satır " + std::to_string(cell / BoardColumns + 1) + ", sütun " + std::to_string(cell % BoardColumns + 1);
    }
    static std::string CellName(int cell, const std::string& holds) { return Place(cell) + ": " + holds; }
};

TEST_F(ScreenReaderTest, EveryControlHasItsNameAndRoleAndTheTwoRasgeleAreToldApart)
{
    const std::vector<std::string> buttons = Named(QAccessible::Button);
    const std::vector<std::string> expectedButtons = {"Bir Önceki", "Bir Sonraki", "Görüntüyü tazele",
                                                      "Rasgele nesne", "Bilgisayar yerleştirsin",
                                                      "HEPSİNİ bilgsayar yerleştirsin", "Program hakkında"};
    EXPECT_EQ(buttons, expectedButtons);
    EXPECT_EQ(Named(QAccessible::CheckBox), (std::vector<std::string>{"Sessiz", "Rasgele dizilim"}));
    EXPECT_EQ(Named(QAccessible::RadioButton), (std::vector<std::string>{"Arial", "Times", "Resim", "Harf"}));
    EXPECT_EQ(Named(QAccessible::Grouping), (std::vector<std::string>{"Font Tipi", "Nesne Tipi"}));
}

TEST_F(ScreenReaderTest, CellsTheSampleBoxAndTheRowsAreNamedWithoutGivingTheObjectAway)
{
    std::vector<std::string> expectedCells;
    // At start every cell is empty.
    for (int cell = 0; cell < ObjectCount; ++cell)
        expectedCells.push_back(CellName(cell, "boş"));
    EXPECT_EQ(Named(QAccessible::Cell), expectedCells);
    EXPECT_EQ(Named(QAccessible::Graphic), std::vector<std::string>{"Örnek nesne"});
    const std::vector<std::string> rows = Named(QAccessible::StaticText);
    ASSERT_EQ(rows.size(), 1u);
    // rfind from 0 is a starts-with check; at start there is exactly one row.
    EXPECT_EQ(rows[0].rfind("Aktif: ", 0), 0u) << rows[0];
    // Nothing read names the offered object.
    const std::string name(ImageSetObjects[std::size_t(TheGame().CurrentObject().ObjectIndex)].name);
    for (const Found& f : Tree())
        EXPECT_EQ(f.name.find(name), std::string::npos) << f.name;
}

TEST_F(ScreenReaderTest, ADropAndTheComputersMoveAreAnnouncedAndTheCellsRenamed)
{
    // Five cells past the current one, wrapping past the last cell back to 0.
    const int wrong = (CurrentCell() + 5) % ObjectCount;
    gui::Click(Form(), CellCentre(wrong));
    // A wrong drop names only the place, not what it holds.
    EXPECT_EQ(Announced(), "Yanlış. " + Place(wrong) + ".");

    // The cell and name are read before the click, because a right drop moves the game to the next
    // object.
    const int cell = CurrentCell();
    const std::string name(ImageSetObjects[std::size_t(TheGame().CurrentObject().ObjectIndex)].name);
    gui::Click(Form(), CellCentre(cell));
    EXPECT_EQ(Announced(), "Doğru. " + CellName(cell, name) + ".");
    // The cell's name now tells what it holds.
    EXPECT_EQ(Named(QAccessible::Cell)[std::size_t(cell)], CellName(cell, name));

    // Read before the computer moves, for the same reason.
    const int computersCell = CurrentCell();
    const std::string computersName(ImageSetObjects[std::size_t(TheGame().CurrentObject().ObjectIndex)].name);
    gui::ClickControl(*Form().ComputerPlacesButton);
    EXPECT_EQ(Announced(), "Bilgisayar yerleştirdi. " + CellName(computersCell, computersName) + ".");
    const std::vector<std::string> rows = Named(QAccessible::StaticText);
    // After the computer's move, the candidate rows join the sample row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].rfind("Yerleş.: ", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2].rfind("Oran: ", 0), 0u) << rows[2];
    EXPECT_EQ(rows[3].rfind("OrtOran: ", 0), 0u) << rows[3];
    EXPECT_NE(rows[3].find("FarkKareToplam x 100: "), std::string::npos) << rows[3];
}

TEST_F(ScreenReaderTest, TheKeyboardsCellIsTheFocusedOne)
{
    // Keys go where the keyboard is.
    const auto key = [&](Qt::Key k) {
        // Keys go to the focused widget, or to the window's container when nothing has focus.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : ContainerWidgetOf(Form()), k);
        gui::Pump();
    };
    key(Qt::Key_Down);
    // Down has moved the keyboard onto the board's surface.
    ASSERT_TRUE(Form().SurfaceFocused());
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    QAccessibleInterface* focused = WindowInterface()->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->role(), QAccessible::Cell);
    // The cell after Right and Down is BoardColumns + 1, which is row 2, column 2.
    EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), CellName(BoardColumns + 1, "boş"));
    EXPECT_TRUE(focused->state().focused);
}

// Started in English: every name and announcement the game adds for screen
// readers, and the visual feedback's boxes, speak English too.
class ScreenReaderInEnglish : public ScreenReaderTest {
protected:
    void SetUp() override
    {
        // Set first so the base SetUp does not start the program in the source language.
        startsItself_ = true;
        ScreenReaderTest::SetUp();
        ASSERT_TRUE(UseLanguage("en", BuiltCatalogueDirectory()));
        UseToolkitLanguage("en");
        ASSERT_TRUE(Start());
    }

    static std::string EnglishPlace(int cell)
    {
        return "Row " + std::to_string(cell / BoardColumns + 1) + ", column " + std::to_string(cell % BoardColumns + 1);
    }
    std::string CurrentEnglishName()
    {
        const std::string name(ImageSetObjects[std::size_t(TheGame().CurrentObject().ObjectIndex)].name);
        // The object's name is translated in the "Objects" context.
        return Translate("Objects", name.c_str());
    }
};

TEST_F(ScreenReaderInEnglish, TheNamesTheAnnouncementsAndTheFeedbackBoxesSpeakEnglish)
{
    // The fourth button, "Rasgele nesne" in the source language.
    EXPECT_EQ(Named(QAccessible::Button)[3], "Random object");
    EXPECT_EQ(Named(QAccessible::CheckBox), (std::vector<std::string>{"Silent", "Shuffle the board"}));
    EXPECT_EQ(Named(QAccessible::Cell)[7], EnglishPlace(7) + ": empty");
    EXPECT_EQ(Named(QAccessible::Graphic), std::vector<std::string>{"Sample object"});

    const int wrong = (CurrentCell() + 5) % ObjectCount;
    gui::Click(Form(), CellCentre(wrong));
    EXPECT_EQ(Announced(), "Wrong. " + EnglishPlace(wrong) + ".");
    const int cell = CurrentCell();
    const std::string name = CurrentEnglishName();
    // The English name must differ from the source name, or the check would pass without
    // translation.
    EXPECT_NE(name, std::string(ImageSetObjects[std::size_t(TheGame().CurrentObject().ObjectIndex)].name))
        << "an object's English name";
    gui::Click(Form(), CellCentre(cell));
    EXPECT_EQ(Announced(), "Right. " + EnglishPlace(cell) + ": " + name + ".");
    EXPECT_EQ(Named(QAccessible::Cell)[std::size_t(cell)], EnglishPlace(cell) + ": " + name);
    const int computersCell = CurrentCell();
    const std::string computersName = CurrentEnglishName();
    gui::ClickControl(*Form().ComputerPlacesButton);
    EXPECT_EQ(Announced(), "The computer placed it. " + EnglishPlace(computersCell) + ": " + computersName + ".");

    dialogs.Clear();
    // Ctrl+G twice turns visual feedback on and then off, and each press shows one message.
    for (int i = 0; i < 2; ++i) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : ContainerWidgetOf(Form()), Qt::Key_G, Qt::ControlModifier);
        gui::Pump();
    }
    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(dialogs.Messages()[0].rfind("Visual feedback on: ", 0), 0u) << dialogs.Messages()[0];
    EXPECT_EQ(dialogs.Messages()[1], "Visual feedback off.");
}

// A teacher's set that names its objects itself: read by its own names and
// letters; one whose names file is damaged, by the objects' numbers.
class ScreenReaderOfAMadeSet : public ScreenReaderTest {
protected:
    void SetUp() override
    {
        // The base SetUp does not start the program; each test starts it through StartWithNames.
        startsItself_ = true;
        ScreenReaderTest::SetUp();
    }
    void TearDown() override
    {
        // Cleared so the next test does not start with this test's image set.
        Launch = {};
        ScreenReaderTest::TearDown();
    }

    // Starts the game with the copy, whose names file holds the text.
    bool StartWithNames(const QByteArray& namesFile)
    {
        // The names file is written into the copy before Launch points the game at it.
        set_.Write(ObjectNamesFile, namesFile);
        Launch.imageSet = set_.Path();
        return Start();
    }

    ImageSetCopy set_;
};

TEST_F(ScreenReaderOfAMadeSet, ItsObjectsAreToldByTheirOwnNamesAndLetters)
{
    // Cyrillic letters, each named by a word of its own.
    static const char* const letters[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К", "Л", "М", "Н", "О",
                                          "П", "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э"};
    QByteArray names;
    for (int object = 0; object < ObjectCount; ++object)
        names += QByteArray(letters[object]) + "\tслово " + QByteArray::number(object + 1) + "\n";
    ASSERT_TRUE(StartWithNames(names));

    const int cell = CurrentCell();
    const int object = TheGame().CurrentObject().ObjectIndex;
    const std::string name = "слово " + std::to_string(object + 1);
    gui::Click(Form(), CellCentre(cell));
    EXPECT_EQ(Announced(), "Doğru. " + CellName(cell, name) + ".");
    EXPECT_EQ(Named(QAccessible::Cell)[std::size_t(cell)], CellName(cell, name));

    // Choosing letters starts a new game, so the current cell and object are read again.
    gui::ClickControl(*Form().LettersRadioButton); // letters: a new game
    const int letterCell = CurrentCell();
    const std::string letter = letters[TheGame().CurrentObject().ObjectIndex];
    gui::Click(Form(), CellCentre(letterCell));
    EXPECT_EQ(Announced(), "Doğru. " + CellName(letterCell, letter + " harfi") + ".");
}

TEST_F(ScreenReaderOfAMadeSet, ADamagedNamesFileLeavesTheObjectsToldByNumber)
{
    // The second line has a letter but no name, so the file is damaged. The objects are then told
    // as "nesne" and their number from 1.
    ASSERT_TRUE(StartWithNames("А\tодин\nБ\n"));
    // No message box is shown for the damaged names file.
    EXPECT_TRUE(dialogs.Boxes().empty()) << "the game plays on";
    const int cell = CurrentCell();
    const int object = TheGame().CurrentObject().ObjectIndex;
    gui::Click(Form(), CellCentre(cell));
    EXPECT_EQ(Announced(), "Doğru. " + CellName(cell, "nesne " + std::to_string(object + 1)) + ".");
}

} // namespace

