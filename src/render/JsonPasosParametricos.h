// SPDX-License-Identifier: GPL-3.0-or-later
// The parametric steps as the member «parametrico» of the steps' JSON.
#pragma once

#include "methods/PasosParametricos.h"
#include "render/JsonEscritor.h"

namespace orvanta::json {

// `p`: the steps they belong to (their columns' names).
void EscribirParametrico(Escritor& w, const PasosParametricos& q, const Pasos& p);

}  // namespace orvanta::json
