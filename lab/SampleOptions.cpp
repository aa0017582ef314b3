/*
 * Reads the options that choose one object and pose, checks that all three were given, and parses
 * the full command line of a single-sample command, including its output file.
 */
#include "lab/SampleOptions.h"

#include "images/Objects.h"
#include "sample/Pose.h"

// Ranges are object 0..ObjectCount−1, angle 0..AngleCount−1 and scale step 0..ScaleStepCount−1.
bool TakeSampleOption(Arguments& arguments, const std::string& argument, SampleOptions& options)
{
    if (argument == "--object")
        options.object = ParseInteger(argument, arguments.TakeValue(argument), 0, ObjectCount - 1);
    else if (argument == "--angle")
        options.angle = ParseInteger(argument, arguments.TakeValue(argument), 0, AngleCount - 1);
    else if (argument == "--scale-step")
        options.scaleStep = ParseInteger(argument, arguments.TakeValue(argument), 0, ScaleStepCount - 1);
    else
        return false;
    return true;
}

// The checks run in the order object, angle, scale step, so only the first missing option is
// reported.
void RequireSampleOptions(const SampleOptions& options, const std::string& command)
{
    if (!options.object)
        throw UsageError(command + " needs --object N");
    if (!options.angle)
        throw UsageError(command + " needs --angle A");
    if (!options.scaleStep)
        throw UsageError(command + " needs --scale-step S");
}

OneSampleCommandOptions ParseOneSampleCommand(const std::vector<std::string>& arguments, const std::string& command,
                                              const PictureFormat& outputFormat, bool outputRequired)
{
    OneSampleCommandOptions options;
    Arguments args(arguments);
    while (!args.AtEnd()) {
        const std::string argument = args.Take();
        if (TakeImageOption(args, argument, options.images) || TakeSampleOption(args, argument, options.sample))
            continue;
        if (argument == "-o" || argument == "--output")
            options.output = args.TakeValue(argument);
        else
            RejectArgument(argument);
    }
    RequireSampleOptions(options.sample, command);
    if (outputRequired && options.output.empty())
        throw UsageError(command + " needs -o OUT" + outputFormat.ending);
    // An output that was given is checked against the command's single format even when it is
    // optional; the result is not kept.
    if (!options.output.empty())
        PictureFormatOf(options.output, std::span(&outputFormat, 1));
    options.images.Mode(); // refuses --times without --letters before any file is read
    return options;
}
