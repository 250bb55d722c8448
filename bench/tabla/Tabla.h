// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the table, the timed runs of both solvers and the printing.
#pragma once

#include "Lanzador.h"
#include "Sistemas.h"

#include <string>
#include <vector>

namespace tabla {

struct Ajustes {
  std::string resolutor, script, python, documentos;
  int repeticiones = 3;
  bool pequeno = false, numpy = true;
  double limite = 900;
  int cpu = -1;
};

struct Pedido {
  Clase clase;
  int n;
};

// «denso, banda 2000» -> the requested rows (a bare class: all its rows of
// the table); empty: the whole table. Returns what is wrong, or empty.
std::string LeerFilas(const std::string& lista, bool pequeno, std::vector<Pedido>& pedidos);

// Measures and checks each row, printing it as soon as it is done; true
// when every answer was checked right.
bool Medir(Lanzador& lanzador, const Ajustes& a, const std::vector<Pedido>& pedidos);

}  // namespace tabla
