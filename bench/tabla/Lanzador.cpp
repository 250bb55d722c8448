// SPDX-License-Identifier: GPL-3.0-or-later
// The helper process that spawns and measures the solvers, and its pipe
// protocol (length-prefixed strings in, one fixed record out).
#include "Lanzador.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

// Runs commands through a helper process forked in the constructor and reports how each one ended,
// its time and its peak memory. Ejecutar writes a request to one pipe; the helper reads it in the
// same field order, spawns the command, waits for it and sends back a Registro through the other
// pipe, so requests are served strictly one at a time. The pipes also govern the helper's life: it
// ends when the request pipe closes, which the destructor does before waiting for it.
extern char** environ;

namespace tabla {

namespace {

// A pipe may accept fewer bytes than asked, so this goes on from where write stopped, and retries
// when a signal interrupts it.
bool EscribirTodo(int fd, const void* datos, std::size_t n) {
  const char* p = static_cast<const char*>(datos);
  while (n > 0) {
    const ssize_t k = write(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

// The end of the pipe, where read returns 0, counts as failure, even halfway through the data.
bool LeerTodo(int fd, void* datos, std::size_t n) {
  char* p = static_cast<char*>(datos);
  while (n > 0) {
    const ssize_t k = read(fd, p, n);
    if (k < 0 && errno == EINTR) continue;
    if (k <= 0) return false;
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

// The length goes first as 32 bits in the machine's own byte order, which suffices because both
// ends are the same program.
bool EscribirCadena(int fd, const std::string& s) {
  const auto n = static_cast<std::uint32_t>(s.size());
  return EscribirTodo(fd, &n, sizeof n) && EscribirTodo(fd, s.data(), s.size());
}

bool LeerCadena(int fd, std::string& s) {
  std::uint32_t n = 0;
  if (!LeerTodo(fd, &n, sizeof n)) return false;
  s.resize(n);
  return LeerTodo(fd, s.data(), n);
}

// Travels through the pipe as raw bytes, so it must hold only plain values, never pointers or
// strings.
struct Registro {
  int errorLanzar, agotado, estado;
  double segundos, megabytes;
};

// Waits for the child, killing it at the limit (a pidfd tells when it ends).
bool Esperar(pid_t pid, double limite, int& estado, rusage& uso) {
  bool agotado = false;
  // The pidfd becomes readable when the child ends, so poll can wait for that and for the time
  // limit together.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd >= 0) {
    pollfd p{pidfd, POLLIN, 0};
    int r;
    // poll takes milliseconds: a limit of 2.5 s is passed as 2500. A result of 0 means that the
    // time ran out.
    do r = poll(&p, 1, static_cast<int>(limite * 1000)); while (r < 0 && errno == EINTR);
    if (r == 0) {
      kill(pid, SIGKILL);
      agotado = true;
    }
    close(pidfd);
  }
  // The child is reaped even after being killed; this also fills in its status and resource usage.
  while (wait4(pid, &estado, 0, &uso) < 0 && errno == EINTR) {
  }
  return agotado;
}

Registro Lanzar(const std::vector<std::string>& args, const std::string& salida, const std::string& errores,
                double limite) {
  std::vector<char*> argv;
  // The pointers refer to the strings in «args», which outlive the spawn; the cast only satisfies
  // the signature of posix_spawnp.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  // The solver reads an empty input, and its output and errors go to files truncated on each run.
  posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Registro r{};
  pid_t pid = -1;
  // The clock starts before the spawn, so the time includes starting the process.
  const auto t0 = std::chrono::steady_clock::now();
  r.errorLanzar = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (r.errorLanzar != 0) return r;
  rusage uso{};
  r.agotado = Esperar(pid, limite, r.estado, uso) ? 1 : 0;
  r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.megabytes = static_cast<double>(uso.ru_maxrss) / 1024.0;  // KiB on Linux
  return r;
}

[[noreturn]] void Servir(int peticion, int respuesta) {
  for (;;) {
    std::uint32_t n = 0;
    // Failing to read the count is the normal end, when the other side closes the pipe; a request
    // cut short later exits with 1. _exit avoids running the exit handlers copied from the parent.
    if (!LeerTodo(peticion, &n, sizeof n)) _exit(0);
    std::vector<std::string> args(n);
    std::string salida, errores;
    double limite = 0;
    for (std::string& a : args)
      if (!LeerCadena(peticion, a)) _exit(1);
    if (!LeerCadena(peticion, salida) || !LeerCadena(peticion, errores) || !LeerTodo(peticion, &limite, sizeof limite))
      _exit(1);
    const Registro r = Lanzar(args, salida, errores, limite);
    if (!EscribirTodo(respuesta, &r, sizeof r)) _exit(1);
  }
}

}  // namespace

bool Ejecucion::Bien() const {
  return errorLanzar == 0 && !agotado && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

std::string Ejecucion::Describir() const {
  if (errorLanzar != 0) return std::string("no se pudo ejecutar: ") + std::strerror(errorLanzar);
  // Tested before the signal, because a command killed at the limit also ends by SIGKILL.
  if (agotado) return "tiempo agotado";
  if (WIFSIGNALED(estado)) return "terminado por la señal " + std::to_string(WTERMSIG(estado));
  return "estado " + std::to_string(WEXITSTATUS(estado));
}

Lanzador::Lanzador(int cpu) {
  // The affinity is set before the fork so that the helper and the commands it spawns inherit it;
  // the calling process stays pinned as well. A negative cpu changes nothing.
  if (cpu >= 0) {
    cpu_set_t uno;
    CPU_ZERO(&uno);
    CPU_SET(cpu, &uno);
    if (sched_setaffinity(0, sizeof uno, &uno) != 0)
      throw std::runtime_error("no se puede fijar la CPU " + std::to_string(cpu) + ": " + std::strerror(errno));
  }
  int ida[2], vuelta[2];
  // O_CLOEXEC keeps the pipe ends out of the spawned commands.
  if (pipe2(ida, O_CLOEXEC) != 0 || pipe2(vuelta, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  // Flushes the stdio buffers before fork duplicates them in the helper.
  std::fflush(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork");
  if (pid_ == 0) {
    // If the helper kept its copy of the writing end, it would never see the end of the request
    // pipe, and the destructor would wait forever.
    close(ida[1]);
    close(vuelta[0]);
    Servir(ida[0], vuelta[1]);
  }
  // With the helper's ends closed here, its death makes the read in Ejecutar fail and not block.
  close(ida[0]);
  close(vuelta[1]);
  peticion_ = ida[1];
  respuesta_ = vuelta[0];
}

Lanzador::~Lanzador() {
  close(peticion_);
  close(respuesta_);
  int estado = 0;
  while (waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
  }
}

Ejecucion Lanzador::Ejecutar(const std::vector<std::string>& argv, const std::string& salida,
                             const std::string& errores, double limiteSegundos) {
  const auto n = static_cast<std::uint32_t>(argv.size());
  bool bien = EscribirTodo(peticion_, &n, sizeof n);
  // After the first failed write the rest are skipped, and the error is thrown once below.
  for (const std::string& a : argv) bien = bien && EscribirCadena(peticion_, a);
  bien = bien && EscribirCadena(peticion_, salida) && EscribirCadena(peticion_, errores) &&
         EscribirTodo(peticion_, &limiteSegundos, sizeof limiteSegundos);
  Registro r{};
  if (!bien || !LeerTodo(respuesta_, &r, sizeof r)) throw std::runtime_error("el proceso auxiliar no responde");
  Ejecucion e;
  e.errorLanzar = r.errorLanzar;
  e.agotado = r.agotado != 0;
  e.estado = r.estado;
  e.segundos = r.segundos;
  e.megabytes = r.megabytes;
  return e;
}

}  // namespace tabla
