/*
 * Runs the moments command. Arguments are split into files and rejected options; then each file is
 * read, measured with the game's shape-moment computation and printed as one tab-separated line
 * under a header. A file that fails is reported on err and sets the exit status, and the loop goes
 * on. An exact recomputation of the centroid sums decides whether to warn that the game's 32-bit
 * sums were inexact.
 */
#include "lab/MomentsCommand.h"

#include "lab/CentroidSums.h"
#include "lab/CommandLine.h"
#include "lab/ImageFile.h"
#include "lab/Interruption.h"
#include "lab/LibraryMessages.h"

#include <cstdio>
#include <new>
#include <ostream>

const char* const MomentsHelp = R"(usage: quelvara-lab moments FILE...

For each image one line, tab-separated: the file name, pixelCount,
centroidX, centroidY, eta02, eta11, eta20, eta03, eta12, eta21, eta30 and
phi1 .. phi7, computed as the game computes them. A header line starting
with '#' comes first. Floats are printed with 9 significant digits, which
read back to the exact 32-bit value.

Shape pixels are those not exactly white (0xFFFFFF). Files may be BMP (any
depth, converted to 24 bits as the game does) or PNG (transparent pixels
laid on white). A file that cannot be read, or holds no shape pixel, or
for which there is not enough memory, is reported on standard error and the
others are still done; the exit status is then 1. When the sums of the
shape pixels' column or row indices pass 2^24, the game's 32-bit sums are
no longer exact: the game's values are printed all the same, with a warning
on standard error.
)";

namespace {

// The order must match what MomentsLine prints: pixelCount first, then the 16 floats in the same
// sequence.
constexpr const char* ColumnNames[] = {"pixelCount", "centroidX", "centroidY", "eta02", "eta11", "eta20",
                                       "eta03",      "eta12",     "eta21",     "eta30", "phi1",  "phi2",
                                       "phi3",       "phi4",      "phi5",      "phi6",  "phi7"};

// The file's image; a message that it cannot be read carries the image
// library's own words on it.
std::unique_ptr<TBitmap> ReadImage(const std::string& fileName)
{
    // Created before the read, so it is in place while ReadImageFile runs; With adds what it
    // gathered to the error text.
    LibraryMessageCapture libraryMessages;
    try {
        return ReadImageFile(fileName);
    } catch (const WorkError& error) {
        throw WorkError(libraryMessages.With(error.what()));
    }
}

std::string FloatText(float value)
{
    char text[32];
    // With 9 significant digits any float reads back exactly; for example 0.1f prints as
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

} // namespace

std::string MomentsHeader()
{
    std::string header = "# file";
    for (const char* name : ColumnNames)
        header += std::string("\t") + name;
    return header;
}

std::string MomentsLine(const std::string& fileName, const ShapeMoments& m)
{
    std::string line = fileName + "\t" + std::to_string(m.pixelCount);
    for (float value : {m.centroidX, m.centroidY, m.eta02, m.eta11, m.eta20, m.eta03, m.eta12, m.eta21, m.eta30,
                        m.phi1, m.phi2, m.phi3, m.phi4, m.phi5, m.phi6, m.phi7})
        line += "\t" + FloatText(value);
    return line;
}

int RunMomentsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> files;
    bool onlyFiles = false; // after "--" every argument is a file
    for (const std::string& argument : arguments) {
        // Once "--" is seen, a file whose name starts with '-' is taken as a file.
        if (!onlyFiles && argument == "--")
            onlyFiles = true;
        else if (!onlyFiles && argument.starts_with("-"))
            RejectArgument(argument);
        else
            files.push_back(argument);
    }
    // Checked before any output, so a usage error writes no header.
    if (files.empty())
        throw UsageError("moments needs at least one image file");

    out << MomentsHeader() << '\n';
    int status = ExitSuccess;
    for (const std::string& file : files) {
        StopIfInterrupted();
        try {
            const auto image = ReadImage(file);
            const ShapeMoments moments = ComputeShapeMoments(image->View());
            // An all-white image gives pixelCount 0; no line is printed for it and it counts as a
            // failed file.
            if (moments.pixelCount == 0)
                throw WorkError(file + ": no shape pixel (every pixel is white), so no centroid and no moments");
            out << MomentsLine(file, moments) << '\n';
            if (!CentroidSumsAreExact(ExactCentroidSums(image->View()))) {
                // Flushing first keeps the warning after the file's line when both streams reach
                // the same terminal.
                out.flush();
                err << "quelvara-lab moments: warning: " << file
                    << ": the sums of the shape pixels' columns or rows pass 2^24, beyond what the game's 32-bit "
                       "sums hold exactly: the values printed are the game's, not the exact moments of the image\n";
            }
        } catch (const WorkError& error) {
            out.flush();
            err << "quelvara-lab moments: " << error.what() << '\n';
            status = ExitFailedWork;
        } catch (const std::bad_alloc&) {
            out.flush();
            err << "quelvara-lab moments: " << file << ": not enough memory to read and measure it\n";
            status = ExitFailedWork;
        }
    }
    // ExitFailedWork if any file failed, even when later files succeeded.
    return status;
}
