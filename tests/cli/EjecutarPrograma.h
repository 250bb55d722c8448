// SPDX-License-Identifier: GPL-3.0-or-later
// Running orvanta-resolver from a test: a child process with the given
// arguments, standard input and locale, its output and status collected;
// and a fresh folder per test for the files it reads and writes.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orvanta::prueba {

namespace fs = std::filesystem;

struct Resultado {
  int estado = -1;
  std::string salida, error;
};

inline std::string Programa() {
  // The build puts the program next to this test, wherever the build
  // folder lies and whatever the working folder is.
  return (fs::read_symlink("/proc/self/exe").parent_path() / "orvanta-resolver").string();
}

// The user a test runs the program as when it must not have root's
// privileges.
inline constexpr uid_t kNadie = 65534;

// True when the user kNadie can reach every path (search permission on
// every folder above it, and the access `modo` on the path itself).
inline bool AlcanzablePorNadie(const std::vector<std::string>& rutas, int modo = X_OK) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNadie) != 0 || setuid(kNadie) != 0) _exit(2);
    for (const std::string& r : rutas)
      if (access(r.c_str(), modo) != 0) _exit(1);
    _exit(0);
  }
  int estado = 0;
  waitpid(pid, &estado, 0);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// A copy of the program that kNadie can run: the build folder may lie where
// only its owner can enter (a clone under /root, a private temporary
// folder). "" when no such place exists.
inline std::string ProgramaParaNadie() {
  struct Copia {
    std::filesystem::path carpeta;
    std::string programa;
    Copia() {
      namespace fs = std::filesystem;
      for (const fs::path& base : {fs::path("/tmp"), fs::temp_directory_path(), fs::path("/var/tmp")}) {
        std::string plantilla = (base / "orvanta-bin-XXXXXX").string();
        if (mkdtemp(plantilla.data()) == nullptr) continue;
        std::error_code ec;
        const fs::path destino = fs::path(plantilla) / "orvanta-resolver";
        fs::copy_file(Programa(), destino, ec);
        chmod(plantilla.c_str(), 0755);
        chmod(destino.c_str(), 0755);
        if (!ec && AlcanzablePorNadie({destino.string()})) {
          carpeta = plantilla;
          programa = destino.string();
          return;
        }
        fs::remove_all(plantilla, ec);
      }
    }
    ~Copia() {
      std::error_code ec;
      if (!carpeta.empty()) std::filesystem::remove_all(carpeta, ec);
    }
  };
  static const Copia copia;
  return copia.programa;
}

// Runs the program with the arguments, the given standard input and the
// locale LC_ALL = `locale`.
// A positive `limiteArchivo` caps the size of the files it may write.
inline Resultado Ejecutar(const std::vector<std::string>& args, const std::string& entrada = "",
                   const std::string& locale = "C.UTF-8", long limiteArchivo = 0,
                   bool sinPrivilegios = false) {
  int in[2], out[2], err[2];
  EXPECT_EQ(pipe(in), 0);
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  const bool comoNadie = sinPrivilegios && geteuid() == 0;
  const std::string programa = comoNadie ? ProgramaParaNadie() : Programa();
  // The child may end before it has read all its input: a write to its
  // closed pipe must fail, not kill the test.
  signal(SIGPIPE, SIG_IGN);
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    setenv("LC_ALL", locale.c_str(), 1);
    if (comoNadie) {
      // Run as "nobody", for whom permissions are not waived.
      if (setgroups(0, nullptr) != 0 || setgid(kNadie) != 0 || setuid(kNadie) != 0) _exit(126);
    }
    if (limiteArchivo > 0) {
      const rlimit limite{static_cast<rlim_t>(limiteArchivo), static_cast<rlim_t>(limiteArchivo)};
      setrlimit(RLIMIT_FSIZE, &limite);
      signal(SIGXFSZ, SIG_IGN);  // a write past the cap then fails with EFBIG
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(programa.c_str(), argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  std::size_t escrito = 0;
  Resultado r;
  bool abiertaEntrada = true;
  if (entrada.empty()) {
    close(in[1]);
    abiertaEntrada = false;
  }
  bool abiertas[2] = {true, true};
  while (abiertas[0] || abiertas[1]) {
    std::vector<pollfd> fds;
    if (abiertas[0]) fds.push_back({out[0], POLLIN, 0});
    if (abiertas[1]) fds.push_back({err[0], POLLIN, 0});
    if (abiertaEntrada) fds.push_back({in[1], POLLOUT, 0});
    poll(fds.data(), fds.size(), 10000);
    for (const pollfd& p : fds) {
      if (p.revents == 0) continue;
      if (p.fd == in[1]) {
        const ssize_t n = write(in[1], entrada.data() + escrito, entrada.size() - escrito);
        if (n > 0) escrito += static_cast<std::size_t>(n);
        if (n < 0 || escrito == entrada.size()) {
          close(in[1]);
          abiertaEntrada = false;
        }
        continue;
      }
      char buf[4096];
      const ssize_t n = read(p.fd, buf, sizeof buf);
      const int k = p.fd == out[0] ? 0 : 1;
      if (n <= 0) {
        close(p.fd);
        abiertas[k] = false;
      } else {
        (k == 0 ? r.salida : r.error).append(buf, static_cast<std::size_t>(n));
      }
    }
  }
  if (abiertaEntrada) close(in[1]);
  int estado = 0;
  waitpid(pid, &estado, 0);
  r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  return r;
}

class Carpeta : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "orvanta-cli-XXXXXX").string();
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    dir_ = plantilla;
  }
  // Moves the test's folder to where the user kNadie can reach it; false
  // when there is no such place.
  bool CarpetaParaNadie() {
    for (const fs::path& base : {fs::path("/tmp"), fs::path("/var/tmp")}) {
      std::string plantilla = (base / "orvanta-cli-XXXXXX").string();
      if (mkdtemp(plantilla.data()) == nullptr) continue;
      chmod(plantilla.c_str(), 0755);
      if (AlcanzablePorNadie({plantilla})) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        dir_ = plantilla;
        return true;
      }
      std::error_code ec;
      fs::remove_all(plantilla, ec);
    }
    return false;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string Crear(const std::string& nombre, const std::string& bytes) {
    const std::string ruta = (dir_ / nombre).string();
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta;
  }
  static std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::vector<std::string> Contenido() const {
    std::vector<std::string> nombres;
    for (const auto& e : fs::directory_iterator(dir_)) nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }
  fs::path dir_;
};

}  // namespace orvanta::prueba
