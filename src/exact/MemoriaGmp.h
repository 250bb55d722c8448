// SPDX-License-Identifier: GPL-3.0-or-later
// The allocation functions of GMP and FLINT: an allocation that fails
// raises the platform error «Memoria insuficiente» (7) instead of the
// libraries' own abort («GNU MP: Cannot allocate memory»). GMP still
// aborts on a number past its own size limit (2^31 limbs, «gmp: overflow
// in mpz type»): the size of a result must be bounded before it is computed.
#pragma once

namespace orvanta {

// Installs them once for the whole process; later calls do nothing, from
// any thread. Call it before the first exact operation of a solve; calling
// it at the start of every solve is cheap. (They are malloc, realloc and
// free underneath, so memory allocated before the first call is freed
// correctly after it.)
void InstalarMemoriaGmp();

// Frees the calling thread's FLINT caches (the big integers FLINT keeps
// for reuse, per thread). A thread that ran exact solves calls it before
// it ends; otherwise that memory is lost with the thread.
void LiberarCachesFlint();

}  // namespace orvanta
