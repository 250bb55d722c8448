// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration line of a document's parameters («Parámetros: m, k»), as
// the window's «Discutir según parámetros» command reads and writes it.
// Texts are Windows-1252 with CR LF line breaks.
#pragma once

#include <string>
#include <vector>

namespace orvanta {

// The names of the document that could be parameters: those of its
// equations that are neither functions nor constants, in order of first
// appearance, each once (upper and lower case alike), comments, the result
// block and the declaration line left out.
std::vector<std::string> NombresDelDocumento(const std::string& texto);

// The parameters that the declaration before the first equation names.
std::vector<std::string> ParametrosDeclarados(const std::string& texto);

// The document with its declaration replaced by one naming `parametros`
// (inserted as the first line when there is none; removed when the list is
// empty).
std::string ConDeclaracion(const std::string& texto, const std::vector<std::string>& parametros);

}  // namespace orvanta
