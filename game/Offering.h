#pragma once
// The offered object: which object is current, the random pose it is shown
// in, the sample that shows it turned and scaled, the bounds of its upright
// image that the drop test reads, and the sample's measured moments.

#include "game/RandomSource.h"
#include "game/ValueRows.h"
#include "images/ImageSet.h"
#include "images/ObjectMode.h"
#include "images/Objects.h"
#include "platform/graphics/Types.h"
#include "recognition/Moments.h"
#include "sample/SampleRaster.h"

#include <array>
#include <optional>
#include <vector>

// The object now offered, its index, row and column kept together.
struct CurrentObjectRecord {
    int ObjectIndex = 0;
    int ObjectRow = 0;
    int ObjectColumn = 0;
    bool operator==(const CurrentObjectRecord&) const = default;
};

// The "Aktif:" row of a sample just measured, to be written under the board.
using SampleRow = std::vector<PlacedText>;

// The object before and after another in ObjectIndex order, the first and
// the last being neighbours.
constexpr int PreviousObjectIndex(int objectIndex)
{
    return objectIndex > 0 ? objectIndex - 1 : ObjectCount - 1;
}
constexpr int NextObjectIndex(int objectIndex)
{
    return objectIndex < ObjectCount - 1 ? objectIndex + 1 : 0;
}

// Each operation takes the image set and the mode the objects are shown in.
class Offering {
public:
    const CurrentObjectRecord& CurrentObject() const { return currentObject_; }
    // The sample shown in the sample box, and the pose it was drawn in.
    const SampleRaster& SampleImage() const { return sampleImage_; }
    int SampleAngle() const { return sampleAngle_; }
    float SampleScale() const { return sampleScale_; }
    // The smallest rectangle holding every shape pixel of the current
    // object's upright image, right and bottom inclusive.
    const TRect& ObjectBounds() const { return objectBounds_; }
    const ShapeMoments& SampleMoments() const { return sampleMoments_; }

    // Makes an object current, keeping its index, row and column together.
    void SetCurrentObject(int objectIndex);
    // The pose the next rendering draws and the computer's messages name.
    void SetPose(int angle, float scale);
    // A sample drawn elsewhere takes the sample's place, pose and object
    // kept: what the computer then measures.
    void PutSample(const SampleRaster& sample) { sampleImage_ = sample; }

    // Offers a random object that is not placed, in a new pose, and measures
    // its sample. Every draw takes a value from the generator, the placed
    // objects' too. With every object placed (which the game's flow never
    // lets happen) it does nothing and gives no row.
    std::optional<SampleRow> OfferRandomObject(const ImageSet& images, ObjectMode mode,
                                               const std::array<bool, ObjectCount>& placedFlags,
                                               const RandomSource& random);
    // Offers the object, placed or not, in a new pose: the bounds are taken
    // before the sample is drawn.
    SampleRow OfferObject(const ImageSet& images, ObjectMode mode, int objectIndex, const RandomSource& random);
    // The kept pose drawn again, as the mode now asks.
    SampleRow RenderAgain(const ImageSet& images, ObjectMode mode);

    // Draws the current object's image into the sample over what is there
    // (in letter mode with Times, the Times letter over the Arial letter's
    // rows and columns, as far as it has them).
    void RenderSample(const ImageSet& images, ObjectMode mode, int angle, float scale);
    // Sets ObjectBounds from the object's picture, or its Times letter in
    // letter mode. An image without any shape pixel gives the whole image.
    void ComputeObjectBounds(const ImageSet& images, ObjectMode mode, int row, int column);
    // Measures the whole sample into SampleMoments and gives its row. An
    // unmeasurable sample raises Exception before anything is stored.
    SampleRow ComputeSampleMoments();

    bool operator==(const Offering&) const = default;

private:
    // Two draws, the angle first.
    void DrawNewPose(const RandomSource& random);
    void ComputeCurrentBounds(const ImageSet& images, ObjectMode mode);

    CurrentObjectRecord currentObject_;
    SampleRaster sampleImage_;
    int sampleAngle_ = 0;
    float sampleScale_ = 0;
    TRect objectBounds_;
    ShapeMoments sampleMoments_;
};
