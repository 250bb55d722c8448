// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program as a whole process and measures it: wall time by the steady
// clock, peak memory by wait4's rusage.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tabla {

struct Ejecucion {
  int errorLanzar = 0;     // errno of posix_spawn, 0 when it started
  bool agotado = false;    // killed at the time limit
  int estado = 0;          // wait status
  double segundos = 0;
  double megabytes = 0;    // peak resident set size
  bool Bien() const;       // started, not killed, exit status 0
  std::string Describir() const;
};

// The processes are started by a small helper forked at construction: a
// child's peak RSS counts the memory of the process it was spawned from,
// so spawning from this (large) program would inflate every figure.
// Construct it before allocating anything big.
class Lanzador {
 public:
  explicit Lanzador(int cpu);  // cpu < 0: no pinning
  ~Lanzador();
  Lanzador(const Lanzador&) = delete;
  Lanzador& operator=(const Lanzador&) = delete;

  // argv[0] is looked up in PATH when it has no «/»; standard input is
  // /dev/null, standard output and error go to the given files.
  Ejecucion Ejecutar(const std::vector<std::string>& argv, const std::string& salida, const std::string& errores,
                     double limiteSegundos);

 private:
  pid_t pid_ = -1;
  int peticion_ = -1, respuesta_ = -1;
};

}  // namespace tabla
