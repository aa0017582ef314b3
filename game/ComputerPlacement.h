#pragma once
// The computer plays: it recognises the current object by its invariants,
// says so when it chose wrongly, and places the object on its own cell. Here
// are its comparison with every object and its messages.

#include "game/Offering.h"
#include "game/SampleComparison.h"
#include "images/ImageSet.h"
#include "images/ObjectMode.h"
#include "recognition/ComputerChoice.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

// The sample compared with every object in ObjectIndex order, and the
// choice. A comparison that fails (an image without shape pixels, a value
// that cannot be shown) ends the search: the candidates before it are kept,
// and the failure is to be raised once they are shown.
struct ComputerComparison {
    std::vector<CandidateComparison> candidates;
    ComputerChoice choice;
    std::exception_ptr failure;

    void RaiseFailure() const
    {
        if (failure)
            std::rethrow_exception(failure);
    }
};

// Every object's upright image measured anew, in ObjectIndex order, and
// compared with the sample's moments; the smallest FarkKareToplam is chosen.
ComputerComparison CompareWithEveryCandidate(const ShapeMoments& sample, const ImageSet& images, ObjectMode mode);

// What the computer says before it places the current object, shown in the
// pose given: nothing when it chose right. The choice only decides whether a
// message is shown: the object goes on its own cell whatever was chosen.
std::optional<std::string> ComputerMessage(const ComputerChoice& choice, const CurrentObjectRecord& object, int angle,
                                           float scale);

// The message for a wrong choice, with the scale cut to two decimals.
std::string WrongChoiceMessage(int chosenRow, int chosenColumn, int angle, float scale,
                               int objectRow, int objectColumn);

// The message when no candidate came below the choice's limit: the computer
// names no object it did not choose, and still says where the object goes.
std::string NoChoiceMessage(int angle, float scale, int objectRow, int objectColumn);
