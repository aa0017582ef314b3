// quelvara-lab make-set: a teacher's own image set, made in a child process
// as a user makes it; what it writes, how it measures it, and what it refuses.

#include "LabProcess.h"
#include "TeacherSets.h"
#include "images/Objects.h"
#include "images/ObjectNames.h"
#include "images/SetCredits.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include <cctype>

namespace {

std::string ReadBytes(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Nothing but the one folder the test made: no set, no half-written folder.
void ExpectNothingWritten(const std::string& parent)
{
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(parent))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"input"});
}

// The line after the one that starts with `start` (leading blanks left out),
// or "" when there is none.
std::string LineAfter(const std::string& text, const std::string& start)
{
    const std::vector<std::string> lines = LinesOf(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].find_first_not_of(' ') != std::string::npos &&
            lines[i].substr(lines[i].find_first_not_of(' ')).starts_with(start))
            return lines[i + 1];
    return "";
}

// The right choices make-set's measurement reports for a mode.
std::string RightChoicesOf(const std::string& out, const std::string& mode)
{
    std::smatch match;
    if (!std::regex_search(out, match, std::regex("\n  " + mode + ": (\\d+) of 600 right")))
        return "";
    return match[1];
}

// The letters of a made set, in ObjectIndex order, from its names file; and
// whether each object is named by its letter.
std::vector<std::string> LettersOfSet(const std::string& folder, bool& namedByLetters)
{
    std::vector<std::string> letters;
    namedByLetters = true;
    for (const ObjectName& name : ReadObjectNames(folder)) {
        letters.push_back(name.letter);
        namedByLetters = namedByLetters && name.name == name.letter;
    }
    return letters;
}

// The letters of a text of single characters.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

const std::string Greek = "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
const std::string Russian = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

class MakeSet : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Input()))); }

    std::string Root() const { return dir.path().toStdString(); }
    std::string Input() const { return PathIn(Root(), "input"); }
    std::string Output() const { return PathIn(Root(), "set"); }

    QTemporaryDir dir;
};

// The set is one the game reads: 90 BMP files of 100 x 80 at 24 bits, the
// two sounds, the names and the credits; the report gives the three modes'
// accuracy, and recognize measures the set with the same figure for the same
// poses, naming object 7 by pictureLabel (its label in picture mode).
void ExpectPlayableMeasuredSet(const std::string& folder, const LabRun& made, const std::string& pictureLabel)
{
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    for (const char* prefix : {"resim_", "arial_", "times_"})
        for (int object = 0; object < ObjectCount; ++object) {
            const std::string name = std::string(prefix) + std::to_string(ObjectRowOf(object)) + "_" +
                                     std::to_string(ObjectColumnOf(object)) + ".bmp";
            const QImage image(QString::fromStdString(PathIn(folder, name)));
            EXPECT_EQ(image.size(), QSize(ImageWidth, ImageHeight)) << name;
            EXPECT_EQ(image.depth(), 32) << name; // Qt reads 24-bit BMP as RGB32
            const std::string bytes = ReadBytes(PathIn(folder, name));
            ASSERT_GT(bytes.size(), 30u);
            EXPECT_EQ(int(bytes[28]), 24) << name << ": bits per pixel";
        }
    for (const char* sound : {"dogru.wav", "yanlis.wav"})
        EXPECT_TRUE(std::filesystem::is_regular_file(PathIn(folder, sound))) << sound;
    EXPECT_NO_THROW(ReadObjectNames(folder));
    EXPECT_NO_THROW(ReadSetCredits(folder));

    const std::regex accuracy("  (pictures|Arial letters|Times letters against Arial candidates): (\\d+) of 600 right, ");
    std::vector<std::string> modes;
    std::string picturesRight;
    for (const std::string& line : LinesOf(made.out)) {
        std::smatch match;
        if (std::regex_search(line, match, accuracy)) {
            modes.push_back(match[1]);
            if (match[1] == "pictures")
                picturesRight = match[2];
        }
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"pictures", "Arial letters", "Times letters against Arial candidates"}))
        << made.out;
    EXPECT_NE(made.out.find("start the game in the folder"), std::string::npos) << made.out;

    const std::string plot = PathIn(folder, "plot.svg");
    const LabRun measured = RunLabProgram({"recognize", "--poses", "20", "--images", folder, "--plot", plot});
    ASSERT_EQ(measured.exitStatus, 0) << measured.err;
    // The report and the plot name the set's own objects.
    EXPECT_NE(measured.out.find("\n" + pictureLabel + " "), std::string::npos) << pictureLabel << "\n" << measured.out;
    // Its pose map's title; SVG text runs break where the script changes.
    const std::string name = ReadObjectNames(folder)[7].name;
    EXPECT_NE(ReadBytes(plot).find(name + ":"), std::string::npos) << name;
    EXPECT_NE(measured.out.find("(" + picturesRight + " of 600 samples)"), std::string::npos)
        << "recognize reports the same right choices as make-set: " << picturesRight << "\n" << measured.out;
}

