// SPDX-License-Identifier: GPL-3.0-or-later
// One row of the table: write the system, alternate the timed runs of
// Orvanta and numpy, run Orvanta once more for the exact answer and check it.
#include "Tabla.h"

#include "Comprobacion.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tabla {

namespace {

// Carries the requested rows through generation, timing and checking, and prints one Markdown
// table line for each. LeerFilas turns the user's list into requests, taking sizes from the
// built-in table where none is given. Medir looks for a usable Python, creates the temporary
// folder and handles the requests one by one through Fila_. There the system is written to a file,
// Medida gathers the timed runs, and a further run in JSON supplies the answer to check. The rows
// share the same output file names, so they cannot be run side by side.
struct Renglon {
  Clase clase;
  int n, pequeno;
};

// A class may have several entries, and naming it alone requests them all: «banda» gives 2000,
// 10000 and 30000, or 40, 50 and 60 with the small sizes. The order here is the printing order of
// the whole table.
const Renglon kTabla[] = {
    {Clase::Denso, 100, 10},        {Clase::Denso, 400, 20},          {Clase::Denso, 800, 30},
    {Clase::Denso, 1200, 40},       {Clase::Denso20, 200, 12},        {Clase::Indeterminado, 400, 20},
    {Clase::Desordenado, 400, 30},  {Clase::Banda, 2000, 40},         {Clase::Tridiagonal, 10000, 50},
    {Clase::Banda, 10000, 50},      {Clase::Funciones, 400, 20},      {Clase::Tridiagonal, 30000, 60},
    {Clase::Banda, 30000, 60},
};

// Samples of one program on one row. Min and Mediana need at least one sample, so check that fallo
// is empty before calling them.
struct Tiempos {
  std::vector<double> s;
  double megabytes = 0;
  std::string fallo;
  double Min() const { return *std::min_element(s.begin(), s.end()); }
  // Sorts a copy, so s keeps the order of the runs. Samples 3, 1, 2 give 2; samples 4, 1, 3, 2
  // give (2 + 3) / 2 = 2.5.
  double Mediana() const {
    std::vector<double> v = s;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
  }
};

// Three decimals below 100 seconds, one from there on: 12.3456 becomes 12.346 and 123.456 becomes
// 123.5.
std::string Segundos(double s) {
  char t[32];
  std::snprintf(t, sizeof t, s < 100 ? "%.3f" : "%.1f", s);
  return t;
}

std::string Carga() {
  std::ifstream f("/proc/loadavg");
  std::string a, b, c;
  f >> a >> b >> c;
  return a + " " + b + " " + c;
}

// Gives an empty string when the file cannot be read or its first line is blank; Medida then
// leaves out the colon and message.
std::string PrimeraLinea(const std::string& archivo) {
  std::ifstream f(archivo);
  std::string l;
  std::getline(f, l);
  if (l.size() > 100) l = l.substr(0, 100) + "…";
  return l;
}

// Owns a temporary folder for as long as it lives, also when an exception unwinds Medir. Pass it
// by reference: the destructor of a copy would remove the folder too.
class Carpeta {
 public:
  Carpeta() {
    const char* base = std::getenv("TMPDIR");
    std::string plantilla = std::string(base && *base ? base : "/tmp") + "/tabla-XXXXXX";
    // mkdtemp replaces the X's in place, so plantilla holds the real path afterwards.
    if (!mkdtemp(plantilla.data())) throw std::runtime_error("no se puede crear la carpeta temporal");
    ruta_ = plantilla;
  }
  ~Carpeta() {
    // rmdir only removes an empty folder, so a new file name used with operator/ must be added to
    // this list. Names that were never created just make unlink fail, and that result is ignored.
    for (const char* f : {"salida", "errores", "numpy", "numpy-errores", "respuesta.json", "sistema.txt"})
      unlink((ruta_ + "/" + f).c_str());
    rmdir(ruta_.c_str());
  }
  std::string operator/(const char* f) const { return ruta_ + "/" + f; }

