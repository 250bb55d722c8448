// SPDX-License-Identifier: GPL-3.0-or-later
// Cooperative cancellation of a long computation. A front end that runs a
// solve on a worker thread owns a flag and opens a CancelScope on that thread
// around the call; the engine calls CheckCancel() at safe points (between
// equations, inside elimination loops), which throws Cancelacion (the
// platform error "interrupted", 18) once the flag is set. Without a scope
// CheckCancel() never raises, so code that does not ask for cancellation is
// unaffected.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/Error.h"

namespace orvanta {

// What CheckCancel() throws: an Error numbered ERR_INTERRUPCION with its
// platform Source and Description, so that a handler of Error sees it as
// before, and one that must never swallow a cancellation can catch it first.
class Cancelacion : public Error {
 public:
  Cancelacion();
};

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

// Throws Cancelacion when the calling thread's flag is set.
void CheckCancel();

// For tests: counts the calls of CheckCancel() on the calling thread from
// this moment on, and makes call number `k` (1 = the next one) throw as if
// the flag had been set; 0 only counts. The trigger fires once.
void CancelAtCheck(std::uint64_t k);

// Calls of CheckCancel() on the calling thread since the last CancelAtCheck.
std::uint64_t ChecksDone();

}  // namespace orvanta