TEST_F(MakeSet, FromAFolderOfDrawings)
{
    WriteShapePictures(Input());
    const LabRun made = RunLabProgram({"make-set", "--pictures", Input(), "-o", Output()});
    // Named after their files, not after the shipped letters they keep.
    ExpectPlayableMeasuredSet(Output(), made, "7 shape07");
    EXPECT_EQ(ReadObjectNames(Output())[7].name, "shape07");
    EXPECT_EQ(ReadObjectNames(Output())[7].letter, "G");
    EXPECT_EQ(ReadSetCredits(Output()).own, OwnObjects::Pictures);
    EXPECT_EQ(ReadSetCredits(Output()).emojiFamily, "");
    // The lines the teacher did not ask about say what they are.
    EXPECT_TRUE(LineAfter(made.out, "Arial letters:").starts_with("    These are the shipped letters, which a set of "
                                                                  "pictures keeps for the game's letter mode."))
        << made.out;
    EXPECT_TRUE(LineAfter(made.out, "Times letters against Arial candidates:")
                    .starts_with("    These are the shipped letters across the two typefaces, the same figure for "
                                 "every set of pictures"))
        << made.out;
    EXPECT_FALSE(std::regex_match(LineAfter(made.out, "pictures:"), std::regex("    \\S.*")))
        << "the teacher's own pictures need no word\n" << made.out;
    // In letter mode the objects are the shipped letters, named as such.
    const LabRun letters = RunLabProgram({"recognize", "--letters", "--poses", "5", "--images", Output()});
    ASSERT_EQ(letters.exitStatus, 0) << letters.err;
    EXPECT_NE(letters.out.find("\n7 G "), std::string::npos) << letters.out;
    EXPECT_EQ(letters.out.find("shape07"), std::string::npos) << letters.out;
}

TEST_F(MakeSet, FromCyrillicCapitalsWithAListOfPictures)
{
    WriteShapePictures(Input());
    // The list gives the order, the letters and the names: here reversed.
    std::ofstream list(PathIn(Input(), "liste.txt"));
    list << "# file letter name\n";
    for (int n = ObjectCount - 1; n >= 0; --n) {
        const char* extension = n == 3 ? "jpg" : n == 11 ? "bmp" : n == 7 ? "svg" : "png";
        list << "shape" << (n < 10 ? "0" : "") << n << "." << extension << " X" << n << " shape number " << n << "\n";
    }
    list.close();
    const LabRun made =
        RunLabProgram({"make-set", "--pictures", Input(), "--letters", CyrillicCapitals, "-o", Output()});
    ExpectPlayableMeasuredSet(Output(), made, "7 З shape number 22");
    const ObjectNames names = ReadObjectNames(Output());
    EXPECT_EQ(names[0].letter, "А"); // --letters wins over the list's letters
    EXPECT_EQ(names[0].name, "shape number 29");
    EXPECT_EQ(names[29].letter, "Э");
}

// Without pictures and letters, make-set draws the shipped table: the very
// bytes of data/images.
TEST_F(MakeSet, OfTheShippedTableIsTheShippedSet)
{
    const LabRun made = RunLabProgram({"make-set", "-o", Output()});
    ASSERT_EQ(made.exitStatus, 0) << made.err;
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedImages())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(ReadBytes(PathIn(Output(), name)), ReadBytes(entry.path().string())) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 92);
}

// Letters alone: a set of 24 Greek capitals completed with the digits the
// computer tells apart best from them. The set names its objects by their
// letters, in the report of make-set, of recognize in every mode, in the
// plot and in explain, and says that the game starts it in letter mode.
TEST_F(MakeSet, OfLettersAloneNamesTheObjectsByTheirLetters)
{
    const LabRun made = RunLabProgram({"make-set", "--letters", Greek, "--more", "digits", "-o", Output()});
    ExpectPlayableMeasuredSet(Output(), made, "17 Σ");
    bool namedByLetters = false;
    const std::vector<std::string> letters = LettersOfSet(Output(), namedByLetters);
    EXPECT_TRUE(namedByLetters);
    const std::vector<std::string> greek = Characters(Greek);
    ASSERT_EQ(letters.size(), 30u);
    EXPECT_EQ(std::vector<std::string>(letters.begin(), letters.begin() + 24), greek);
    std::string added;
    for (std::size_t n = 24; n < letters.size(); ++n) {
        EXPECT_EQ(letters[n].size(), 1u);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(letters[n][0]))) << letters[n];
        added += (added.empty() ? "" : " ") + letters[n];
    }
    EXPECT_NE(made.out.find("24 letters for 30 cells: added 6 of the digits: " + added +
                            ", those the computer tells apart best from your letters (each drawn in Liberation Sans "
                            "in the 20 poses measured below and compared with all the others); not added:\n"),
              std::string::npos)
        << made.out;
    // The four digits not added, each with why.
    int notAdded = 0;
    for (const std::string& line : LinesOf(made.out))
        notAdded += std::regex_match(line, std::regex("  \\d: .*taken for.* in \\d+ of 20 samples.*"));
    EXPECT_EQ(notAdded, 4) << made.out;
    // The choice's figure is the measurement's.
    std::smatch choice;
    ASSERT_TRUE(std::regex_search(made.out, choice, std::regex("\\(in Liberation Sans, (\\d+) of their 600 samples right\\)")))
        << made.out;
    EXPECT_EQ(choice[1].str(), RightChoicesOf(made.out, "Arial letters"));

    const SetCredits credits = ReadSetCredits(Output());
    EXPECT_EQ(credits.own, OwnObjects::Letters);
    EXPECT_EQ(credits.emojiFamily, "Noto Color Emoji");
    EXPECT_EQ(credits.sansFamily, "Liberation Sans");
    EXPECT_TRUE(StartsInLetterMode(credits));
    EXPECT_NE(made.out.find("A set of letters starts in letter mode."), std::string::npos);
    EXPECT_TRUE(LineAfter(made.out, "pictures:").starts_with("    These are the shipped pictures, which a set of "
                                                             "letters keeps for the game's picture mode."))
        << made.out;
    EXPECT_TRUE(LineAfter(made.out, "Times letters against Arial candidates:")
                    .starts_with("    Samples in the serif typeface against the sans letters, as the game plays "
                                 "with Times: "))
        << made.out;

    // No shipped picture's name beside a letter anywhere ("17 Σ otobüs"): the
    // objects are Σ, Ζ, ...
    const std::string plot = PathIn(Root(), "letters.svg");
    const LabRun report = RunLabProgram({"recognize", "--letters", "--poses", "20", "--images", Output(), "--plot", plot});
    ASSERT_EQ(report.exitStatus, 0) << report.err;
    const LabRun explained = RunLabProgram({"explain", "--letters", "--images", Output(), "--object", "17", "--angle",
                                            "30", "--scale-step", "10"});
    ASSERT_EQ(explained.exitStatus, 0) << explained.err;
    EXPECT_TRUE(explained.out.starts_with("quelvara-lab explain: 17 Σ at 30 degrees")) << explained.out;
    EXPECT_NE(report.out.find("\n17 Σ "), std::string::npos) << report.out;
    EXPECT_NE(ReadBytes(plot).find("Σ:"), std::string::npos) << "the pose map of Σ";
    const ObjectNames shipped = ShippedObjectNames();
    for (int object = 0; object < ObjectCount; ++object)
        for (const std::string& text : {made.out, report.out, explained.out})
            EXPECT_EQ(text.find(letters[object] + " " + shipped[object].name), std::string::npos)
                << shipped[object].name;
}

