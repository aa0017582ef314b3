// Any bytes as the file of `quelvara-lab moments`: BMP or PNG, as the
// signature says. The command either measures the image or reports it, and
// ends with status 0 or 1.

#include "fuzz/InputFile.h"
#include "lab/MomentsCommand.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunMomentsCommand({WriteInputFile(data, size)}, out, err);
    if (status != 0 && status != 1)
        std::abort();
    return 0;
}
