// SPDX-License-Identifier: GPL-3.0-or-later
// Interrupted rewrites, many times over: orvanta-resolver --escribir on a
// document of a few megabytes, ended by a signal at a random moment of its
// run. After every trial the document must be the whole old one or the
// whole new one; after SIGINT, SIGTERM and SIGHUP no temporary file may be
// left (after SIGKILL nothing can clean up, so leftovers are only counted).
//
//   interrupciones [trials per signal] [megabytes] [folder] [program]
//   interrupciones 1000 10 /tmp build/bin/orvanta-resolver
//
// Defaults: 1000 trials per signal, 10 MB, a new folder under /tmp, the
// orvanta-resolver next to this program. Exit status 0 when every trial
// kept the document whole and no catchable signal left a temporary file.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Escribir(const fs::path& p, const std::string& s) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << s;
}

pid_t Lanzar(const std::string& programa, const fs::path& doc) {
  const pid_t pid = fork();
  if (pid == 0) {
    // Signals ignored by whoever started this program (nohup, a background
    // job) would stay ignored in the solver.
    for (int s : {SIGINT, SIGTERM, SIGHUP}) signal(s, SIG_DFL);
    const int nulo = open("/dev/null", O_RDWR);
    dup2(nulo, 0);
    dup2(nulo, 1);
    dup2(nulo, 2);
    execl(programa.c_str(), programa.c_str(), "--escribir", doc.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) {
    std::perror("fork");
    std::exit(2);
  }
  return pid;
}

int Esperar(pid_t pid) {
  int estado = 0;
  waitpid(pid, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

std::vector<fs::path> Temporales(const fs::path& dir) {
  std::vector<fs::path> r;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(".orvanta-", 0) == 0) r.push_back(e.path());
  return r;
}

const char* Nombre(int senal) {
  switch (senal) {
    case SIGKILL: return "SIGKILL";
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "SIGHUP";
  }
}

struct Cuenta {
  int viejos = 0, nuevos = 0, rotos = 0, temporales = 0;
  std::map<int, int> estados;
};

}  // namespace

int main(int argc, char** argv) {
  const int pruebas = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int megas = argc > 2 ? std::atoi(argv[2]) : 10;
  fs::path dir = argc > 3 ? fs::path(argv[3]) : fs::path("/tmp");
  const std::string programa = argc > 4 ? std::string(argv[4])
                                        : (fs::read_symlink("/proc/self/exe").parent_path() / "orvanta-resolver").string();
  std::string plantilla = (dir / "orvanta-interrupciones-XXXXXX").string();
  if (mkdtemp(plantilla.data()) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  dir = plantilla;
  const fs::path doc = dir / "doc.txt";

  std::string viejo;
  while (viejo.size() < static_cast<std::size_t>(megas) * 1024 * 1024) {
    viejo += "// " + std::string(500, 'c') + "\r\n";
  }
  viejo += "x+y=3\r\nx-y=1";
  Escribir(doc, viejo);
  const auto t0 = std::chrono::steady_clock::now();
  if (Esperar(Lanzar(programa, doc)) != 0) {
    std::fprintf(stderr, "la ejecución sin interrupción ha fallado\n");
    return 2;
  }
  const auto duracion =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
  const std::string nuevo = Leer(doc);
  std::printf("documento de %zu bytes; una ejecución completa tarda %.1f ms\n", viejo.size(),
              duracion.count() / 1000.0);
  std::fflush(stdout);

  std::mt19937_64 azar(20261218);
  std::map<int, Cuenta> cuentas;
  const int senales[] = {SIGKILL, SIGINT, SIGTERM, SIGHUP};
  for (int i = 0; i < pruebas; ++i) {
    for (int senal : senales) {
      Escribir(doc, viejo);
      const pid_t pid = Lanzar(programa, doc);
      // A moment anywhere in the run, and a little past it.
      std::this_thread::sleep_for(std::chrono::microseconds(azar() % (duracion.count() * 11 / 10 + 1)));
      kill(pid, senal);
      Cuenta& c = cuentas[senal];
      c.estados[Esperar(pid)]++;
      const std::string ahora = Leer(doc);
      if (ahora == viejo) {
        c.viejos++;
      } else if (ahora == nuevo) {
        c.nuevos++;
      } else {
        c.rotos++;
      }
      const auto restos = Temporales(dir);
      c.temporales += static_cast<int>(restos.size());
      for (const fs::path& t : restos) fs::remove(t);
    }
  }

  bool bien = true;
  std::printf("%-8s %8s %8s %8s %11s  estados de salida\n", "señal", "antiguo", "nuevo", "roto", "temporales");
  for (int senal : senales) {
    const Cuenta& c = cuentas[senal];
    std::printf("%-8s %8d %8d %8d %11d ", Nombre(senal), c.viejos, c.nuevos, c.rotos, c.temporales);
    for (const auto& [estado, n] : c.estados) std::printf(" %d:%d", estado, n);
    std::printf("\n");
    if (c.rotos != 0 || (senal != SIGKILL && c.temporales != 0)) bien = false;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return bien ? 0 : 1;
}
