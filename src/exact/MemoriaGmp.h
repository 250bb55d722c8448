// The allocation functions of GMP and FLINT: an allocation that fails
// raises the platform error «Memoria insuficiente» (7) instead of the
// libraries' own abort («GNU MP: Cannot allocate memory»).
#pragma once

namespace orvanta {

// Installs them once for the whole process; later calls do nothing, from
// any thread. Call it before the first exact operation of a solve (the
// functions are process-wide, so no other thread may be using GMP while
// the first call runs; calling it at the start of every solve is safe).
void InstalarMemoriaGmp();

// Frees the calling thread's FLINT caches (the big integers FLINT keeps
// for reuse, per thread). A thread that ran exact solves calls it before
// it ends; otherwise that memory is lost with the thread.
void LiberarCachesFlint();

}  // namespace orvanta
