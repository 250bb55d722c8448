// SPDX-License-Identifier: GPL-3.0-or-later
// Cooperative cancellation of a long computation. A front end that runs a
// solve on a worker thread owns a flag and opens a CancelScope on that thread
// around the call; the engine calls CheckCancel() at safe points (between
// equations, inside elimination loops), which raises the platform error
// "interrupted" (18) once the flag is set. Without a scope CheckCancel() never
// raises, so code that does not ask for cancellation is unaffected.
#pragma once

#include <atomic>

namespace orvanta {

// Sets the flag that CheckCancel() reads on the calling thread for as long as
// the scope lives; scopes nest and restore the previous flag.
class CancelScope {
 public:
  explicit CancelScope(const std::atomic<bool>* flag);
  ~CancelScope();
  CancelScope(const CancelScope&) = delete;
  CancelScope& operator=(const CancelScope&) = delete;

 private:
  const std::atomic<bool>* previous_;
};

// True when the calling thread's flag is set.
bool CancelRequested();

// Raises ERR_INTERRUPCION when the calling thread's flag is set.
void CheckCancel();

}  // namespace orvanta