// Fewer letters than cells are completed as the teacher asks: with
// characters of one's own, all of them when they are as many as are missing,
// else those told apart best (here the Latin O, which is drawn as the Greek
// Omicron, is not added); or with the lower-case forms of the letters.
TEST_F(MakeSet, CompletesTooFewLettersAsAsked)
{
    const struct Case {
        const char* more;
        std::string added;    // the printout's list of what was added, when known
        std::string notAdded; // its line for a character not added, when known
    } cases[] = {
        {"123456", "added 6 of your characters of --more: 1 2 3 4 5 6\n", ""},
        {"O123456", "added 6 of your characters of --more: 1 2 3 4 5 6, those the computer tells apart best",
         "  O: taken for Ο in 20 of 20 samples\n"},
        // Several lower-case forms are told apart in every sample: they are named on one line.
        {"lower-case", "added 6 of the lower-case forms of your letters: ",
         ": told apart from the others in every sample; of such, the later in the list went first\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.more);
        std::filesystem::remove_all(Output());
        const LabRun made = RunLabProgram({"make-set", "--letters", Greek, "--more", c.more, "-o", Output()});
        ASSERT_EQ(made.exitStatus, 0) << made.err;
        EXPECT_NE(made.out.find("24 letters for 30 cells: " + c.added), std::string::npos) << made.out;
        if (!c.notAdded.empty()) {
            EXPECT_NE(made.out.find(c.notAdded), std::string::npos) << made.out;
        }
        bool namedByLetters = false;
        const std::vector<std::string> letters = LettersOfSet(Output(), namedByLetters);
        EXPECT_EQ(std::vector<std::string>(letters.begin(), letters.begin() + 24), Characters(Greek));
        if (std::string(c.more) == "lower-case") {
            // Each added letter is the lower-case form of one of the Greek ones.
            const QString lower = QString::fromStdString(Greek).toLower();
            for (std::size_t n = 24; n < letters.size(); ++n)
                EXPECT_TRUE(lower.contains(QString::fromStdString(letters[n]))) << letters[n];
        } else {
            EXPECT_EQ(std::vector<std::string>(letters.begin() + 24, letters.end()), Characters("123456"));
        }
    }
}

// More letters than cells: make-set leaves out those whose going leaves the
// most right choices, says which and why, and how to choose otherwise. A
// Latin O among the Cyrillic capitals is drawn as the Cyrillic О, and goes;
// of the 33 Russian letters three go, and naming them with --leave-out makes
// the very same set.
TEST_F(MakeSet, ReducesTooManyLettersToThoseToldApartBest)
{
    const LabRun withLatinO = RunLabProgram({"make-set", "--letters", CyrillicCapitals + "O", "-o", Output()});
    ASSERT_EQ(withLatinO.exitStatus, 0) << withLatinO.err;
    EXPECT_NE(withLatinO.out.find("31 letters for 30 cells: left out the 1 the computer tells apart worst (each drawn "
                                  "in Liberation Sans in the 20 poses measured below and compared with all the "
                                  "others):\n  O: taken for О in 20 of 20 samples\nTo leave out others instead, name "
                                  "them: --leave-out \"O\"\n"),
              std::string::npos)
        << withLatinO.out;
    bool namedByLetters = false;
    EXPECT_EQ(LettersOfSet(Output(), namedByLetters), Characters(CyrillicCapitals));

    const std::string russian = PathIn(Root(), "russian");
    const LabRun reduced = RunLabProgram({"make-set", "--letters", Russian, "-o", russian});
    ASSERT_EQ(reduced.exitStatus, 0) << reduced.err;
    std::smatch leftOut;
    ASSERT_TRUE(std::regex_search(reduced.out, leftOut, std::regex("--leave-out \"(.*)\"\\n"))) << reduced.out;
    const std::vector<std::string> gone = Characters(leftOut[1]);
    ASSERT_EQ(gone.size(), 3u) << reduced.out;
    std::vector<std::string> kept;
    for (const std::string& letter : Characters(Russian))
        if (std::find(gone.begin(), gone.end(), letter) == gone.end())
            kept.push_back(letter);
    EXPECT_EQ(LettersOfSet(russian, namedByLetters), kept);
    for (const std::string& letter : gone)
        EXPECT_TRUE(std::regex_search(reduced.out, std::regex("\\n  " + letter + ": .+ in \\d+ of 20 samples")))
            << letter << "\n" << reduced.out;
    // The choice's figure is the measurement's, and recognize's.
    std::smatch choice;
    ASSERT_TRUE(std::regex_search(reduced.out, choice, std::regex("\\(in Liberation Sans, (\\d+) of their 600 samples right\\)")));
    EXPECT_EQ(choice[1].str(), RightChoicesOf(reduced.out, "Arial letters"));
    const LabRun measured = RunLabProgram({"recognize", "--letters", "--poses", "20", "--images", russian});
    EXPECT_NE(measured.out.find("(" + choice[1].str() + " of 600 samples)"), std::string::npos) << measured.out;

    const std::string named = PathIn(Root(), "named");
    const LabRun asked = RunLabProgram({"make-set", "--letters", Russian, "--leave-out", leftOut[1], "-o", named});
    ASSERT_EQ(asked.exitStatus, 0) << asked.err;
    EXPECT_EQ(asked.out.find("letters for 30 cells"), std::string::npos) << "nothing left to choose\n" << asked.out;
    for (const char* file : {"arial_4_5.bmp", "times_2_3.bmp", "nesneler.txt", "kunye.txt"})
        EXPECT_EQ(ReadBytes(PathIn(named, file)), ReadBytes(PathIn(russian, file))) << file;
}

struct Refusal {
    const char* name;
    // "IN" and "OUT" stand for the input and output folder, and "IN/" in the
    // message for the input folder's path.
    std::vector<std::string> arguments;
    int exitStatus;
    std::string message;
    // What the input folder holds besides 30 shapes.
    void (*prepare)(const std::string& input);
};

void Nothing(const std::string&) {}
void OnlyTwentyNine(const std::string& input)
{
    std::filesystem::remove(PathIn(input, "shape29.png"));
}
void ThirtyOne(const std::string& input)
{
    std::filesystem::copy_file(PathIn(input, "shape00.png"), PathIn(input, "shape30.png"));
}
void Unreadable(const std::string& input)
{
    std::ofstream(PathIn(input, "shape05.png"), std::ios::trunc) << "not a picture";
}
void Duplicate(const std::string& input)
{
    std::filesystem::copy_file(PathIn(input, "shape01.png"), PathIn(input, "shape02.png"),
                               std::filesystem::copy_options::overwrite_existing);
}
void Blank(const std::string& input)
{
    QImage paper(50, 40, QImage::Format_RGB32);
    paper.fill(Qt::white);
    paper.save(QString::fromStdString(PathIn(input, "shape04.png")));
}
void DamagedPng(const std::string& input)
{
    const std::string png = ReadBytes(PathIn(input, "shape05.png"));
    std::ofstream(PathIn(input, "shape05.png"), std::ios::binary | std::ios::trunc) << png.substr(0, png.size() - 20);
}
void BrokenSvg(const std::string& input)
{
    const std::string svg = ReadBytes(PathIn(input, "shape07.svg"));
    std::ofstream(PathIn(input, "shape07.svg"), std::ios::trunc) << svg.substr(0, svg.size() - 10);
}
// An SVG that draws a picture of the computer's own, by its path.
void SvgOfALocalPicture(const std::string& input)
{
    std::ofstream(PathIn(input, "shape07.svg"), std::ios::trunc)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"240\" "
           "height=\"200\"><image width=\"240\" height=\"200\" xlink:href=\""
        << ShippedImage("resim_0_0.bmp") << "\"/></svg>\n";
}
// Pictures cut short, as a copy or a download broken off leaves them: Qt
// reads them as whole, the rest grey or black.
void JpegCutInHalf(const std::string& input)
{
    const std::string jpeg = ReadBytes(PathIn(input, "shape03.jpg"));
    std::ofstream(PathIn(input, "shape03.jpg"), std::ios::binary | std::ios::trunc) << jpeg.substr(0, jpeg.size() / 2);
}
void GifCutShort(const std::string& input)
{
    std::filesystem::remove(PathIn(input, "shape05.png"));
    WriteGreyGif(PathIn(input, "shape05.gif"), ShapePicture(5));
    const std::string gif = ReadBytes(PathIn(input, "shape05.gif"));
    std::ofstream(PathIn(input, "shape05.gif"), std::ios::binary | std::ios::trunc) << gif.substr(0, gif.size() - 1000);
}
void BmpCutShort(const std::string& input)
{
    const std::string bmp = ReadBytes(PathIn(input, "shape11.bmp"));
    std::ofstream(PathIn(input, "shape11.bmp"), std::ios::binary | std::ios::trunc) << bmp.substr(0, bmp.size() - 3);
}

// A PNG whose header claims 20000 x 20000 pixels, more than Qt's reader
// takes.
void HugePicture(const std::string& input)
{
    QImage picture(20000, 20000, QImage::Format_Mono);
    picture.fill(1);
    ASSERT_TRUE(picture.save(QString::fromStdString(PathIn(input, "shape06.png")), "PNG"));
}
// The list's fourth line names its object in Latin-1, not UTF-8.
void ListNotUtf8(const std::string& input)
{
    std::ofstream list(PathIn(input, "liste.txt"), std::ios::binary);
    for (int n = 0; n < ObjectCount; ++n) {
        const char* extension = n == 3 ? "jpg" : n == 11 ? "bmp" : n == 7 ? "svg" : "png";
        list << "shape" << (n < 10 ? "0" : "") << n << "." << extension << (n == 2 ? " \xC7 \xE7" "atal" : " X name")
             << "\n";
    }
}

// A hairline as long as the frame is high: fitted, it stays one pixel wide,
// and the white squares painted after it cover it in some poses.
void Hairline(const std::string& input)
{
    constexpr int FrameHeight = ImageHeight - 4; // inside the 2-pixel margins
    QImage paper(200, 100, QImage::Format_RGB32);
    paper.fill(Qt::white);
    for (int y = 0; y < FrameHeight; ++y)
        paper.setPixel(100, 12 + y, qRgb(20, 20, 20));
    paper.save(QString::fromStdString(PathIn(input, "shape04.png")));
}

const std::string TwentyNine = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬ";

// As many distinct characters, from U+4E00 on (no font need have them: they
// are counted before any is drawn).
std::string DistinctCharacters(int count)
{
    std::u32string characters;
    for (int n = 0; n < count; ++n)
        characters += char32_t(0x4E00 + n);
    return QString::fromUcs4(characters.data(), qsizetype(characters.size())).toStdString();
}

std::string Repeated(const std::string& letter, int times)
{
    std::string text;
    for (int n = 0; n < times; ++n)
        text += letter;
    return text;
}

const Refusal Refusals[] = {
    {"no output folder", {"--letters", CyrillicCapitals}, 2, "-o OUT", Nothing},
    {"unknown option", {"--colour", "red", "-o", "OUT"}, 2, "--colour", Nothing},
    {"29 letters", {"--letters", TwentyNine, "-o", "OUT"}, 2,
     "needs 30 letters, not 29: add 1 with --more \"...\" (characters of your own), --more digits or --more "
     "lower-case",
     Nothing},
    {"31 letters for 30 pictures", {"--pictures", "IN", "--letters", CyrillicCapitals + "Ю", "-o", "OUT"}, 2,
     "--letters has 31 letters for 30 pictures, which pair with them by position: name the 1 to leave out with "
     "--leave-out",
     Nothing},
    {"too few letters even with the digits", {"--letters", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞ", "--more", "digits", "-o", "OUT"}, 2,
     "--letters has 14 letters and --more offers 10 more; a set needs 30", Nothing},
    {"more to 30 letters", {"--letters", CyrillicCapitals, "--more", "digits", "-o", "OUT"}, 2,
     "--more completes fewer than 30 letters; --letters has 30", Nothing},
    {"more of a letter there", {"--letters", TwentyNine, "--more", "А", "-o", "OUT"}, 2,
     "--more: А is one of the letters already", Nothing},
    {"leave out a letter not there", {"--letters", CyrillicCapitals + "Ю", "--leave-out", "Я", "-o", "OUT"}, 2,
     "--leave-out: Я is not one of the letters", Nothing},
    {"more without letters", {"--more", "digits", "-o", "OUT"}, 2,
     "--more and --leave-out complete or shorten the letters of --letters", Nothing},
    {"29 pictures", {"--pictures", "IN", "-o", "OUT"}, 1, "holds 29 pictures", OnlyTwentyNine},
    {"31 pictures", {"--pictures", "IN", "-o", "OUT"}, 1, "holds 31 pictures", ThirtyOne},
    {"unreadable picture", {"--pictures", "IN", "-o", "OUT"}, 1, "shape05.png", Unreadable},
    {"identical pictures", {"--pictures", "IN", "-o", "OUT"}, 1,
     "objects 1 and 2 have identical pictures: IN/shape01.png and IN/shape02.png come out as the same image",
     Duplicate},
    {"picture with no shape", {"--pictures", "IN", "-o", "OUT"}, 1, "shape04.png draws nothing", Blank},
    {"picture too thin to play", {"--pictures", "IN", "-o", "OUT"}, 1,
     "shape04.png, is too small or too thin to play: its sample holds no shape pixel in some poses, the first at ",
     Hairline},
    {"letter the font lacks", {"--letters", TwentyNine + "字", "-o", "OUT"}, 1,
     "font \"Liberation Sans\" has no glyph for \"字\" (U+5B57)", Nothing},
    {"letter the serif font lacks", {"--letters", CyrillicCapitals, "--serif", "Noto Color Emoji", "-o", "OUT"}, 1,
     "font \"Noto Color Emoji\" has no glyph for \"А\" (U+0410)", Nothing},
    {"font not installed", {"--letters", CyrillicCapitals, "--sans", "No Such Family", "-o", "OUT"}, 1,
     "font family \"No Such Family\" is not installed", Nothing},
    // Two characters drawn alike: the Cyrillic and the Latin A.
    {"identical letters", {"--letters", TwentyNine + "A", "-o", "OUT"}, 1,
     "objects 0 and 29 have identical sans-serif letters: \"А\" and \"A\" come out as the same image", Nothing},
    // A letter given twice is refused before any is drawn or measured, and
    // so are more letters than make-set chooses from: their measurement
    // grows with the square of the letters.
    {"a letter twice", {"--letters", TwentyNine + "А", "-o", "OUT"}, 2,
     "--letters: А twice, as letters 1 and 30; name each letter once", Nothing},
    {"10,000 letters, all one", {"--letters", Repeated("Ж", 10'000), "-o", "OUT"}, 2,
     "--letters: Ж twice, as letters 1 and 2; name each letter once", Nothing},
    {"a letter left out twice", {"--letters", CyrillicCapitals + "ЮЯ", "--leave-out", "ЯЮЯ", "-o", "OUT"}, 2,
     "--leave-out: Я twice, as letters 1 and 3; name each letter once", Nothing},
    {"1001 letters", {"--letters", DistinctCharacters(1001), "-o", "OUT"}, 2,
     "--letters has 1001 letters; make-set chooses the set's 30 from at most 1000: give fewer, or name the set's "
     "own with --leave-out",
     Nothing},
    {"1000 characters to complete 29 letters", {"--letters", TwentyNine, "--more", DistinctCharacters(1000), "-o",
                                                "OUT"},
     2, "--more offers 1000 characters; with the 29 of --letters, make-set chooses from at most 1000: offer fewer",
     Nothing},
    {"output folder not empty", {"-o", "IN"}, 1, "already exists and is not an empty folder", Nothing},
    {"damaged picture", {"--pictures", "IN", "-o", "OUT"}, 1, "shape05.png: Unable to read image data (libpng error: ",
     DamagedPng},
    {"broken SVG", {"--pictures", "IN", "-o", "OUT"}, 1, "shape07.svg (", BrokenSvg},
    {"SVG of a local picture", {"--pictures", "IN", "-o", "OUT"}, 1,
     "IN/shape07.svg, line 1: <image> refers to \"" + ShippedImage("resim_0_0.bmp") +
         "\", outside the SVG; a picture is drawn only from what its SVG holds itself (pictures embedded as data: "
         "URIs): embed what it needs, or export the drawing as PNG",
     SvgOfALocalPicture},
    {"JPEG cut in half", {"--pictures", "IN", "-o", "OUT"}, 1,
     "IN/shape03.jpg: not a whole JPEG picture: the file ends before its picture does: it was cut short (a copy or a "
     "download broken off)",
     JpegCutInHalf},
    {"GIF cut short", {"--pictures", "IN", "-o", "OUT"}, 1, "IN/shape05.gif: not a whole GIF picture: the file ends",
     GifCutShort},
    {"BMP cut short", {"--pictures", "IN", "-o", "OUT"}, 1, "IN/shape11.bmp: not a whole BMP picture: the file ends",
     BmpCutShort},
    {"picture too large", {"--pictures", "IN", "-o", "OUT"}, 1, "shape06.png: Unable to read image data (", HugePicture},
    {"list not UTF-8", {"--pictures", "IN", "-o", "OUT"}, 1, "liste.txt, line 3: not UTF-8 text", ListNotUtf8},
    {"letters not UTF-8", {"--letters", "\xC7" + TwentyNine, "-o", "OUT"}, 2, "--letters: not UTF-8 text", Nothing},
};

TEST_F(MakeSet, RefusesWithoutWritingAnything)
{
    for (const Refusal& refusal : Refusals) {
        SCOPED_TRACE(refusal.name);
        std::filesystem::remove_all(Input());
        std::filesystem::create_directory(Input());
        WriteShapePictures(Input());
        refusal.prepare(Input());
        std::vector<std::string> arguments{"make-set"};
        for (const std::string& argument : refusal.arguments)
            arguments.push_back(argument == "IN" ? Input() : argument == "OUT" ? Output() : argument);
        const LabRun run = RunLabProgram(arguments);
        EXPECT_EQ(run.exitStatus, refusal.exitStatus) << run.err;
        const std::string message = std::regex_replace(refusal.message, std::regex("IN/"), Input() + "/");
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        // The lab's own message, and nothing of the libraries' before it.
        EXPECT_TRUE(run.err.starts_with("quelvara-lab make-set: ")) << run.err;
        EXPECT_EQ(run.out, "");
        ExpectNothingWritten(Root());
    }
}

// GIF pictures are read, exactly as the same picture in PNG. WebP pictures
// are read where Qt has a reader for them; where it has none, they are named
// among the files not read, with the endings that are.
TEST_F(MakeSet, ReadsGifAndWebPPicturesOrNamesThoseItCannot)
{
    WriteShapePictures(Input());
    // Shape 5 in the 128 greys a GIF of this test holds.
    QImage grey = ShapePicture(5).convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
        for (uchar* pixel = grey.scanLine(y), *end = pixel + grey.width(); pixel != end; ++pixel)
            *pixel = uchar((*pixel >> 1) * 255 / 127);
    const std::string pngInput = PathIn(Root(), "png-input");
    std::filesystem::copy(Input(), pngInput);
    ASSERT_TRUE(grey.save(QString::fromStdString(PathIn(pngInput, "shape05.png"))));
    std::filesystem::remove(PathIn(Input(), "shape05.png"));
    WriteGreyGif(PathIn(Input(), "shape05.gif"), grey);

    const LabRun fromGif = RunLabProgram({"make-set", "--pictures", Input(), "-o", Output()});
    ASSERT_EQ(fromGif.exitStatus, 0) << fromGif.err;
    const LabRun fromPng = RunLabProgram({"make-set", "--pictures", pngInput, "-o", PathIn(Root(), "png-set")});
    ASSERT_EQ(fromPng.exitStatus, 0) << fromPng.err;
    EXPECT_EQ(ReadBytes(PathIn(Output(), "resim_0_5.bmp")), ReadBytes(PathIn(Root(), "png-set/resim_0_5.bmp")));

    std::filesystem::remove(PathIn(Input(), "shape09.png"));
    const std::string webp = PathIn(Input(), "shape09.webp");
    const bool webpRead = QImageReader::supportedImageFormats().contains("webp");
    if (webpRead)
        ASSERT_TRUE(ShapePicture(9).save(QString::fromStdString(webp), "WEBP"));
    else
        std::ofstream(webp, std::ios::binary) << "RIFF\x1a\0\0\0WEBPVP8L";
    const LabRun withWebP = RunLabProgram({"make-set", "--pictures", Input(), "-o", PathIn(Root(), "webp-set")});
    if (webpRead) {
        EXPECT_EQ(withWebP.exitStatus, 0) << withWebP.err;
        return;
    }
    EXPECT_EQ(withWebP.exitStatus, 1);
    EXPECT_NE(withWebP.err.find("holds 29 pictures; a set needs 30; not read: shape09.webp (pictures are "),
              std::string::npos)
        << withWebP.err;
    EXPECT_NE(withWebP.err.find(".gif"), std::string::npos) << withWebP.err;
    EXPECT_EQ(withWebP.err.find(".webp,"), std::string::npos) << withWebP.err;
}

// A scan on cream paper, or on grey paper with grain, is not near enough to
// white for its paper to be taken away: the whole picture becomes shape, and
// make-set says so for each such picture.
TEST_F(MakeSet, WarnsOfAPictureWhoseShapeCoversNearlyItsWholeFrame)
{
    WriteShapePictures(Input());
    const QRgb cream = qRgb(250, 235, 200);
    QImage onCream = ShapePicture(2);
    QImage grainy = ShapePicture(8);
    std::mt19937 random(3);
    for (int y = 0; y < grainy.height(); ++y)
        for (int x = 0; x < grainy.width(); ++x) {
            if (onCream.pixel(x, y) == qRgb(255, 255, 255))
                onCream.setPixel(x, y, cream);
            const int grain = int(random() % 100);
            const QRgb pixel = grainy.pixel(x, y);
            grainy.setPixel(x, y, qRgb(std::max(0, qRed(pixel) - grain), std::max(0, qGreen(pixel) - grain),
                                       std::max(0, qBlue(pixel) - grain)));
        }
    ASSERT_TRUE(onCream.save(QString::fromStdString(PathIn(Input(), "shape02.png"))));
    ASSERT_TRUE(grainy.save(QString::fromStdString(PathIn(Input(), "shape08.png"))));

    const LabRun run = RunLabProgram({"make-set", "--pictures", Input(), "-o", Output()});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::vector<std::string> warned;
    for (const std::string& line : LinesOf(run.err)) {
        std::smatch match;
        if (std::regex_search(line, match, std::regex("^quelvara-lab make-set: warning: .*/(shape\\d+\\.png): its "
                                                       "shape covers (\\d+)% of the picture: paper")))
            warned.push_back(match[1].str() + " " + match[2].str());
    }
    ASSERT_EQ(warned.size(), 2u) << run.err;
    EXPECT_EQ(warned[0].substr(0, 11), "shape02.png");
    EXPECT_EQ(warned[1].substr(0, 11), "shape08.png");
    EXPECT_GE(std::stoi(warned[0].substr(12)), 90);
    EXPECT_GE(std::stoi(warned[1].substr(12)), 90);
}

// A disk that fills up while the set is written (here: files may grow to
// 10 KB, and an image file has 24 KB) is named with the set's file that could
// not be written and the reason; nothing is left behind.
TEST_F(MakeSet, AFullDiskIsNamedWithTheFileOfTheSetAndTheReason)
{
    const LabRun run = RunLabProgram({"make-set", "-o", Output()}, LabConditions{.fileSizeLimit = 10000});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "quelvara-lab make-set: cannot write " + PathIn(Output(), "resim_0_0.bmp") + ": File too large\n");
    ExpectNothingWritten(Root());
}

// A folder the set cannot be made in is named, with the reason, before any
// picture is read or drawn (here a damaged one would be found first).
TEST_F(MakeSet, AFolderThatCannotBeMadeIsNamedAtOnceWithTheReason)
{
    WriteShapePictures(Input());
    Unreadable(Input());
    // Read-only to a user; as root, a folder of the kernel's that takes no
    // new folder.
    std::string parent = "/sys";
    if (geteuid() != 0) {
        parent = PathIn(Root(), "read-only");
        std::filesystem::create_directory(parent);
        std::filesystem::permissions(parent, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    const std::string target = PathIn(parent, "quelvara-lab-test-set");
    const LabRun run = RunLabProgram({"make-set", "--pictures", Input(), "-o", target});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err.rfind("quelvara-lab make-set: cannot create " + target + ": ", 0), 0u) << run.err;
    EXPECT_GT(LinesOf(run.err).at(0).size(), ("quelvara-lab make-set: cannot create " + target + ": ").size())
        << "a reason";
    EXPECT_FALSE(std::filesystem::exists(target));
}

// What would keep the finished set from taking the place of OUT is found
// before any work (here a damaged picture would be found first): a symbolic
// link, to a folder or to nothing, which make-set would replace, is named
// with where it leads; and an empty folder that is a mount point, which no
// folder can take the place of, is named as one. Nothing is written, and
// the link and the folder stay as they were.
TEST_F(MakeSet, AnOutputThatCannotTakeTheSetIsNamedBeforeTheWork)
{
    WriteShapePictures(Input());
    Unreadable(Input());
    const std::string empty = PathIn(Root(), "empty");
    std::filesystem::create_directory(empty);
    const struct Case {
        const char* name;
        const char* leadsTo; // a symbolic link's target
    } links[] = {{"a link to an empty folder", "empty"}, {"a link to nothing", "nowhere"}};
    for (const Case& c : links) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(Output());
        std::filesystem::create_symlink(c.leadsTo, Output());
        const LabRun run = RunLabProgram({"make-set", "--pictures", Input(), "-o", Output()});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "quelvara-lab make-set: " + Output() + " is a symbolic link (to " + c.leadsTo +
                               "), which the new folder would take the place of; name the folder itself, or a new "
                               "one\n");
        EXPECT_EQ(std::filesystem::read_symlink(Output()), c.leadsTo);
        EXPECT_TRUE(std::filesystem::is_empty(empty));
    }
    std::filesystem::remove(Output());

    // A read-only file system mounted on the empty folder, in a mount
    // namespace of the test's own: where the system allows none, there is
    // nothing to try.
    const char* const unshare = "/usr/bin/unshare";
    const std::vector<std::string> inNamespace = {"--user", "--map-root-user", "--mount", "sh", "-c",
                                                  "mount -t tmpfs -o ro tmpfs \"$1\" && shift && exec \"$@\"", "sh",
                                                  empty};
    if (RunLabProgram({"--user", "--map-root-user", "--mount", "true"}, LabConditions{.program = unshare}).exitStatus !=
        0)
        GTEST_SKIP() << "no mount namespace for the test";
    std::vector<std::string> arguments = inNamespace;
    arguments.insert(arguments.end(), {QUELVARA_LAB, "make-set", "--pictures", Input(), "-o", empty});
    const LabRun run = RunLabProgram(arguments, LabConditions{.program = unshare});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "quelvara-lab make-set: " + empty +
                           " is a mount point, which the new folder cannot take the place of; name a new folder in it, "
                           "such as " + empty + "/set\n");
    EXPECT_TRUE(std::filesystem::is_empty(empty));
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(Root()))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"empty", "input"}));
}

