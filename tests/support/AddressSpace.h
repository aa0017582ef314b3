#pragma once
// Cutting a test process's memory short, so that a large allocation fails as
// it fails on a machine short of memory. Meant for the child process of a
// death test in the "threadsafe" style: a fresh run of the test program, whose
// heap holds no room freed by earlier tests.

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// Lets the address space grow by at most headroom bytes beyond what it holds
// now; false when the limit cannot be set.
inline bool LimitAddressSpaceGrowth(long headroom)
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    if (!(statm >> pages))
        return false;
    const rlim_t limit = rlim_t(pages * sysconf(_SC_PAGESIZE) + headroom);
    const rlimit addressSpace{limit, limit};
    return setrlimit(RLIMIT_AS, &addressSpace) == 0;
}
