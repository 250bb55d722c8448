// SPDX-License-Identifier: GPL-3.0-or-later
// Guard against deep recursion: a recursive routine calls CheckStack() on
// entry; when less than a safe margin of the thread's stack is left it raises
// the platform's "out of stack space" error (28) instead of crashing.
#pragma once

#include <cstdint>

namespace orvanta {

namespace stack_detail {
// Lowest address the stack may reach on this thread; 0 until first asked.
extern thread_local std::uintptr_t limite;
std::uintptr_t Limite();  // computes it
[[noreturn]] void Agotada();
}  // namespace stack_detail

// Inline: recursive routines call it on every entry.
inline void CheckStack() {
  std::uintptr_t l = stack_detail::limite;
  if (l == 0) l = stack_detail::Limite();
  if (reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < l) stack_detail::Agotada();
}

// Bytes of stack still free below the caller's frame (for tests).
long StackRemaining();

}  // namespace orvanta
