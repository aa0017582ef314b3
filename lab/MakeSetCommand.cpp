#include "lab/MakeSetCommand.h"

#include "lab/CommandLine.h"
#include "lab/FontSystem.h"
#include "lab/Interruption.h"
#include "lab/LetterChoice.h"
#include "lab/LibraryMessages.h"
#include "lab/ObjectLabels.h"
#include "lab/OutputFolder.h"
#include "lab/Progress.h"
#include "lab/RecognitionReport.h"
#include "lab/RecognitionRun.h"
#include "lab/RecognitionSummary.h"
#include "imagemaking/ContactSheet.h"
#include "imagemaking/EncodedImage.h"
#include "imagemaking/ImageSetFonts.h"
#include "imagemaking/ImageSetRendering.h"
#include "imagemaking/PictureFolder.h"
#include "imagemaking/QtText.h"
#include "images/ObjectSample.h"
#include "sample/EmptySamples.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>

const char* const MakeSetHelp = R"(usage: quelvara-lab make-set [--pictures DIR] [--letters "ABC..."
                             [--more TEXT|digits|lower-case]
                             [--leave-out "..."]]
                             [--sans FAMILY] [--serif FAMILY] -o OUT

Makes an image set of your own that the game plays: 30 objects, each with a
picture and a letter, drawn exactly as the shipped set is drawn (fitted into
100 x 80 inside a 2-pixel white margin, laid on white). Writes the folder OUT
with the 90 BMP images, the two sounds, a contact sheet (onizleme.png), the
objects' names (nesneler.txt) and what the set is made of (kunye.txt), then
measures how well the computer tells the objects apart (as 'recognize
--poses 20' does, in all three modes).

options:
  --pictures DIR   30 pictures (PNG, JPEG, GIF, SVG or BMP; WebP where Qt's
                   extra image formats are installed) in file-name order,
                   or the ones listed in DIR/liste.txt, one line per
                   object: FILE LETTER NAME. A picture whose shape covers
                   nearly all of it (paper that is not white) is warned of
  --letters TEXT   the letters, in order (blanks between them are ignored);
                   30 make a set, and the board has 30 cells
  --more WHAT      with fewer than 30 letters, where the rest come from:
                   TEXT, characters of your own; 'digits', 0 to 9; or
                   'lower-case', the lower-case forms of your letters. Of
                   more than are needed, those the computer tells apart
                   best from your letters are taken, and named
  --leave-out TEXT with more than 30 letters, the letters to leave out.
                   Without it, make-set leaves out those the computer tells
                   apart worst, and says which and why
  --sans FAMILY    the font family of the letters the computer compares
                   with (default Liberation Sans, the Arial role)
  --serif FAMILY   the font family of the second typeface (default Liberation
                   Serif, the Times role)
  -o OUT           the new folder; must not exist yet or be empty

Without --pictures the shipped pictures are used, without --letters the
shipped letters (or those of liste.txt). A set of letters alone names its
objects by their letters, and the game starts it in letter mode. Nothing is
written when the set cannot be made: not 30 objects, a file that cannot be
read, a letter the font lacks, two identical images, an image with no
shape, or one too small or too thin to show in the sample of every pose.

Play the set by starting the game in OUT, or by typing OUT when the game
asks for its image directory.
)";

