// Guard against deep recursion: a recursive routine calls CheckStack() on
// entry; when less than a safe margin of the thread's stack is left it raises
// the platform's "out of stack space" error (28) instead of crashing.
#pragma once

namespace orvanta {

void CheckStack();

// Bytes of stack still free below the caller's frame (for tests).
long StackRemaining();

}  // namespace orvanta
