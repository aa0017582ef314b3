/*
 * Runs the recognize command from its arguments through to its outputs. The options are checked
 * before any image is read, and the CSV and plot files are opened before the run so that an
 * unwritable file is found early. The poses are drawn, recognition runs on worker threads while a
 * progress bar on the error stream counts the samples, and the summary is printed and flushed. The
 * CSV is written next, then the plot, and both files are committed only after both have been
 * written.
 */
#include "lab/RecognizeCommand.h"

#include "lab/ImageOptions.h"
#include "lab/OutputFile.h"
#include "lab/Progress.h"
#include "lab/RecognitionPlot.h"
#include "lab/RecognitionReport.h"
#include "lab/RecognitionRun.h"
#include "lab/RecognitionSummary.h"
#include "lab/SampleCsv.h"

#include <limits>
#include <optional>
#include <sstream>
#include <vector>

const char* const RecognizeHelp = R"(usage: quelvara-lab recognize [--letters [--times]] [--images DIR]
                              (--poses K [--seed N] | --all-poses)
                              [--csv FILE] [--plot FILE.png|FILE.svg] [--threads T]

Draws each of the 30 objects in each pose as the game draws its sample,
measures it, and chooses the object with the smallest FarkKareToplam against
the 30 upright candidates (the pictures, or the Arial letters in letter
mode), exactly as the computer's move does. Prints the accuracy overall and
per object, the angles and scale steps where each object's samples fail,
and the most frequent confusions.

options:
  --poses K        K different poses (1..19800) drawn at random, the same for
                   every object
  --seed N         the seed of those poses (0..2147483647, default 1)
  --all-poses      all 360 angles x 55 scale steps: 594000 samples
  --csv FILE       one row per sample: object, angle, scale step, chosen
                   object, and the runner-up's lead over the chosen
                   FarkKareToplam
  --plot FILE      a picture of the run, PNG or SVG by the file's ending
                   (.png or .svg): the confusion matrix with the objects
                   named and the counts, and per object a map of its poses
                   (angle left to right, scale bottom to top; green right,
                   red wrong, grey not sampled), with a title and a legend
  --threads T      worker threads (default: one per core)

The files of --csv and --plot must be two different files; they replace
the old ones only when they are complete. Ctrl+C stops the run at once,
leaves the old files as they were, and exits with status 130 (another
signal that ends a program, with 128 + its number).
)";

