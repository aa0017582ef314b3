#pragma once
// The options that choose one sample, shared by render and explain: the
// object and its pose, --object N --angle A --scale-step S.

#include "lab/CommandLine.h"
#include "lab/Poses.h"

#include <optional>
#include <string>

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
