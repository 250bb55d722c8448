// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver under hostile conditions: documents at the 16-bit
// limits, input without bound, named pipes and devices, a document edited
// by another program during the solve, signals, a standard output that
// fails after the write, hard links, owners and attributes, a full disk and
// kills at random moments of a rewrite.
#include <sys/mount.h>
#include <sys/xattr.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "cli/EjecutarPrograma.h"
#include "platform/Text1252.h"
#include "solver/DocumentosLimite.h"

namespace {

using namespace orvanta::prueba;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t kMaximo = 64u * 1024u * 1024u;

// Starts the program with the given descriptors as its standard input,
// output and error (-1: closed) without waiting for it.
pid_t Lanzar(const std::vector<std::string>& args, int entrada, int salida, int error) {
  const std::string programa = Programa();
  const pid_t pid = fork();
  if (pid == 0) {
    // Signals ignored by whoever started the tests (nohup, a background
    // job) would stay ignored in the program.
    for (int s : {SIGINT, SIGTERM, SIGHUP}) signal(s, SIG_DFL);
    const int fds[3] = {entrada, salida, error};
    // Move the descriptors out of the way first, then put them in place.
    int altos[3];
    for (int i = 0; i < 3; ++i) altos[i] = fds[i] >= 0 ? fcntl(fds[i], F_DUPFD, 10) : -1;
    for (int i = 0; i < 3; ++i) {
      if (altos[i] >= 0) {
        dup2(altos[i], i);
        close(altos[i]);
      } else {
        close(i);
      }
    }
    setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> argv{const_cast<char*>(programa.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(programa.c_str(), argv.data());
    _exit(127);
  }
  return pid;
}

// Waits for the child; its exit status, 128 + the signal that ended it, or
// -1 when it has not ended within the time given (it is then killed).
int Esperar(pid_t pid, std::chrono::milliseconds limite = 60s) {
  const auto fin = std::chrono::steady_clock::now() + limite;
  int estado = 0;
  while (waitpid(pid, &estado, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > fin) {
      kill(pid, SIGKILL);
      waitpid(pid, &estado, 0);
      return -1;
    }
    std::this_thread::sleep_for(2ms);
  }
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

// Bytes the child has read so far (from /proc): it has read its document
// once the count passes the document's size.
long long BytesLeidos(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string clave;
  long long valor = 0;
  while (io >> clave >> valor)
    if (clave == "rchar:") return valor;
  return -1;
}

// A document whose solve takes a while (a single equation in `n` unknowns,
// kept on the calculator's road by its «0*Pi»: its solution texts are built
// term by term there), padded with comment lines to
// about `relleno` bytes so that its reading is seen in /proc.
std::string DocumentoLento(int n, std::size_t relleno = 512 * 1024) {
  std::string t;
  while (t.size() < relleno) t += "// " + std::string(200, 'c') + "\r\n";
  for (int i = 1; i <= n; ++i) t += (i > 1 ? "+x" : "x") + std::to_string(i);
  return t + "=1+0*Pi";
}

// Waits until the child has read `bytes` bytes; false if it ended first.
bool EsperarLectura(pid_t pid, std::size_t bytes) {
  for (int i = 0; i < 20000; ++i) {
    const long long leidos = BytesLeidos(pid);
    if (leidos < 0) return false;
    if (static_cast<std::size_t>(leidos) >= bytes) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// Names in the folder that look like the program's temporary files.
std::vector<std::string> Temporales(const fs::path& dir) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    if (n.rfind(".orvanta-", 0) == 0) r.push_back(n);
  }
  return r;
}

// ------------------------------------------------------------ limits

TEST(CliLimites, DocumentosEnLosBordesDe16Bits) {
  using orvanta::limites::Eje;
  struct Caso {
    Eje eje;
    int n;
  };
  const Caso casos[] = {{Eje::Ecuaciones, 32766}, {Eje::Ecuaciones, 32767}, {Eje::Ecuaciones, 32768},
                        {Eje::Ecuaciones, 32769}, {Eje::Incognitas, 32767}, {Eje::Incognitas, 32768},
                        {Eje::Linea, 32766},      {Eje::Linea, 32767},      {Eje::Tokens, 32766},
                        {Eje::Tokens, 32767},     {Eje::Ecuacion, 32763},   {Eje::Ecuacion, 32764}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.eje)) + " " + std::to_string(c.n));
    const auto e = orvanta::limites::Respuesta(c.eje, c.n);
    const Resultado r = Ejecutar({"--separador-decimal", "."}, orvanta::limites::Documento(c.eje, c.n));
    if (e.excede) {
      EXPECT_EQ(r.estado, 1);
      EXPECT_EQ(r.salida, "");
      // The program and the document (and a line, for an equation's
      // error), then the engine's message.
      const std::string mensaje = orvanta::ToUtf8(e.mensaje) + "\n";
      EXPECT_EQ(r.error.rfind("orvanta-resolver: (entrada estándar)", 0), 0u) << r.error;
      EXPECT_TRUE(r.error.size() > mensaje.size() &&
                  r.error.compare(r.error.size() - mensaje.size(), mensaje.size(), mensaje) == 0)
          << r.error;
    } else {
      EXPECT_EQ(r.estado, 0) << r.error;
      EXPECT_EQ(r.salida.rfind(e.tipo == 0 ? "// Sistema incompatible\n" : "// Sistema compatible", 0), 0u)
          << r.salida.substr(0, 200);
      if (!e.primera.empty()) {
        EXPECT_NE(r.salida.find("// x = " + e.primera + "\n"), std::string::npos);
      }
    }
  }
}

// Each limit in its own words on the standard error, under both decimal
// separators (the documents hold decimals written with the one in force).
TEST(CliLimites, CadaLimiteConSuMensaje) {
  const auto repetir = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  // `d` stands for the decimal separator.
  struct Caso {
    std::string documento;
    const char* error;
  };
  std::string incognitas;
  for (int i = 1; i <= 32768; ++i)
    incognitas += "x" + std::to_string(i) + (i % 1000 && i < 32768 ? "+" : "=0d5\r\n");
  const Caso casos[] = {
      {"x = 0d5\r\ny = 1\r\nx + y = 1d5" + std::string(40000 - 11, ' '),
       ":3:32767: La línea 3 tiene 40 000 caracteres; el máximo es 32 766\n"},
      {"x = 2d5\r\n// " + repetir("c", 32764), ":2:32767: La línea 2 tiene 32 767 caracteres; el máximo es 32 766\n"},
      {repetir("x = 1d5\r\n", 32769), ":32769: El sistema tiene 32 769 ecuaciones; el máximo es 32 768\n"},
      {"x = 0d5 + " + repetir("1 + _\r\n", 16380) + "1",
       ":1: La ecuación n.º 1 tiene 32 767 caracteres sin contar espacios ni comentarios; el máximo es 32 763\n"},
      {incognitas, ":33: El sistema tiene 32 768 incógnitas; el máximo es 32 767\n"},
  };
  for (const char sep : {'.', ','}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(1, sep) + " " + c.error);
      std::string documento = c.documento;
      for (char& ch : documento)
        if (ch == 'd') ch = sep;
      const Resultado r = Ejecutar({"--separador-decimal", std::string(1, sep)}, documento);
      EXPECT_EQ(r.estado, 1);
      EXPECT_EQ(r.salida, "");
      // After the program and the document, the place the limit is
      // crossed at.
      EXPECT_EQ(r.error, std::string("orvanta-resolver: (entrada estándar)") + c.error);
    }
  }
}

