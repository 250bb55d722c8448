// SPDX-License-Identifier: GPL-3.0-or-later
// Limits shared by both front ends.
#pragma once

#include <cstddef>

namespace orvanta {

// Largest document either front end reads (bytes). Reading stops one byte
// past it, so a larger file, pipe or device never fills the memory.
inline constexpr std::size_t MAX_DOCUMENTO = 64u * 1024u * 1024u;

}  // namespace orvanta