 private:
  std::string ruta_;
};

// Returns the first interpreter that can import numpy, or an empty string, which leaves the numpy
// column blank. A path given by the user is the only candidate; there is no fallback to the usual
// ones.
std::string Python(Lanzador& l, const Ajustes& a) {
  if (!a.numpy) return {};
  std::vector<std::string> candidatos;
  if (!a.python.empty()) candidatos.push_back(a.python);
  else candidatos = {"python3", "/usr/bin/python3"};
  for (const std::string& p : candidatos)
    if (l.Ejecutar({p, "-c", "import numpy"}, "/dev/null", "/dev/null", 60).Bien()) return p;
  return {};
}

void Medida(Lanzador& l, const std::vector<std::string>& argv, const std::string& salida, const std::string& errores,
            double limite, Tiempos& t) {
  // After one failure the remaining repetitions are skipped, so a program that reaches the time
  // limit costs that wait once per row, not once per repetition.
  if (!t.fallo.empty()) return;
  const Ejecucion e = l.Ejecutar(argv, salida, errores, limite);
  if (!e.Bien()) {
    // Read at once, because the next run writes to the same error file.
    const std::string mensaje = PrimeraLinea(errores);
    t.fallo = e.Describir() + (mensaje.empty() ? "" : ": " + mensaje);
    return;
  }
  t.s.push_back(e.segundos);
  t.megabytes = std::max(t.megabytes, e.megabytes);
}

// Runs one row and prints it; true when its answer was checked right.
bool Fila_(Lanzador& l, const Ajustes& a, const std::string& python, const Pedido& p, const Carpeta& tmp) {
  const Sistema s = Generar(p.clase, p.n);
  const std::string nombre = std::string(Nombre(p.clase)) + " " + std::to_string(p.n);
  std::string documento = tmp / "sistema.txt";
  // A file written here lies outside the temporary folder and so survives the run, for example as
  // denso-400.txt.
  if (!a.documentos.empty()) documento = a.documentos + "/" + Nombre(p.clase) + "-" + std::to_string(p.n) + ".txt";
  {
    std::ofstream f(documento, std::ios::binary);
    f << s.texto;
    // Flushing before the check brings out write errors such as a full disk; the closing brace
    // then closes the file before a solver opens it.
    if (!f.flush()) throw std::runtime_error("no se puede escribir " + documento);
  }
  const std::vector<std::string> orvanta{a.resolutor, "--separador-decimal", ".", documento};
  std::vector<std::string> numpy{python, a.script, documento};
  // Position 2 puts the option after the interpreter and the script, and before the document.
  if (s.rango < s.n) numpy.insert(numpy.begin() + 2, "--rango");
  Tiempos to, tn;
  // Taking turns within each repetition spreads a change in machine load over both programs.
  for (int r = 0; r < a.repeticiones; ++r) {
    Medida(l, orvanta, tmp / "salida", tmp / "errores", a.limite, to);
    if (!python.empty()) Medida(l, numpy, tmp / "numpy", tmp / "numpy-errores", a.limite, tn);
  }
  // This verdict stands when a timed run failed; otherwise it is replaced below.
  Veredicto v{false, "sin respuesta: " + to.fallo};
  if (to.fallo.empty()) {
    v.detalle.clear();
    if (s.clase != Clase::Funciones) v.detalle = ConfirmarRango(s);
    // Text from ConfirmarRango skips the exact run and leaves v.bien false, so the row is reported
    // as incorrect with that text.
    if (v.detalle.empty()) {
      std::vector<std::string> exacta{a.resolutor, "--separador-decimal", ".", "--formato", "json"};
      if (s.rango < s.n) exacta.push_back("--fracciones");
      exacta.push_back(documento);
      const Ejecucion e = l.Ejecutar(exacta, tmp / "respuesta.json", tmp / "errores", a.limite);
      // Exit status 1 comes with the solver's message in the JSON.
      if (e.errorLanzar != 0 || e.agotado || !WIFEXITED(e.estado)) {
        v = {false, "la ejecución exacta: " + e.Describir()};
      } else {
        v = Comprobar(s, tmp / "respuesta.json");
        // An answer that checks right still fails the row if the process ended badly; when the
        // check itself failed, its own detail is kept.
        if (v.bien && !e.Bien()) v = {false, "la ejecución exacta acabó con " + e.Describir()};
      }
    }
  }
  unlink((tmp / "respuesta.json").c_str());
  std::ostringstream o;
  o << "| " << nombre << " | ";
  if (to.fallo.empty()) o << Segundos(to.Min()) << " / " << Segundos(to.Mediana()) << " | " << static_cast<long>(to.megabytes + 0.5);
  else o << "— | —";
  o << " | ";
  if (python.empty()) o << "— | —";
  else if (!tn.fallo.empty()) o << "falla (" << tn.fallo << ") | —";
  else {
    o << Segundos(tn.Min()) << " / " << Segundos(tn.Mediana()) << " | ";
    if (to.fallo.empty()) {
      char t[32];
      // Ratio of the best times, above 1 when Orvanta is faster: 3.0 s against 1.5 s prints 2.00.
      // Below 0.1 a third decimal is added, as in 0.050.
      const double cociente = tn.Min() / to.Min();
      std::snprintf(t, sizeof t, cociente < 0.1 ? "%.3f" : "%.2f", cociente);
      o << t;
    } else {
      o << "—";
    }
  }
  o << " | " << (v.bien ? v.detalle : "INCORRECTO: " + v.detalle) << " |\n";
  std::fputs(o.str().c_str(), stdout);
  std::fflush(stdout);
  if (!v.bien) std::fprintf(stderr, "tabla_exactos: %s: %s\n", nombre.c_str(), v.detalle.c_str());
  return v.bien;
}

}  // namespace