// ---------------------------------------------------------- bounded input

// A document of comment lines of exactly `n` bytes ending with «x=1».
std::string DocumentoDeTamano(std::size_t n) {
  const std::string final = "x=1";
  std::string linea = "//" + std::string(1000, 'c') + "\r\n";
  std::string t;
  t.reserve(n);
  while (t.size() + linea.size() + final.size() <= n) t += linea;
  t += "//" + std::string(n - t.size() - final.size() - 4, 'c') + "\r\n";
  return t + final;
}

TEST_F(Carpeta, LaEntradaTieneUnMaximoDe64MB) {
  const std::string justo = DocumentoDeTamano(kMaximo);
  ASSERT_EQ(justo.size(), kMaximo);
  const std::string archivo = Crear("justo.txt", justo);
  const Resultado dentro = Ejecutar({archivo});
  EXPECT_EQ(dentro.estado, 0) << dentro.error;
  EXPECT_EQ(dentro.salida, "// Sistema compatible determinado. Soluciones:\n\n// x = 1\n");

  const std::string grande = Crear("grande.txt", justo + " ");
  const Resultado fuera = Ejecutar({"--escribir", grande});
  EXPECT_EQ(fuera.estado, 1);
  EXPECT_EQ(fuera.salida, "");
  EXPECT_EQ(fuera.error, "orvanta-resolver: No se puede leer «" + grande + "»: el documento supera el máximo de 64 MB\n");
  EXPECT_EQ(fs::file_size(grande), kMaximo + 1);

  const Resultado entrada = Ejecutar({}, justo + " ");
  EXPECT_EQ(entrada.estado, 1);
  EXPECT_EQ(entrada.error, "orvanta-resolver: No se puede leer la entrada estándar: el documento supera el máximo de 64 MB\n");
  const Resultado entradaJusta = Ejecutar({"-"}, justo);
  EXPECT_EQ(entradaJusta.estado, 0) << entradaJusta.error;
}

