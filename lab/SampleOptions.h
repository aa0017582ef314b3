#pragma once
// The options that choose one sample, shared by render and explain: the
// object and its pose, --object N --angle A --scale-step S.

#include "lab/CommandLine.h"
#include "lab/ImageOptions.h"
#include "lab/OutputFile.h"
#include "sample/PoseWalks.h"

#include <optional>
#include <string>
#include <vector>

struct SampleOptions {
    std::optional<int> object;
    std::optional<int> angle;
    std::optional<int> scaleStep;

    Pose ChosenPose() const { return {*angle, *scaleStep}; }
};

// Takes the argument into the options when it is one of them, with its
// value; returns whether it was. A value out of range is a usage error.
bool TakeSampleOption(Arguments& arguments, const std::string& argument, SampleOptions& options);

// A usage error naming the command when an option is missing.
void RequireSampleOptions(const SampleOptions& options, const std::string& command);

// The whole command line of a command that works on one sample (render,
// explain): the image options, the sample options and -o FILE, a picture in
// the output format. Usage errors name the command; with outputRequired, a
// missing -o is one too.
struct OneSampleCommandOptions {
    ImageOptions images;
    SampleOptions sample;
    std::string output;
};
OneSampleCommandOptions ParseOneSampleCommand(const std::vector<std::string>& arguments, const std::string& command,
                                              const PictureFormat& outputFormat, bool outputRequired);
