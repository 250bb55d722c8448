// SPDX-License-Identifier: GPL-3.0-or-later
// The description that the solver gives a failed syntax check.
#pragma once

#include <string>

namespace orvanta {

class CSintaxExp;

// "Error en línea L, columna C: " and the checker's message. When the fault
// falls on the decimal separator that is not in force, right after a number
// («2.5», «1.5E3», «Log(2,5)») or opening one («.5»), a sentence follows that
// says which separator is in force («... El separador decimal en uso es la
// coma («,»).»). `texto` is the checked text; its lines end in CR LF, CR or
// LF and columns count characters from 1, as the lexer counts them.
std::string DescripcionSintaxis(const std::string& texto, const CSintaxExp& sintaxis);

}  // namespace orvanta
