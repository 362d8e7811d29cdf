// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Threads where the program may start them. A desktop always may; a browser page only when it
// is cross-origin isolated and runs the threaded build: otherwise the work that would go to a
// thread runs on the calling one, with the same results.

#include <cstddef>
#include <functional>

namespace eng {

/// Whether this program can start threads at all.
bool threadsAvailable();

/// How many threads a piece of work can usefully be split over here: the processors, 1 where no
/// thread can be started.
unsigned processorCount();

/// Runs task(0) ... task(count - 1), each once, on the calling thread and on up to `most` - 1
/// helper threads, each thread taking the next task in order as soon as it is free; returns when
/// every task is done. The helpers come from one budget shared by every caller, so nested or
/// simultaneous calls never start more than the platform can run (a browser starts its threads
/// ahead, a fixed number of them); a helper that cannot be had leaves its share to the threads
/// that run.
void runSideBySide(std::size_t count, unsigned most, const std::function<void(std::size_t)>& task);

}  // namespace eng
