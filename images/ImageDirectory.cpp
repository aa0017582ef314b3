/*
 * Finds the image set by looking for MarkerFile, first in the working directory "." and then in
 * the installed directory; an empty path never counts as holding it.
 */
#include "images/ImageDirectory.h"

#include "images/ImageFiles.h"
#include "platform/graphics/InstalledFiles.h"
#include "platform/graphics/SysUtils.h"

bool HoldsImageSet(const std::string& directory)
{
    return !directory.empty() && FileExists(directory + PathSeparator + MarkerFile);
}

std::string InstalledImageDirectory()
{
    const std::string data = InstalledDataDirectory();
    return data.empty() ? data : data + "/quelvara/images";
}

std::string FindImageDirectory(const std::string& installed)
{
    for (const std::string& candidate : {std::string("."), installed})
        if (HoldsImageSet(candidate))
            return candidate;
    return {};
}