// A signal while the set is drawn and written ends make-set with the
// shell's status for it (128 + its number) and leaves nothing behind: no
// set, and no hidden folder of a set half-written.
TEST_F(MakeSet, AnInterruptionLeavesNothingBehind)
{
    const auto partialFolder = [this] {
        for (const auto& entry : std::filesystem::directory_iterator(Root()))
            if (entry.path().filename().string().starts_with(".set.partial-"))
                return true;
        return false;
    };
    const struct Case {
        int signalNumber;
        int exitStatus;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}, {SIGQUIT, 131}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signalNumber);
        const LabRun run = RunLabProgram({"make-set", "--letters", CyrillicCapitals, "-o", Output()},
                                         LabConditions{.signalNumber = c.signalNumber, .signalWhen = partialFolder});
        EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quelvara-lab make-set: interrupted\n");
        ExpectNothingWritten(Root());
    }
}

// A named pipe where a file is read would wait for a writer for ever: only
// regular files are read, and anything else is named.
TEST_F(MakeSet, ReadsOnlyRegularFiles)
{
    const struct Case {
        const char* name;
        const char* pipe;    // made a named pipe in the input folder
        const char* listing; // the list file's line for picture 5, or nullptr for no list file
    } cases[] = {
        {"the list file", "liste.txt", nullptr},
        {"a picture the list names", "shape05.png", "shape05.png F five"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Input());
        std::filesystem::create_directory(Input());
        WriteShapePictures(Input());
        if (c.listing) {
            std::ofstream list(PathIn(Input(), "liste.txt"));
            for (int n = 0; n < ObjectCount; ++n) {
                const char* extension = n == 3 ? "jpg" : n == 11 ? "bmp" : n == 7 ? "svg" : "png";
                list << "shape" << (n < 10 ? "0" : "") << n << "." << extension << " X" << n << " shape " << n << "\n";
            }
        }
        std::filesystem::remove(PathIn(Input(), c.pipe));
        ASSERT_EQ(mkfifo(PathIn(Input(), c.pipe).c_str(), 0600), 0);
        const LabRun run = RunLabProgram({"make-set", "--pictures", Input(), "-o", Output()});
        EXPECT_EQ(run.exitStatus, 1) << run.err;
        EXPECT_NE(run.err.find(PathIn(Input(), c.pipe) + ": not a regular file"), std::string::npos) << run.err;
        ExpectNothingWritten(Root());
    }
}

} // namespace
