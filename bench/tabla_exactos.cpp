// SPDX-License-Identifier: GPL-3.0-or-later
// The side-by-side table of exact systems: writes each system of the table
// to a file, runs a given orvanta-resolver on it as a whole process (and,
// when python3 with numpy is there, bench/resolver_numpy.py on the same
// text), checks every answer by substitution and prints the table.
//
//   tabla_exactos [--resolutor RUTA] [--filas LISTA] [--repeticiones K]
//                 [--pequeno] [--sin-numpy] [--fijar-cpu N] ...
//
// Exit status 1 when any answer is wrong or missing, 2 on bad usage.
#include "tabla/Comprobacion.h"
#include "tabla/Lanzador.h"
#include "tabla/Sistemas.h"
#include "tabla/Tabla.h"

#include <getopt.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Reads the command line, fills in the settings and turns the outcome of the measurements into the
// exit status. The default solver is looked for beside this executable, and options override the
// defaults before anything is started. main then checks the settings, creates the process
// launcher, has the row list parsed and hands everything to Medir. The launcher has to exist
// before the rows are generated, because its helper should be forked while this process is still
// small.
void Uso(std::FILE* f) {
  // The figures quoted here are set elsewhere: 3 repetitions and 900 seconds in Ajustes, the small
  // sizes of 10 to 60 in kTabla. Change them together.
  std::fputs(
      "Uso: tabla_exactos [opciones]\n"
      "Escribe los sistemas de la tabla comparativa, los resuelve con orvanta-resolver (y con\n"
      "numpy, si python3 lo tiene), comprueba cada respuesta sustituyendo y escribe la tabla.\n\n"
      "  --resolutor RUTA      el orvanta-resolver que se mide (por omisión, el de la misma\n"
      "                        carpeta que este programa)\n"
      "  --filas LISTA         filas separadas por comas: «denso» (todas las suyas) o «denso 400»\n"
      "                        (cualquier tamaño); clases: denso, denso20, indeterminado,\n"
      "                        desordenado, banda, tridiagonal, funciones\n"
      "  --repeticiones K      ejecuciones medidas de cada programa (3 por omisión)\n"
      "  --pequeno             tamaños diminutos (de 10 a 60 incógnitas), para las pruebas\n"
      "  --sin-numpy           no ejecuta la columna de numpy\n"
      "  --python RUTA         el python3 con numpy (por omisión, python3 o /usr/bin/python3)\n"
      "  --script-numpy RUTA   el lector de numpy (por omisión, bench/resolver_numpy.py)\n"
      "  --fijar-cpu N         ejecuta todo en la CPU N (sched_setaffinity)\n"
      "  --limite S            segundos como mucho por ejecución (900 por omisión)\n"
      "  --documentos DIR      deja los sistemas escritos en DIR\n"
      "  -h, --help            muestra esta ayuda\n",
      f);
}

std::string CarpetaPropia() {
  char ruta[4096];
  // readlink does not add a terminating null, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
  // Falls back to the current directory when the link cannot be read.
  if (n <= 0) return ".";
  std::string s(ruta, static_cast<std::size_t>(n));
  // Cuts at the last slash and drops it: /opt/bench/tabla_exactos gives /opt/bench, and the caller
  // adds the slash again.
  return s.substr(0, s.rfind('/'));
}

}  // namespace

int main(int argc, char** argv) {
  tabla::Ajustes a;
  a.resolutor = CarpetaPropia() + "/orvanta-resolver";
  // ORVANTA_BENCH_DIR must expand to a string literal, since it is joined to the next literal at
  // compile time.
  a.script = ORVANTA_BENCH_DIR "/resolver_numpy.py";
  std::string filas;
  int cpu = -1;
  // Starting at 1000 keeps these values clear of the character codes that getopt_long also
  // returns, such as 'h' and '?'.
  enum { RESOLUTOR = 1000, FILAS, REPETICIONES, PEQUENO, SIN_NUMPY, PYTHON, SCRIPT, CPU, LIMITE, DOCUMENTOS };
  // With a null flag pointer, getopt_long returns the last field of the matching entry. The
  // all-zero entry marks the end and must stay last.
  static const option opciones[] = {{"resolutor", required_argument, nullptr, RESOLUTOR},
                                    {"filas", required_argument, nullptr, FILAS},
                                    {"repeticiones", required_argument, nullptr, REPETICIONES},
                                    {"pequeno", no_argument, nullptr, PEQUENO},
                                    {"sin-numpy", no_argument, nullptr, SIN_NUMPY},
                                    {"python", required_argument, nullptr, PYTHON},
                                    {"script-numpy", required_argument, nullptr, SCRIPT},
                                    {"fijar-cpu", required_argument, nullptr, CPU},
                                    {"limite", required_argument, nullptr, LIMITE},
                                    {"documentos", required_argument, nullptr, DOCUMENTOS},
                                    {"help", no_argument, nullptr, 'h'},
                                    {nullptr, 0, nullptr, 0}};
  for (int c; (c = getopt_long(argc, argv, "h", opciones, nullptr)) != -1;) {
    switch (c) {
      case RESOLUTOR: a.resolutor = optarg; break;
      case FILAS: filas = optarg; break;
      // atoi gives 0 for text that is not a number, which the check after the loop rejects; the
      // same holds for atof and the time limit.
      case REPETICIONES: a.repeticiones = std::atoi(optarg); break;
      case PEQUENO: a.pequeno = true; break;
      case SIN_NUMPY: a.numpy = false; break;
      case PYTHON: a.python = optarg; break;
      case SCRIPT: a.script = optarg; break;
      case CPU: cpu = std::atoi(optarg); break;
      case LIMITE: a.limite = std::atof(optarg); break;
      case DOCUMENTOS: a.documentos = optarg; break;
      // Help ends the program at once, so options after it are not looked at.
      case 'h': Uso(stdout); return 0;
      // getopt_long has already printed its own message about an unknown option or a lacking
      // argument.
      default: Uso(stderr); return 2;
    }
  }
  // Leftover words are refused. This catches a list typed without quotes: in --filas denso 400 the
  // option takes only «denso» and 400 is left over.
  if (optind != argc || a.repeticiones < 1 || a.limite <= 0) {
    Uso(stderr);
    return 2;
  }
  try {
    // Before anything big is allocated: see Lanzador.
    tabla::Lanzador lanzador(cpu);
    std::vector<tabla::Pedido> pedidos;
    // A bad row list counts as bad usage and returns 2 before any system is generated or run.
    if (const std::string fallo = tabla::LeerFilas(filas, a.pequeno, pedidos); !fallo.empty()) {
      std::fprintf(stderr, "tabla_exactos: %s\n", fallo.c_str());
      return 2;
    }
    // The launcher was already given the CPU; this copy is what Medir prints in the heading.
    a.cpu = cpu;
    return tabla::Medir(lanzador, a, pedidos) ? 0 : 1;
  } catch (const std::exception& e) {
    // Reached, for example, when the temporary folder or a system file cannot be written. It
    // shares status 1 with wrong answers, so only the message on standard error tells them apart.
    std::fprintf(stderr, "tabla_exactos: %s\n", e.what());
    return 1;
  }
}
