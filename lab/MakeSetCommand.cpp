#include "lab/MakeSetCommand.h"

#include "lab/CommandLine.h"
#include "lab/FontSystem.h"
#include "lab/Interruption.h"
#include "lab/LibraryMessages.h"
#include "lab/ObjectNames.h"
#include "lab/OutputFolder.h"
#include "lab/Progress.h"
#include "lab/RecognitionReport.h"
#include "lab/RecognitionRun.h"
#include "lab/RecognitionSummary.h"
#include "imagemaking/ContactSheet.h"
#include "imagemaking/EncodedImage.h"
#include "imagemaking/ImageSetRendering.h"
#include "imagemaking/PictureFolder.h"
#include "imagemaking/QtText.h"

#include <QTextBoundaryFinder>

#include <filesystem>
#include <optional>
#include <ostream>

const char* const MakeSetHelp = R"(usage: quelvara-lab make-set [--pictures DIR] [--letters "ABC..."]
                             [--sans FAMILY] [--serif FAMILY] -o OUT

Makes an image set of your own that the game plays: 30 objects, each with a
picture and a letter, drawn exactly as the shipped set is drawn (fitted into
100 x 80 inside a 2-pixel white margin, laid on white). Writes the folder OUT
with the 90 BMP images, the two sounds, a contact sheet (onizleme.png) and
the objects' names (nesneler.txt), then measures how well the computer tells
the objects apart (as 'recognize --poses 20' does, in all three modes).

options:
  --pictures DIR   30 pictures (PNG, JPEG, GIF, SVG or BMP; WebP where Qt's
                   extra image formats are installed) in file-name order,
                   or the ones listed in DIR/liste.txt, one line per
                   object: FILE LETTER NAME. A picture whose shape covers
                   nearly all of it (paper that is not white) is warned of
  --letters TEXT   30 letters, in order (blanks between them are ignored)
  --sans FAMILY    the font family of the letters the computer compares
                   with (default Liberation Sans, the Arial role)
  --serif FAMILY   the font family of the second typeface (default Liberation
                   Serif, the Times role)
  -o OUT           the new folder; must not exist yet or be empty

Without --pictures the shipped pictures are used, without --letters the
shipped letters (or those of liste.txt). Nothing is written when the set
cannot be made: fewer or more than 30 objects, a file that cannot be read, a
letter the font lacks, two identical images, or an image with no shape.

Play the set by starting the game in OUT, or by typing OUT when the game
asks for its image directory.
)";

namespace {

constexpr int MeasuredPoses = 20;
constexpr std::uint32_t MeasuredSeed = 1;
constexpr std::size_t ShownConfusions = 5;
constexpr const char* ContactSheetFile = "onizleme.png";

struct MakeSetOptions {
    std::string picturesFolder;
    std::optional<std::string> letters;
    std::string sansFamily = "Liberation Sans";
    std::string serifFamily = "Liberation Serif";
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
    return options;
}

// The letters of the text: its characters as a reader sees them (a letter
// with a combining mark is one), blanks left out. Text that is not UTF-8 is a
// usage error: its bytes would become letters no font has.
std::vector<QString> LettersOf(const std::string& text)
{
    if (!IsUtf8(text))
        throw UsageError("--letters: not UTF-8 text");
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

ImageSetContent ContentOf(const MakeSetOptions& options, std::ostream& err)
{
    ImageSetContent content = ShippedContent();
    content.sansFamily = QtText(options.sansFamily);
    content.serifFamily = QtText(options.serifFamily);
    if (options.letters) {
        const std::vector<QString> letters = LettersOf(*options.letters);
        if (int(letters.size()) != ObjectCount)
            throw UsageError("--letters needs " + std::to_string(ObjectCount) + " letters, not " +
                             std::to_string(letters.size()));
        for (int object = 0; object < ObjectCount; ++object)
            content.objects[object].letter = letters[object];
    }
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
            if (!options.letters && !pictures[object].letter.isEmpty())
                drawing.letter = pictures[object].letter;
        }
    }
    return content;
}

ObjectNames NamesOf(const ImageSetContent& content)
{
    ObjectNames names;
    for (int object = 0; object < ObjectCount; ++object)
        names[object] = {content.objects[object].letter.toStdString(), content.objects[object].name.toStdString()};
    return names;
}

void ReportMeasurement(const std::string& folder, const ObjectNames& names, std::ostream& out, std::ostream& err)
{
    const std::vector<Pose> poses = RandomPoses(MeasuredPoses, MeasuredSeed);
    out << "\nHow well the computer tells the objects apart (" << MeasuredPoses
        << " poses of each object, as 'quelvara-lab recognize --poses " << MeasuredPoses << "' measures):\n";
    for (const ObjectMode mode : {ObjectMode::Pictures, ObjectMode::ArialLetters, ObjectMode::TimesLetters}) {
        const ObjectImages images = LoadObjectImages(mode, folder);
        ProgressBar bar(err, poses.size() * ObjectCount, StandardErrorIsTerminal());
        const std::vector<SampleOutcome> samples =
            RunRecognition(images, poses, DefaultThreadCount(), [&](std::size_t done) { bar.Update(done); });
        bar.Finish(samples.size());
        const RecognitionSummary summary = Summarise(samples);
        out << "  " << ModeTitle(mode) << ": " << summary.right << " of " << summary.samples << " right, "
            << Percent(summary.right, summary.samples) << "\n";
        for (const Confusion& confusion : MostFrequentConfusions(summary, ShownConfusions))
            out << "      " << ObjectLabel(confusion.object, names) << " taken for " << ObjectLabel(confusion.chosen, names) << ": "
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
    const std::filesystem::path target = std::filesystem::absolute(options.output).lexically_normal();
    // Made first: a folder that cannot be made is named before the long
    // work, and whatever stops the work removes what was written.
    OutputFolder folder(target.has_filename() ? target : target.parent_path());

    StartFontSystem();
    const ImageSetContent content = ContentOf(options, err);
    std::vector<RenderedImage> images;
    try {
        images = RenderImages(content);
    } catch (const WorkError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw WorkError(error.what());
    }
    StopIfInterrupted();
    const ObjectNames names = NamesOf(content);
    std::vector<QString> pictureNames;
    for (const ObjectDrawing& object : content.objects)
        pictureNames.push_back(object.name);
    std::vector<ImageSetFile> files = EncodeImageSet(images);
    const QByteArray contactSheet = EncodedImage(MakeContactSheet(images, pictureNames), "PNG");
    if (contactSheet.isEmpty())
        throw WorkError("cannot encode the contact sheet as PNG");
    files.push_back({ContactSheetFile, contactSheet});
    const std::string namesText = EncodeObjectNames(names);
    files.push_back({ObjectNamesFile, QByteArray(namesText.data(), qsizetype(namesText.size()))});
    for (const ImageSetFile& file : files)
        folder.Write(file.fileName, std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    folder.Commit();
    const std::string made = folder.Target().string();
    out << "quelvara-lab make-set: wrote " << files.size() << " files to " << made << "\n";

    ReportMeasurement(made, names, out, err);

    out << "\nTo play this set, start the game in the folder:\n"
        << "    cd '" << made << "' && " << GameCommand() << "\n"
        << "or type the folder at the game's prompt for its image directory:\n"
        << "    " << made << "\n";
    return ExitSuccess;
}