namespace {

constexpr int MeasuredPoses = 20;
constexpr std::uint32_t MeasuredSeed = 1;
constexpr std::size_t ShownConfusions = 5;
constexpr const char* ContactSheetFile = "onizleme.png";

// The most letters make-set chooses a set's 30 from: its measurement of
// every letter against every other grows with their square, in time and in
// memory (see ChooseLetters): this many take seconds, not minutes, and
// about 125 MB.
constexpr std::size_t MostLettersToChooseFrom = 1000;

// What --more takes besides characters of one's own.
constexpr const char* MoreDigits = "digits";
constexpr const char* MoreLowerCase = "lower-case";
constexpr const char* Digits = "0123456789";

struct MakeSetOptions {
    std::string picturesFolder;
    std::optional<std::string> letters;
    std::optional<std::string> more;
    std::optional<std::string> leaveOut;
    std::string sansFamily = ArialFamily.family;
    std::string serifFamily = TimesFamily.family;
    std::string output;
};

MakeSetOptions ParseMakeSetOptions(const std::vector<std::string>& arguments)
{
    MakeSetOptions options;
    Arguments args(arguments);
    while (!args.AtEnd()) {
        const std::string argument = args.Take();
        if (argument == "--pictures")
            options.picturesFolder = args.TakeValue(argument);
        else if (argument == "--letters")
            options.letters = args.TakeValue(argument);
        else if (argument == "--more")
            options.more = args.TakeValue(argument);
        else if (argument == "--leave-out")
            options.leaveOut = args.TakeValue(argument);
        else if (argument == "--sans")
            options.sansFamily = args.TakeValue(argument);
        else if (argument == "--serif")
            options.serifFamily = args.TakeValue(argument);
        else if (argument == "-o" || argument == "--output")
            options.output = args.TakeValue(argument);
        else
            RejectArgument(argument);
    }
    if (options.output.empty())
        throw UsageError("make-set needs the new folder: -o OUT");
    if (options.sansFamily.empty() || options.serifFamily.empty())
        throw UsageError("--sans and --serif need a font family");
    if ((options.more || options.leaveOut) && !options.letters)
        throw UsageError("--more and --leave-out complete or shorten the letters of --letters");
    return options;
}

// The letters of the text: its characters as a reader sees them (a letter
// with a combining mark is one), blanks left out. Text that is not UTF-8 is a
// usage error: its bytes would become letters no font has.
std::vector<QString> LettersOf(const std::string& text, const std::string& option)
{
    if (!IsUtf8(text))
        throw UsageError(option + ": not UTF-8 text");
    const QString letters = QtText(text);
    std::vector<QString> result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, letters);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QString letter = letters.mid(start, end - start);
        if (!letter.trimmed().isEmpty())
            result.push_back(letter);
        start = end;
    }
    return result;
}