namespace {

// This seed is used both to draw the poses and to name the seed in the heading, so the heading
// always shows the seed that was actually used.
constexpr int DefaultSeed = 1;
constexpr int MaxThreads = 256;

// poseCount and allPoses exclude each other. seed stays empty unless --seed was given, so that
// giving it together with --all-poses can be refused. A threads value of 0 means --threads was not
// given.
struct RecognizeOptions {
    ImageOptions images;
    std::optional<int> poseCount;
    std::optional<int> seed;
    bool allPoses = false;
    std::string csvFile;
    std::string plotFile;
    PictureFormat plotFormat = PngFormat;
    int threads = 0;
};

// Options are taken in any order; anything that is neither an image option nor one of these is
// rejected. The checks between the options come only after the whole line has been read.
RecognizeOptions ParseRecognizeOptions(const std::vector<std::string>& arguments)
{
    RecognizeOptions options;
    Arguments args(arguments);
    while (!args.AtEnd()) {
        const std::string argument = args.Take();
        if (TakeImageOption(args, argument, options.images))
            continue;
        if (argument == "--poses") {
            options.poseCount = ParseInteger(argument, args.TakeValue(argument), 1, PoseCount());
        } else if (argument == "--seed") {
            options.seed = ParseInteger(argument, args.TakeValue(argument), 0, std::numeric_limits<int>::max());
        } else if (argument == "--all-poses") {
            args.TakeNoValue(argument);
            options.allPoses = true;
        } else if (argument == "--csv") {
            options.csvFile = args.TakeValue(argument);
        } else if (argument == "--plot") {
            options.plotFile = args.TakeValue(argument);
        } else if (argument == "--threads") {
            options.threads = ParseInteger(argument, args.TakeValue(argument), 1, MaxThreads);
        } else {
            RejectArgument(argument);
        }
    }
    // This one test catches both errors: with neither option it is false == false, and with both
    // it is true == true.
    if (options.allPoses == options.poseCount.has_value())
        throw UsageError("recognize needs either --poses K or --all-poses");
    // Only an explicit --seed is refused here; --poses without --seed falls back to DefaultSeed
    // later.
    if (options.seed && options.allPoses)
        throw UsageError("--seed chooses the poses of --poses: --all-poses takes every pose");
    if (options.threads == 0)
        options.threads = DefaultThreadCount();
    // The same-file check runs only when both files were given.
    if (!options.csvFile.empty() && !options.plotFile.empty() && NameTheSameFile(options.csvFile, options.plotFile))
        throw UsageError("--csv and --plot name the same file (" + options.plotFile +
                         "): each output needs a file of its own");
    // The plot's format comes from the ending of its file name, among PlotFormats; when there is
    // no plot the PNG default is never used.
    if (!options.plotFile.empty())
        options.plotFormat = PictureFormatOf(options.plotFile, PlotFormats);
    options.images.Mode(); // refuses --times without --letters before any file is read
    return options;
}

// The sample count is poses × ObjectCount, for example 10 poses give 10 × ObjectCount samples. The
// seed shown falls back to DefaultSeed in the same way the pose drawing does.
std::string Heading(const RecognizeOptions& options, ObjectMode mode, const std::string& directory,
                    const std::vector<Pose>& poses)
{
    std::ostringstream heading;
    heading << "quelvara-lab recognize: " << ModeTitle(mode) << ", images from " << directory << "\n";
    heading << "samples: " << poses.size() * ObjectCount << " (" << ObjectCount << " objects x " << poses.size()
            << " poses";
    if (options.allPoses)
        heading << ": every angle and scale step)\n";
    else
        heading << " drawn at random with seed " << options.seed.value_or(DefaultSeed) << ")\n";
    return heading.str();
}

} // namespace

int RunRecognizeCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const RecognizeOptions options = ParseRecognizeOptions(arguments);
    const ObjectMode mode = options.images.Mode();
    const std::string directory = ChooseImageDirectory(options.images.directory);
    const ImageSet images = LoadModeImages(mode, directory);
    const ObjectLabels labels = ObjectLabelsOf(directory, mode);

    // The outputs are created before the run, so that a long run does not
    // end in a file that cannot be written; they replace the old files only
    // once they are complete.
    std::optional<OutputFile> csv;
    std::optional<OutputFile> plot;
    if (!options.csvFile.empty())
        csv.emplace(options.csvFile);
    if (!options.plotFile.empty())
        plot.emplace(options.plotFile);

    const std::vector<Pose> poses =
        options.allPoses ? AllPoses() : RandomPoses(*options.poseCount, std::uint32_t(options.seed.value_or(DefaultSeed)));
    // The bar's total equals the number of samples RunRecognition produces, one per object and
    // pose; the last flag decides whether the bar is drawn for a terminal.
    ProgressBar bar(err, poses.size() * ObjectCount, StandardErrorIsTerminal());
    std::vector<SampleOutcome> samples =
        RunRecognition(images, mode, poses, options.threads, [&](std::size_t done) { bar.Update(done); });
    bar.Finish(samples.size());

    const RecognitionSummary summary = Summarise(samples);
    // The report is flushed before the files are written, so it is out even if writing a file
    // throws afterwards.
    WriteRecognitionReport(out, Heading(options, mode, directory, poses), summary, labels);
    out.flush();
    if (csv)
        WriteSampleCsv(*csv, samples);
    if (plot) {
        // PoseMaps must be built from the samples before the swap below empties them. Swapping
        // with an empty vector frees the memory, which clear() would keep.
        const PoseMaps poseMaps(samples);
        // The plot is a picture about as large as the samples: they go first.
        std::vector<SampleOutcome>().swap(samples);
        WriteRecognitionPlot(*plot, options.plotFormat,
                             {images, mode, summary, poseMaps, ModeTitle(mode), directory, labels});
    }
    // Both commits come after both writes, so an exception while writing either file skips both
    // commits.
    if (csv)
        csv->Commit();
    if (plot)
        plot->Commit();
    return ExitSuccess;
}
