// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program as a user would from a terminal: arguments, standard input,
// environment changes; answers its exit status and both outputs.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvanta::prueba {

struct Salida {
  int estado = -1;  // exit status, -1 when killed by a signal
  std::string salida, error;
};

// The folder of the programs of this build.
inline std::filesystem::path CarpetaProgramas() {
  const char* bin = std::getenv("ORVANTA_BIN");
  return bin != nullptr ? std::filesystem::path(bin)
                        : std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// `entorno` sets a variable to a value, or removes it when the value is
// std::nullopt. Outputs go through files, so neither can block the other.
inline Salida EjecutarPrograma(const std::string& programa, const std::vector<std::string>& args,
                               const std::string& entrada = "",
                               const std::map<std::string, std::optional<std::string>>& entorno = {}) {
  namespace fs = std::filesystem;
  char plantilla[] = "/tmp/orvanta-proceso-XXXXXX";
  const fs::path carpeta = mkdtemp(plantilla);
  const fs::path in = carpeta / "in", out = carpeta / "out", err = carpeta / "err";
  std::ofstream(in, std::ios::binary) << entrada;
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(in.c_str(), "rb", stdin) || !std::freopen(out.c_str(), "wb", stdout) ||
        !std::freopen(err.c_str(), "wb", stderr)) {
      _exit(126);
    }
    for (const auto& [nombre, valor] : entorno) {
      if (valor) {
        setenv(nombre.c_str(), valor->c_str(), 1);
      } else {
        unsetenv(nombre.c_str());
      }
    }
    alarm(120);  // a program that hangs is killed (the alarm survives exec)
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(programa.c_str(), argv.data());
    _exit(127);
  }
  int estado = 0;
  waitpid(pid, &estado, 0);
  auto leer = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  Salida s{WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, leer(out), leer(err)};
  fs::remove_all(carpeta);
  return s;
}

// orvanta-resolver of this build, in the locale LC_ALL=`locale`.
inline Salida Resolutor(const std::vector<std::string>& args, const std::string& entrada = "",
                        const std::string& locale = "C.UTF-8") {
  return EjecutarPrograma((CarpetaProgramas() / "orvanta-resolver").string(), args, entrada,
                          {{"LC_ALL", locale}});
}

}  // namespace orvanta::prueba