// A device named as ARCHIVO is refused without a byte read; on standard
// input an endless device is cut at the maximum.
TEST_F(Carpeta, DispositivosYTuberias) {
  for (const char* dispositivo : {"/dev/zero", "/dev/urandom", "/dev/null", "/dev/tty"}) {
    if (!fs::exists(dispositivo)) continue;
    SCOPED_TRACE(dispositivo);
    const Resultado r = Ejecutar({dispositivo});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.error, std::string("orvanta-resolver: No se puede leer «") + dispositivo + "»: no es un archivo normal\n");
  }
  const int cero = open("/dev/zero", O_RDONLY);
  ASSERT_GE(cero, 0);
  const int err = open((dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = Lanzar({}, cero, -1, err);
  close(cero);
  close(err);
  EXPECT_EQ(Esperar(pid), 1);
  EXPECT_EQ(Leer((dir_ / "err").string()),
            "orvanta-resolver: No se puede leer la entrada estándar: el documento supera el máximo de 64 MB\n");

  // A named pipe with no writer does not block, read or written; the same
  // pipe as standard input ("-") is read.
  const std::string tubo = (dir_ / "tubo").string();
  ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
  for (const std::vector<std::string>& args : {std::vector<std::string>{tubo}, {"--escribir", tubo}}) {
    const pid_t p = Lanzar(args, -1, -1, -1);
    EXPECT_EQ(Esperar(p, 20s), 1);
  }
  std::thread escritor([&tubo] { std::ofstream(tubo, std::ios::binary) << "x+y=3\r\nx-y=1"; });
  const int lectura = open(tubo.c_str(), O_RDONLY);
  // The writer closes its end before the child starts, which would
  // otherwise inherit it and never see the end of its input.
  escritor.join();
  const int out = open((dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  EXPECT_EQ(Esperar(Lanzar({"-"}, lectura, out, -1), 20s), 0);
  close(lectura);
  close(out);
  EXPECT_EQ(Leer((dir_ / "out").string()), "// Sistema compatible determinado. Soluciones:\n\n// x = 2\n// y = 1\n");
}

// ---------------------------------------------------- concurrent edits

TEST_F(Carpeta, UnCambioDuranteLaResolucionNoSePierde) {
  const std::string texto = DocumentoLento(300);
  const std::string doc = Crear("doc.txt", texto);
  const int err = open((dir_ / "..err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = Lanzar({"--escribir", doc}, -1, -1, err);
  close(err);
  ASSERT_TRUE(EsperarLectura(pid, texto.size()));
  // The program is held still while the other one writes, so that the
  // change surely falls within the solve, however loaded the machine.
  kill(pid, SIGSTOP);
  {
    std::ofstream otro(doc, std::ios::binary | std::ios::app);
    otro << "\r\n// línea añadida por otro programa";
  }
  kill(pid, SIGCONT);
  EXPECT_EQ(Esperar(pid), 1);
  EXPECT_EQ(Leer((dir_ / "..err").string()),
            "orvanta-resolver: El archivo «" + doc + "» ha cambiado mientras se resolvía; no se ha modificado\n");
  EXPECT_EQ(Leer(doc), texto + "\r\n// línea añadida por otro programa");
  EXPECT_EQ(Temporales(dir_), std::vector<std::string>{});

  // Replaced by another file (an editor that saves by renaming), even with
  // the same bytes: the new file is not overwritten with a copy of the old.
  const std::string doc2 = Crear("doc2.txt", texto);
  const pid_t pid2 = Lanzar({"--escribir", doc2}, -1, -1, -1);
  ASSERT_TRUE(EsperarLectura(pid2, texto.size()));
  kill(pid2, SIGSTOP);
  const std::string nuevo = Crear("nuevo.txt", texto);
  fs::rename(nuevo, doc2);
  kill(pid2, SIGCONT);
  EXPECT_EQ(Esperar(pid2), 1);
  EXPECT_EQ(Leer(doc2), texto);
  EXPECT_EQ(Temporales(dir_), std::vector<std::string>{});
}

// ------------------------------------------------------------ signals

TEST_F(Carpeta, UnaSenalDetieneLaResolucionSinTocarNada) {
  // The solve of this document takes tens of seconds; the signal must end
  // it at once.
  const std::string texto = DocumentoLento(2000);
  const std::string doc = Crear("doc.txt", texto);
  for (const int senal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(senal);
    const int err = open((dir_ / "..err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int out = open((dir_ / "..out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = Lanzar({"--escribir", doc}, -1, out, err);
    close(err);
    close(out);
    ASSERT_TRUE(EsperarLectura(pid, texto.size()));
    std::this_thread::sleep_for(100ms);
    const auto antes = std::chrono::steady_clock::now();
    kill(pid, senal);
    EXPECT_EQ(Esperar(pid, 20s), 128 + senal);
    EXPECT_LT(std::chrono::steady_clock::now() - antes, 10s);
    EXPECT_EQ(Leer((dir_ / "..err").string()), "Operación cancelada por el usuario\n");
    EXPECT_EQ(Leer((dir_ / "..out").string()), "");
    EXPECT_EQ(Leer(doc), texto);
    EXPECT_EQ(Temporales(dir_), std::vector<std::string>{});
  }
}

// Exact work stops soon after the signal, wherever it is: the elimination
// of a chain whose values grow to tens of thousands of digits, and the
// writing of their fraction texts (150 MB of them).
TEST_F(Carpeta, UnaSenalDetieneElTrabajoExactoEnseguida) {
  std::mt19937_64 azar(7);
  auto decimal = [&] {
    std::string d = std::to_string(1 + azar() % 9) + ".";
    for (int k = 0; k < 40; ++k) d += static_cast<char>('0' + azar() % 10);
    return d;
  };
  std::string texto;
  for (int i = 1; i < 2000; ++i)
    texto += decimal() + "*x" + std::to_string(i) + "+" + decimal() + "*x" + std::to_string(i + 1) + "=1\r\n";
  texto += "x2000=" + decimal() + "\r\n";
  const std::string doc = Crear("cadena.txt", texto);
  const int err = open((dir_ / "..err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int out = open((dir_ / "..out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = Lanzar({"--fracciones", doc}, -1, out, err);
  close(err);
  close(out);
  ASSERT_TRUE(EsperarLectura(pid, texto.size()));
  std::this_thread::sleep_for(1s);
  const auto antes = std::chrono::steady_clock::now();
  kill(pid, SIGINT);
  EXPECT_EQ(Esperar(pid, 20s), 130);
  // Measured at a few milliseconds; the bound leaves room for a loaded
  // machine and the sanitizers.
  EXPECT_LT(std::chrono::steady_clock::now() - antes, 500ms);
  EXPECT_EQ(Leer((dir_ / "..err").string()), "Operación cancelada por el usuario\n");
  EXPECT_EQ(Leer((dir_ / "..out").string()), "");
}

// Waiting for standard input (a terminal, a pipe that stays open) ends on
// the signal too.
TEST_F(Carpeta, UnaSenalDetieneLaEsperaDeLaEntrada) {
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const int err = open((dir_ / "..err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const pid_t pid = Lanzar({"-"}, tubo[0], -1, err);
  close(err);
  close(tubo[0]);
  if (write(tubo[1], "x=", 2) != 2) ADD_FAILURE() << "write";
  std::this_thread::sleep_for(200ms);
  kill(pid, SIGINT);
  EXPECT_EQ(Esperar(pid, 20s), 130);
  close(tubo[1]);
  EXPECT_EQ(Leer((dir_ / "..err").string()), "Operación cancelada por el usuario\n");
}

// Kills and signals at random moments of a rewrite: the document is always
// the whole old one or the whole new one, and after SIGINT or SIGTERM no
// temporary file is left (bench/interrupciones runs many more trials).
TEST_F(Carpeta, InterrupcionesAlAzarDejanElDocumentoEntero) {
  std::string viejo;
  while (viejo.size() < 4 * 1024 * 1024) viejo += "// " + std::string(500, 'c') + "\r\n";
  viejo += "x+y=3\r\nx-y=1";
  const std::string nuevo =
      viejo + "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 2\r\n// y = 1";
  const std::string doc = Crear("doc.txt", viejo);
  // How long an uninterrupted run takes sets the range of the moments.
  const auto t0 = std::chrono::steady_clock::now();
  const int salida = open("/dev/null", O_WRONLY);
  ASSERT_EQ(Esperar(Lanzar({"--escribir", doc}, -1, salida, -1)), 0);
  close(salida);
  const auto duracion = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - t0);
  ASSERT_EQ(Leer(doc), nuevo);
  std::mt19937 azar(15);
  int viejos = 0, nuevos = 0;
  const int nulo = open("/dev/null", O_WRONLY);
  for (int i = 0; i < 24; ++i) {
    std::ofstream(doc, std::ios::binary | std::ios::trunc) << viejo;
    const int senal = i % 3 == 0 ? SIGKILL : (i % 3 == 1 ? SIGINT : SIGTERM);
    const pid_t pid = Lanzar({"--escribir", doc}, -1, nulo, nulo);
    std::this_thread::sleep_for(std::chrono::microseconds(azar() % (duracion.count() + 1)));
    kill(pid, senal);
    const int estado = Esperar(pid);
    const std::string ahora = Leer(doc);
    ASSERT_TRUE(ahora == viejo || ahora == nuevo) << "prueba " << i << ": " << ahora.size() << " bytes";
    (ahora == viejo ? viejos : nuevos)++;
    if (senal != SIGKILL) {
      EXPECT_TRUE(estado == 0 || estado == 128 + senal) << estado;
      EXPECT_EQ(Temporales(dir_), std::vector<std::string>{}) << "prueba " << i;
    }
    for (const std::string& t : Temporales(dir_)) fs::remove(dir_ / t);
  }
  close(nulo);
  EXPECT_EQ(viejos + nuevos, 24);
}

// ---------------------------------------------- failed standard output

TEST_F(Carpeta, SiFallaLaSalidaTrasEscribirElEstadoEs3) {
  const std::string bloque =
      "\r\n\r\n// Sistema compatible determinado. Soluciones:\r\n\r\n// x = 2\r\n// y = 1";
  const std::string aviso =
      "», pero no se puede escribir en la salida estándar\n";
  struct Caso {
    const char* nombre;
    int salida;  // descriptor for standard output; -1 closed
  };
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  close(tubo[0]);  // a pipe nobody reads: EPIPE (SIGPIPE is ignored)
  const int lleno = open("/dev/full", O_WRONLY);
  const Caso casos[] = {{"/dev/full", lleno}, {"cerrada", -1}, {"tubería sin lector", tubo[1]}};
  for (const Caso& c : casos) {
    if (c.nombre == std::string("/dev/full") && lleno < 0) continue;
    SCOPED_TRACE(c.nombre);
    const std::string doc = Crear("doc.txt", "x+y=3\r\nx-y=1");
    const int err = open((dir_ / "..err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_EQ(Esperar(Lanzar({"--escribir", doc}, -1, c.salida, err)), 3);
    close(err);
    EXPECT_EQ(Leer((dir_ / "..err").string()),
              "orvanta-resolver: el bloque de resultados se ha añadido a «" + doc + aviso);
    EXPECT_EQ(Leer(doc), "x+y=3\r\nx-y=1" + bloque);  // once
    // Without --escribir nothing was written: an ordinary failure.
    EXPECT_EQ(Esperar(Lanzar({doc}, -1, c.salida, -1)), 1);
  }
  close(tubo[1]);
  if (lleno >= 0) close(lleno);
  EXPECT_NE(Ejecutar({"--help"}).salida.find("3 si con «--escribir»"), std::string::npos);
}

// ------------------------------------ links, owners and attributes

TEST_F(Carpeta, EnlacesDuenosYAtributos) {
  // A file with several names is refused: a rename would leave the other
  // names with the old content.
  const std::string doc = Crear("doc.txt", "x=1");
  const std::string otro = (dir_ / "otro-nombre.txt").string();
  fs::create_hard_link(doc, otro);
  const Resultado r = Ejecutar({"--escribir", doc});
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(r.error, "orvanta-resolver: No se puede escribir «" + doc +
                         "»: tiene varios enlaces físicos, que dejarían de compartir su contenido; "
                         "no se ha modificado\n");
  EXPECT_EQ(Leer(doc), "x=1");
  EXPECT_EQ(fs::hard_link_count(doc), 2u);
  fs::remove(otro);

  // Extended attributes travel with the new content.
  const std::string con = Crear("atributos.txt", "x=1");
  if (setxattr(con.c_str(), "user.orvanta", "valor", 5, 0) == 0) {
    ASSERT_EQ(Ejecutar({"--escribir", con}).estado, 0);
    char valor[16] = {};
    EXPECT_EQ(getxattr(con.c_str(), "user.orvanta", valor, sizeof valor), 5);
    EXPECT_EQ(std::string(valor), "valor");
  }

  if (geteuid() == 0) {
    // Root keeps another user's file theirs.
    const std::string ajeno = Crear("ajeno.txt", "x=1");
    ASSERT_EQ(chown(ajeno.c_str(), kNadie, kNadie), 0);
    chmod(ajeno.c_str(), 0640);
    ASSERT_EQ(Ejecutar({"--escribir", ajeno}).estado, 0);
    struct stat st {};
    ASSERT_EQ(stat(ajeno.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kNadie);
    EXPECT_EQ(st.st_gid, kNadie);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_NE(Leer(ajeno).find("// x = 1"), std::string::npos);
    // Another user may write root's file through its group, but the copy
    // could not stay root's: refused.
    if (CarpetaParaNadie()) {
      const std::string deRoot = Crear("de-root.txt", "x=1");
      chmod(dir_.c_str(), 0777);
      ASSERT_EQ(chown(deRoot.c_str(), 0, kNadie), 0);
      chmod(deRoot.c_str(), 0664);
      const Resultado n = Ejecutar({"--escribir", deRoot}, "", "C.UTF-8", 0, true);
      if (!ProgramaParaNadie().empty()) {
        EXPECT_EQ(n.estado, 1);
        EXPECT_EQ(n.error, "orvanta-resolver: No se puede escribir «" + deRoot +
                               "»: pertenece a otro usuario o grupo, que la copia no podría "
                               "conservar; no se ha modificado\n");
        EXPECT_EQ(Leer(deRoot), "x=1");
        EXPECT_EQ(Temporales(dir_), std::vector<std::string>{});
      }
    }
  }
}

// ------------------------------------------------------------- full disk

TEST_F(Carpeta, UnDiscoLlenoDejaElOriginal) {
  if (geteuid() != 0) GTEST_SKIP() << "montar un sistema de archivos pequeño requiere root";
  const fs::path punto = dir_ / "disco";
  fs::create_directory(punto);
  if (mount("tmpfs", punto.c_str(), "tmpfs", 0, "size=256k") != 0) {
    GTEST_SKIP() << "no se puede montar un tmpfs aquí: " << std::strerror(errno);
  }
  std::string texto;
  while (texto.size() < 150 * 1024) texto += "// " + std::string(100, 'c') + "\r\n";
  texto += "x=1";
  const std::string doc = (punto / "doc.txt").string();
  std::ofstream(doc, std::ios::binary) << texto;
  const Resultado r = Ejecutar({"--escribir", doc});
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.salida, "");
  EXPECT_EQ(r.error, "orvanta-resolver: No se puede escribir «" + doc + "»: no queda espacio en el disco\n");
  EXPECT_EQ(Leer(doc), texto);
  EXPECT_EQ(Temporales(punto), std::vector<std::string>{});
  // A read-only file system.
  ASSERT_EQ(mount(nullptr, punto.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  const Resultado ro = Ejecutar({"--escribir", doc});
  EXPECT_EQ(ro.estado, 1);
  EXPECT_EQ(ro.error, "orvanta-resolver: No se puede escribir «" + doc + "»: el sistema de archivos es de solo lectura\n");
  umount2(punto.c_str(), MNT_DETACH);
}

}  // namespace
