#pragma once
// The computer's recognition over many samples: each object drawn in each
// pose, measured, and compared with the 30 upright candidates by the game's
// choice rule, on several threads.

#include "images/Objects.h"
#include "lab/ModeImages.h"
#include "sample/PoseWalks.h"
#include "recognition/Moments.h"
#include "recognition/ShapeRuns.h"
#include "sample/SampleMask.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

struct SampleOutcome {
    int object = 0;
    Pose pose;
    // The object the computer chose; NoCandidate when the sample holds no
    // shape pixel, which the game cannot measure, or no candidate came below
    // the choice's starting value.
    int chosen = 0;
    // How far the runner-up's FarkKareToplam lies behind the chosen one's.
    float margin = 0;
};

constexpr int NoCandidate = -1;

using CandidateMomentsTable = std::array<ShapeMoments, ObjectCount>;

// The candidates' moments. They are the same for every sample of a run, so
// they are measured once, with the game's own computation; the choice is the
// one the game makes measuring them anew each time. A candidate without any
// shape pixel, which the game cannot measure, is a WorkError naming its file.
CandidateMomentsTable MeasureCandidates(const ImageSet& images, ObjectMode mode);

// Every object in every one of the poses: object by object, each object's
// poses in the order given; nothing recognised yet. RunRecognition gives its
// outcomes in this order.
std::vector<SampleOutcome> SamplesOf(const std::vector<Pose>& poses);

// Fills in the outcome's chosen and margin from the sample's moments.
void ChooseCandidate(const ShapeMoments& sample, const CandidateMomentsTable& candidates, SampleOutcome& outcome);

// Draws the outcome's sample into the scratch view, measures it and chooses,
// filling in chosen and margin.
void RecognizeSample(const SampleSource& source, const CandidateMomentsTable& candidates, SampleOutcome& outcome,
                     MutablePixelView scratch);

// The shape runs of a sample mask's rows, in the order the moments take
// them: the sample's shape as the moments measure it.
void SampleMaskRuns(const SampleMask& mask, MaskRows rows, std::vector<ShapeRun>& runs);

// Called from the calling thread about ten times a second while the workers
// run, and once when they are done, with the number of samples recognised.
using ProgressReport = std::function<void(std::size_t done)>;

// The worker threads a run uses unless told otherwise: one per core.
int DefaultThreadCount();

// Recognises every object in every one of the poses (the samples of
// SamplesOf) on `threads` worker threads (at least 1), with the same choices
// as RecognizeSample: the samples of one pose are taken together and drawn as
// shape masks from that pose's shared squares. progress may be empty. The
// workers stop when an interruption is noted, and Interrupted is raised.
std::vector<SampleOutcome> RunRecognition(const ImageSet& images, ObjectMode mode, const std::vector<Pose>& poses,
                                          int threads, const ProgressReport& progress);
