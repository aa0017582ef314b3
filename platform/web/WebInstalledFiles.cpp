#include "platform/graphics/InstalledFiles.h"

#include "platform/web/PageFiles.h"

// The page carries the program's data in its own file system, where an
// installed program has its data directory.
std::string InstalledDataDirectory()
{
    return PageDataDirectory;
}
