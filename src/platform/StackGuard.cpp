// SPDX-License-Identifier: GPL-3.0-or-later
// Stack bounds of the current thread, read once per thread.
#include "platform/StackGuard.h"

#include <pthread.h>

#include <cstdint>

#include "platform/Error.h"

namespace orvanta {
namespace {

// Keep this much free: enough for the error's own unwinding and for the
// larger frames of sanitizer builds.
constexpr std::uintptr_t kMargin = 1024 * 1024;
// Never count on more than this, whatever the thread reports (an unlimited
// rlimit reports a huge main stack).
constexpr std::uintptr_t kMaxUsable = 7 * 1024 * 1024;

std::uintptr_t computeLimit() {
  auto top = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  std::uintptr_t size = 1024 * 1024;  // conservative guess
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    void* addr = nullptr;
    std::size_t sz = 0;
    if (pthread_attr_getstack(&attr, &addr, &sz) == 0 && addr != nullptr) {
      auto low = reinterpret_cast<std::uintptr_t>(addr);
      if (top > low) size = top - low;
    }
    pthread_attr_destroy(&attr);
  }
  if (size > kMaxUsable) size = kMaxUsable;
  std::uintptr_t usable = size > 2 * kMargin ? size - kMargin : size / 2;
  return top - usable;
}

}  // namespace

namespace stack_detail {

thread_local std::uintptr_t limite = 0;

std::uintptr_t Limite() {
  if (limite == 0) limite = computeLimit();
  return limite;
}

void Agotada() { RaisePlatform(ERR_PILA); }

}  // namespace stack_detail

long StackRemaining() {
  const std::uintptr_t l = stack_detail::Limite();
  auto pos = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  return static_cast<long>(pos) - static_cast<long>(l);
}

}  // namespace orvanta
