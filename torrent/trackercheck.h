// What the two tracker checks (SeedsPeersCheck and TrackerStatusCheck) have in common: both are
// asynchronous objects that the details window, the tracker directory and `zembrax-cli` start and
// continue from, without ever waiting on a nested event loop.
//
// A check begins on the event loop's next turn after it is made, so that its maker can connect
// to statusText and finished first. finished comes exactly once: with the answer, when the check
// fails, when the whole check outlasts its time-out, or when abort() ends it. A check that is
// destroyed (its owner went away) ends silently and leaves no request or socket behind that
// could call back into it.
#pragma once

#include <chrono>

namespace zembrax::torrent {

// Long enough for a slow tracker, short enough that a window waiting on a dead one does not look
// hung: no request or connection of a check may take longer than this in total.
inline constexpr std::chrono::milliseconds kTrackerCheckTimeout{15000};

} // namespace zembrax::torrent