// Requests are appended as the pieces are read, so pedidos may already hold earlier ones when an
// error text is returned.
std::string LeerFilas(const std::string& lista, bool pequeno, std::vector<Pedido>& pedidos) {
  std::stringstream ss(lista);
  for (std::string pieza; std::getline(ss, pieza, ',');) {
    std::istringstream ps(pieza);
    std::string nombre;
    Clase c;
    // Blank pieces are skipped: «denso,,banda» means the same as «denso,banda».
    if (!(ps >> nombre)) continue;
    if (!ClasePorNombre(nombre, c)) return "clase de sistema desconocida: «" + nombre + "»";
    long n = 0;
    if (ps >> n) {
      if (n < 2 || n > 32767) return "tamaño fuera de 2..32767: «" + pieza + "»";
      pedidos.push_back({c, static_cast<int>(n)});
      continue;
    }
    for (const Renglon& r : kTabla)
      if (r.clase == c) pedidos.push_back({c, pequeno ? r.pequeno : r.n});
  }
  // True for an empty list too, and for one of only spaces and commas.
  if (lista.find_first_not_of(" ,") == std::string::npos)
    for (const Renglon& r : kTabla) pedidos.push_back({r.clase, pequeno ? r.pequeno : r.n});
  return {};
}

bool Medir(Lanzador& l, const Ajustes& a, const std::vector<Pedido>& pedidos) {
  const std::string python = Python(l, a);
  Carpeta tmp;
  std::printf("Resolutor: %s\n", a.resolutor.c_str());
  std::printf("numpy: %s\n", python.empty() ? "no (columna vacía)" : (python + " " + a.script).c_str());
  // The temporary string behind c_str() lives until the end of the full expression, so the pointer
  // is valid throughout the printf call.
  std::printf("Repeticiones: %d (tiempos de proceso completo, mínimo / mediana)%s\n", a.repeticiones,
              a.cpu >= 0 ? (", todo en la CPU " + std::to_string(a.cpu)).c_str() : "");
  std::printf("Carga al empezar: %s\n\n", Carga().c_str());
  std::printf("| sistema | Orvanta s (mín / mediana) | MB pico | numpy s (mín / mediana) | numpy/Orvanta | respuesta |\n");
  std::printf("|---|---|---|---|---|---|\n");
  std::fflush(stdout);
  bool bien = true;
  // Fila_ stands on the left of && so that it runs for every request; the other way round, the
  // first wrong answer would stop the rest of the table.
  for (const Pedido& p : pedidos) bien = Fila_(l, a, python, p, tmp) && bien;
  std::printf("\nCarga al acabar: %s\n", Carga().c_str());
  return bien;
}

}  // namespace tabla
