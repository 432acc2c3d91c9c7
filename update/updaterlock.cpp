#include "updaterlock.h"

#include "housekeeping.h"

#include <chrono>

namespace zembrax {

bool isUpdaterRunning(const ProgramFolder &folder)
{
    return !ProcessLock::waitUntilFree(folder.lockFile(kUpdaterProgramName),
                                       std::chrono::milliseconds(0));
}

bool startUpdaterUnlessRunning(const ProgramFolder &folder)
{
    return !isUpdaterRunning(folder) && startUpdater(folder);
}

bool claimUpdaterLock(ProcessLock &lock, const ProgramFolder &folder)
{
    return lock.tryLock(folder.lockFile(kUpdaterProgramName)) || !isUpdaterRunning(folder);
}

} // namespace zembrax
