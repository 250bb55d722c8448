// SPDX-License-Identifier: GPL-3.0-or-later
// The calling thread's cancellation flag and its checks.
#include "platform/Cancel.h"

#include "platform/Error.h"

namespace orvanta {
namespace {

thread_local const std::atomic<bool>* tFlag = nullptr;

}  // namespace

CancelScope::CancelScope(const std::atomic<bool>* flag) : previous_(tFlag) { tFlag = flag; }

CancelScope::~CancelScope() { tFlag = previous_; }

bool CancelRequested() { return tFlag != nullptr && tFlag->load(std::memory_order_relaxed); }

void CheckCancel() {
  if (CancelRequested()) RaisePlatform(ERR_INTERRUPCION);
}

}  // namespace orvanta
