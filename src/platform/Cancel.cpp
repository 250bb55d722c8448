// SPDX-License-Identifier: GPL-3.0-or-later
// The calling thread's cancellation flag and its checks.
#include "platform/Cancel.h"

namespace orvanta {
namespace {

thread_local const std::atomic<bool>* tFlag = nullptr;
thread_local std::uint64_t tChecks = 0;   // calls since CancelAtCheck
thread_local std::uint64_t tCancelAt = 0; // the call that throws; 0: none

}  // namespace

Cancelacion::Cancelacion()
    : Error(ERR_INTERRUPCION, PLATFORM_SOURCE, PlatformDescription(ERR_INTERRUPCION)) {}

CancelScope::CancelScope(const std::atomic<bool>* flag) : previous_(tFlag) { tFlag = flag; }

CancelScope::~CancelScope() { tFlag = previous_; }

bool CancelRequested() { return tFlag != nullptr && tFlag->load(std::memory_order_relaxed); }

void CheckCancel() {
  ++tChecks;
  if (CancelRequested()) throw Cancelacion();
  if (tChecks == tCancelAt) {
    tCancelAt = 0;
    throw Cancelacion();
  }
}

void CancelAtCheck(std::uint64_t k) {
  tChecks = 0;
  tCancelAt = k;
}

std::uint64_t ChecksDone() { return tChecks; }

}  // namespace orvanta