bool Contains(const std::vector<QString>& letters, const QString& letter)
{
    return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

std::string Joined(const std::vector<QString>& letters, const std::string& between)
{
    std::string text;
    for (const QString& letter : letters)
        text += (text.empty() ? "" : between) + letter.toStdString();
    return text;
}

// The characters --more offers to complete the letters, and how the
// printout names them. Digits and lower-case forms that are letters already
// are not offered again; a character of one's own that is, is refused.
std::vector<QString> OfferedCharacters(const std::string& more, const std::vector<QString>& letters,
                                       std::string& offered)
{
    std::vector<QString> candidates;
    if (more == MoreDigits) {
        offered = "the digits";
        for (const QString& digit : LettersOf(Digits, "--more"))
            candidates.push_back(digit);
    } else if (more == MoreLowerCase) {
        offered = "the lower-case forms of your letters";
        for (const QString& letter : letters)
            if (letter.toLower() != letter)
                candidates.push_back(letter.toLower());
    } else {
        offered = "your characters of --more";
        for (const QString& character : LettersOf(more, "--more"))
            if (Contains(letters, character))
                throw UsageError("--more: " + character.toStdString() + " is one of the letters already");
            else if (Contains(candidates, character))
                throw UsageError("--more: " + character.toStdString() + " twice");
            else
                candidates.push_back(character);
    }
    std::vector<QString> fresh;
    for (const QString& candidate : candidates)
        if (!Contains(letters, candidate) && !Contains(fresh, candidate))
            fresh.push_back(candidate);
    return fresh;
}

// The letters of a set before the computer has measured any: the teacher's
// letters less those left out, and, when they are too few, the characters
// that may complete them. With too many, every letter may go.
struct LetterPlan {
    std::vector<LetterCandidate> candidates; // the letters first, then what --more offers
    int letters = 0;                         // how many of them are the teacher's
    std::string offered;                     // what --more offers, as the printout names it
};

// A letter given twice would make two objects of one image, which no one
// could tell apart, or leave out a letter twice: it is named before any
// work.
void RefuseRepeatedLetters(const std::vector<QString>& letters, const std::string& option)
{
    std::map<QString, std::size_t> positions;
    for (std::size_t position = 0; position < letters.size(); ++position) {
        const auto [earlier, first] = positions.emplace(letters[position], position);
        if (!first)
            throw UsageError(option + ": " + letters[position].toStdString() + " twice, as letters " +
                             std::to_string(earlier->second + 1) + " and " + std::to_string(position + 1) +
                             "; name each letter once");
    }
}

LetterPlan PlanLetters(const MakeSetOptions& options)
{
    std::vector<QString> letters = LettersOf(*options.letters, "--letters");
    RefuseRepeatedLetters(letters, "--letters");
    if (options.leaveOut) {
        const std::vector<QString> leftOut = LettersOf(*options.leaveOut, "--leave-out");
        RefuseRepeatedLetters(leftOut, "--leave-out");
        for (const QString& letter : leftOut) {
            const auto found = std::find(letters.begin(), letters.end(), letter);
            if (found == letters.end())
                throw UsageError("--leave-out: " + letter.toStdString() + " is not one of the letters");
            letters.erase(found);
        }
    }
    const int count = int(letters.size());
    const std::string counted = std::to_string(count) + (options.leaveOut ? " (after --leave-out)" : "");
    if (count > ObjectCount && !options.picturesFolder.empty())
        throw UsageError("--letters has " + counted + " letters for " + std::to_string(ObjectCount) +
                         " pictures, which pair with them by position: name the " +
                         std::to_string(count - ObjectCount) + " to leave out with --leave-out");
    if (count >= ObjectCount && options.more)
        throw UsageError("--more completes fewer than " + std::to_string(ObjectCount) + " letters; --letters has " +
                         counted);
    if (count < ObjectCount && !options.more)
        throw UsageError("--letters needs " + std::to_string(ObjectCount) + " letters, not " + counted + ": add " +
                         std::to_string(ObjectCount - count) +
                         " with --more \"...\" (characters of your own), --more digits or --more lower-case");

    if (std::size_t(count) > MostLettersToChooseFrom)
        throw UsageError("--letters has " + counted + " letters; make-set chooses the set's " +
                         std::to_string(ObjectCount) + " from at most " + std::to_string(MostLettersToChooseFrom) +
                         ": give fewer, or name the set's own with --leave-out");

    LetterPlan plan;
    plan.letters = count;
    for (const QString& letter : letters)
        plan.candidates.push_back({letter, count > ObjectCount});
    if (count < ObjectCount) {
        const std::vector<QString> offered = OfferedCharacters(*options.more, letters, plan.offered);
        if (count + int(offered.size()) < ObjectCount)
            throw UsageError("--letters has " + counted + " letters and --more offers " +
                             std::to_string(offered.size()) + " more; a set needs " + std::to_string(ObjectCount));
        if (std::size_t(count) + offered.size() > MostLettersToChooseFrom)
            throw UsageError("--more offers " + std::to_string(offered.size()) + " characters; with the " + counted +
                             " of --letters, make-set chooses from at most " +
                             std::to_string(MostLettersToChooseFrom) + ": offer fewer");
        for (const QString& character : offered)
            plan.candidates.push_back({character, true});
    }
    return plan;
}

// The plan's 30 letters: all of them, or those the computer tells apart
// best, with a progress bar on a terminal.
std::optional<LetterChoice> ChooseLettersOf(const LetterPlan& plan, const MakeSetOptions& options, std::ostream& err)
{
    if (int(plan.candidates.size()) == ObjectCount)
        return std::nullopt;
    const std::size_t steps = LetterChoiceSteps(plan.candidates.size(), ObjectCount);
    ProgressBar bar(err, steps, StandardErrorIsTerminal());
    LetterChoice choice = ChooseLetters(plan.candidates, ObjectCount, QtText(options.sansFamily),
                                        RandomPoses(MeasuredPoses, MeasuredSeed),
                                        [&](std::size_t done) { bar.Update(done); });
    bar.Finish(steps);
    return choice;
}

// The picture's drawing; a message that it cannot be read carries the image
// library's own words on it.
QImage ReadPicture(const QString& path)
{
    LibraryMessageCapture libraryMessages;
    try {
        return ReadPictureDrawing(path);
    } catch (const std::runtime_error& error) {
        throw WorkError(libraryMessages.With(error.what()));
    }
}

// The files of a picture folder that were not read, when they are why it
// holds too few pictures: "; not read: a.webp, b.webp and 3 more (pictures
// are .png, .jpg, ... files)".
std::string SkippedText(const QStringList& skipped)
{
    if (skipped.isEmpty())
        return "";
    constexpr qsizetype ShownFiles = 10;
    const QStringList shown = skipped.mid(0, ShownFiles);
    std::string text = "; not read: " + shown.join(", ").toStdString();
    if (skipped.size() > shown.size())
        text += " and " + std::to_string(skipped.size() - shown.size()) + " more";
    return text + " (pictures are " + PictureFileEndings().join(", ").toStdString() + " files)";
}

// A picture whose shape covers nearly its whole frame is told of: most
// likely the paper of a scan was taken for shape.
void WarnOfAFullFrame(const QString& path, const QImage& drawing, std::ostream& err)
{
    const double share = ShapeShare(drawing);
    if (share < NearlyWholeFrame)
        return;
    err << "quelvara-lab make-set: warning: " << path.toStdString() << ": its shape covers " << int(share * 100)
        << "% of the picture: paper that is not white (cream, grey or noisy) is taken for shape; scan on white "
           "paper, or use a picture with a transparent background\n";
}

// What the set is drawn from, and what it says of itself: whose objects it
// holds and what drew them.
struct SetMaking {
    ImageSetContent content;
    SetCredits credits;
};

SetMaking ContentOf(const MakeSetOptions& options, std::ostream& err)
{
    SetMaking making{ShippedContent(), {}};
    ImageSetContent& content = making.content;
    content.sansFamily = QtText(options.sansFamily);
    content.serifFamily = QtText(options.serifFamily);
    bool ownLetters = options.letters.has_value();
    if (!options.picturesFolder.empty()) {
        const PictureFolder folder = PicturesOfFolder(QtText(options.picturesFolder));
        const std::vector<FolderPicture>& pictures = folder.pictures;
        if (int(pictures.size()) != ObjectCount)
            throw WorkError(options.picturesFolder + " holds " + std::to_string(pictures.size()) +
                            " pictures; a set needs " + std::to_string(ObjectCount) +
                            (int(pictures.size()) < ObjectCount ? SkippedText(folder.skipped) : ""));
        for (int object = 0; object < ObjectCount; ++object) {
            StopIfInterrupted();
            ObjectDrawing& drawing = content.objects[object];
            drawing.picture = ReadPicture(pictures[object].path);
            WarnOfAFullFrame(pictures[object].path, drawing.picture, err);
            drawing.pictureSource = pictures[object].path;
            drawing.name = pictures[object].name;
            if (!options.letters && !pictures[object].letter.isEmpty()) {
                drawing.letter = pictures[object].letter;
                ownLetters = true;
            }
        }
    }
    const bool ownPictures = !options.picturesFolder.empty();
    making.credits.own = ownPictures && !ownLetters   ? OwnObjects::Pictures
                         : ownLetters && !ownPictures ? OwnObjects::Letters
                                                      : OwnObjects::PicturesAndLetters;
    making.credits.emojiFamily = ownPictures ? "" : EmojiFamily.family;
    making.credits.sansFamily = options.sansFamily;
    making.credits.serifFamily = options.serifFamily;
    return making;
}

// The names file's names: a set of letters alone is named by its letters,
// any other by its letters and the names of its pictures.
ObjectNames NamesOf(const SetMaking& making)
{
    ObjectNames names;
    for (int object = 0; object < ObjectCount; ++object) {
        const ObjectDrawing& drawing = making.content.objects[object];
        const QString& name = making.credits.own == OwnObjects::Letters ? drawing.letter : drawing.name;
        names[object] = {drawing.letter.toStdString(), name.toStdString()};
    }
    return names;
}

// What became of letters that were not 30: what was added or left out, and
// why, in the terms of the measurement printed after it.
void ReportLetterChoice(std::ostream& out, const LetterPlan& plan, const std::optional<LetterChoice>& choice,
                        const MakeSetOptions& options)
{
    std::vector<QString> kept;
    for (const LetterCandidate& candidate : plan.candidates)
        kept.push_back(candidate.letter);
    if (choice)
        kept = choice->kept;
    const std::string measured = " (each drawn in " + options.sansFamily + " in the " + std::to_string(MeasuredPoses) +
                                 " poses measured below and compared with all the others)";
    // A line for each letter that went for a confusion, then one for all
    // that went though the computer told them apart.
    const auto listLeftOut = [&out](const std::vector<LeftOutLetter>& leftOut) {
        std::vector<QString> toldApart;
        for (const LeftOutLetter& letter : leftOut)
            if (letter.reason.empty())
                toldApart.push_back(letter.letter);
            else
                out << "  " << letter.letter.toStdString() << ": " << letter.reason << "\n";
        if (!toldApart.empty())
            out << "  " << Joined(toldApart, " ")
                << ": told apart from the others in every sample; of such, the later in the list went first\n";
    };
    out << "\n" << plan.letters << " letters for " << ObjectCount << " cells: ";
    if (plan.letters > ObjectCount) {
        out << "left out the " << choice->leftOut.size() << " the computer tells apart worst" << measured << ":\n";
        listLeftOut(choice->leftOut);
        std::vector<QString> leftOut;
        for (const LeftOutLetter& letter : choice->leftOut)
            leftOut.push_back(letter.letter);
        out << "To leave out others instead, name them: --leave-out \"" << Joined(leftOut, "") << "\"\n";
    } else {
        const std::vector<QString> added(kept.begin() + plan.letters, kept.end());
        out << "added " << added.size() << " of " << plan.offered << ": " << Joined(added, " ");
        if (choice && !choice->leftOut.empty()) {
            out << ", those the computer tells apart best from your letters" << measured << "; not added:\n";
            listLeftOut(choice->leftOut);
        } else {
            out << "\n";
        }
    }
    out << "The set's " << ObjectCount << " letters: " << Joined(kept, " ");
    if (choice)
        out << " (in " << options.sansFamily << ", " << choice->right << " of their " << choice->samples
            << " samples right)";
    out << "\n";
}

// One sentence under a line of the measurement that the teacher did not ask
// about: the shipped kind a set keeps beside its own, and the samples of the
// second typeface, whose low figure is expected.
std::string AboutTheLine(ObjectMode mode, OwnObjects own)
{
    if (mode == ObjectMode::Pictures && own == OwnObjects::Letters)
        return "These are the shipped pictures, which a set of letters keeps for the game's picture mode.";
    if (mode == ObjectMode::ArialLetters && own == OwnObjects::Pictures)
        return "These are the shipped letters, which a set of pictures keeps for the game's letter mode.";
    if (mode == ObjectMode::TimesLetters && own == OwnObjects::Pictures)
        return "These are the shipped letters across the two typefaces, the same figure for every set of pictures: "
               "Hu's invariants tell few letters of two typefaces apart, so it is low, and no fault of the set.";
    if (mode == ObjectMode::TimesLetters)
        return "Samples in the serif typeface against the sans letters, as the game plays with Times: Hu's "
               "invariants tell few letters of two typefaces apart, so a low figure here is expected, not a fault.";
    return "";
}

// The game refuses a set whose image vanishes from its sample in some pose,
// since play would stop there: such a set is not written. Each image is
// walked as the game's samples walk it, a Times letter over its Arial
// letter's size.
void RequireShapeInEverySample(const std::vector<RenderedImage>& images, const ImageSetContent& content)
{
    std::map<std::pair<ImageKind, int>, QImage> pixels;
    for (const RenderedImage& rendered : images)
        pixels[{rendered.kind, rendered.objectIndex}] = rendered.image.convertToFormat(QImage::Format_BGR888);
    for (const RenderedImage& rendered : images) {
        for (const ObjectMode mode : {ObjectMode::Pictures, ObjectMode::ArialLetters, ObjectMode::TimesLetters}) {
            if (SampleSourceKind(mode) != rendered.kind)
                continue;
            const SampleSource source = SampleSourceFor(mode, [&](ImageKind kind) {
                const QImage& image = pixels.at({kind, rendered.objectIndex});
                return PixelView{image.width(), image.height(), image.bytesPerLine(), image.constBits()};
            });
            const std::optional<Pose> pose = FindEmptySample(source);
            if (!pose)
                continue;
            const ObjectDrawing& object = content.objects[std::size_t(rendered.objectIndex)];
            const std::string drawnFrom =
                rendered.kind == ImageKind::Picture && !object.picture.isNull()
                    ? object.pictureSource.toStdString()
                    : "\"" + (rendered.kind == ImageKind::Picture ? object.name : object.letter).toStdString() + "\"";
            throw WorkError(rendered.fileName + ", drawn from " + drawnFrom +
                            ", is too small or too thin to play: its sample holds no shape pixel in some poses, the "
                            "first at " + std::to_string(pose->angle) + " degrees, scale step " +
                            std::to_string(pose->scaleStep));
        }
    }
}

void ReportMeasurement(const std::string& folder, const ObjectNames& names, OwnObjects own, std::ostream& out,
                       std::ostream& err)
{
    const std::vector<Pose> poses = RandomPoses(MeasuredPoses, MeasuredSeed);
    out << "\nHow well the computer tells the objects apart (" << MeasuredPoses
        << " poses of each object, as 'quelvara-lab recognize --poses " << MeasuredPoses << "' measures):\n";
    for (const ObjectMode mode : {ObjectMode::Pictures, ObjectMode::ArialLetters, ObjectMode::TimesLetters}) {
        const ImageSet images = LoadModeImages(mode, folder);
        const ObjectLabels labels = LabelsOf(names, own, mode);
        ProgressBar bar(err, poses.size() * ObjectCount, StandardErrorIsTerminal());
        const std::vector<SampleOutcome> samples =
            RunRecognition(images, mode, poses, DefaultThreadCount(), [&](std::size_t done) { bar.Update(done); });
        bar.Finish(samples.size());
        const RecognitionSummary summary = Summarise(samples);
        out << "  " << ModeTitle(mode) << ": " << summary.right << " of " << summary.samples << " right, "
            << Percent(summary.right, summary.samples) << "\n";
        const std::string about = AboutTheLine(mode, own);
        if (!about.empty())
            out << "    " << about << "\n";
        for (const Confusion& confusion : MostFrequentConfusions(summary, ShownConfusions))
            out << "      " << labels[confusion.object] << " taken for " << labels[confusion.chosen] << ": "
                << confusion.count << " of " << summary.samplesOf[confusion.object] << " samples\n";
    }
}

// The game as the user can start it: the one installed beside the lab, or
// else by its name.
std::string GameCommand()
{
    std::error_code error;
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "quelvara";
    return !error && std::filesystem::is_regular_file(game, error) ? "'" + game.string() + "'" : "quelvara";
}

} // namespace

int RunMakeSetCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const MakeSetOptions options = ParseMakeSetOptions(arguments);
    const std::optional<LetterPlan> plan = options.letters ? std::optional(PlanLetters(options)) : std::nullopt;
    const std::filesystem::path target = std::filesystem::absolute(options.output).lexically_normal();
    // Made first: a folder that cannot be made is named before the long
    // work, and whatever stops the work removes what was written.
    OutputFolder folder(target.has_filename() ? target : target.parent_path());

    StartFontSystem();
    SetMaking making = ContentOf(options, err);
    std::optional<LetterChoice> letterChoice;
    if (plan) {
        letterChoice = ChooseLettersOf(*plan, options, err);
        for (int object = 0; object < ObjectCount; ++object)
            making.content.objects[object].letter =
                letterChoice ? letterChoice->kept[object] : plan->candidates[object].letter;
    }
    std::vector<RenderedImage> images;
    try {
        images = RenderImages(making.content);
    } catch (const WorkError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw WorkError(error.what());
    }
    RequireShapeInEverySample(images, making.content);
    StopIfInterrupted();
    const ObjectNames names = NamesOf(making);
    std::vector<QString> pictureNames;
    for (const ObjectDrawing& object : making.content.objects)
        pictureNames.push_back(object.name);
    std::vector<ImageSetFile> files = EncodeImageSet(images);
    const QByteArray contactSheet = EncodedImage(MakeContactSheet(images, pictureNames), "PNG");
    if (contactSheet.isEmpty())
        throw WorkError("cannot encode the contact sheet as PNG");
    files.push_back({ContactSheetFile, contactSheet});
    const std::string namesText = EncodeObjectNames(names);
    files.push_back({ObjectNamesFile, QByteArray(namesText.data(), qsizetype(namesText.size()))});
    const std::string creditsText = EncodeSetCredits(making.credits);
    files.push_back({SetCreditsFile, QByteArray(creditsText.data(), qsizetype(creditsText.size()))});
    for (const ImageSetFile& file : files)
        folder.Write(file.fileName, std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    folder.Commit();
    const std::string made = folder.Target().string();
    out << "quelvara-lab make-set: wrote " << files.size() << " files to " << made << "\n";

    if (plan && (letterChoice || plan->letters != ObjectCount))
        ReportLetterChoice(out, *plan, letterChoice, options);
    ReportMeasurement(made, names, making.credits.own, out, err);

    out << "\nTo play this set, start the game in the folder, where it looks for its images first:\n"
        << "    cd '" << made << "' && " << GameCommand() << "\n"
        << "When the game finds no image set and asks for its image directory, type the folder:\n"
        << "    " << made << "\n";
    if (StartsInLetterMode(making.credits))
        out << "A set of letters starts in letter mode.\n";
    return ExitSuccess;
}
