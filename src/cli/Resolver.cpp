// orvanta-resolver: reads a document, solves it as the window's solve
// command does, prints the result block and, on request, appends it to the
// document.
#include "cli/Resolver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cli/Documento.h"
#include "cli/Opciones.h"
#include "cli/Senales.h"
#include "cli/Terminal.h"
#include "platform/Cancel.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "render/BloqueResultado.h"
#include "solver/Resolver.h"

#ifndef ORVANTA_VERSION
#define ORVANTA_VERSION "1.0.0"
#endif

namespace orvanta::cli {

namespace {

void MostrarAvisoTerminal(const std::string& texto, IconoAviso, const std::string&) {
  EscribirError(ParaTerminal1252(texto) + "\n");
}

// The block as lines for the terminal: from the "// Sistema" line on, "\n"
// line ends and a final one.
std::string LineasDelBloque(const std::string& bloque) {
  std::string lineas;
  std::size_t inicio = bloque.find("// Sistema ");
  if (inicio == std::string::npos) inicio = 0;
  for (std::size_t i = inicio; i < bloque.size(); ++i) {
    if (bloque[i] == '\r' && i + 1 < bloque.size() && bloque[i + 1] == '\n') continue;
    lineas += bloque[i];
  }
  return lineas + "\n";
}

// Standard input, output and error closed by the caller would be reused by
// the next open(): the document could then be written where the result
// block goes. They are held on /dev/null instead, read-only, so a closed
// standard output still fails every write.
void AsegurarDescriptores() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int nuevo = ::open("/dev/null", O_RDONLY);
    if (nuevo >= 0 && nuevo != fd) {
      ::dup2(nuevo, fd);
      ::close(nuevo);
    }
  }
}

int Interrumpida() {
  EscribirError(ParaTerminal1252(PlatformDescription(ERR_INTERRUPCION)) + "\n");
  return EstadoInterrupcion();
}

}  // namespace

int Ejecutar(const std::vector<std::string>& argumentos) {
  AsegurarDescriptores();
  InstalarSenales();
  InstalarManejadorAvisos(MostrarAvisoTerminal);
  Opciones o;
  try {
    o = LeerOpciones(argumentos);
  } catch (const ErrorUso& e) {
    EscribirError(ParaTerminal(e.mensaje) + "\n");
    return 2;
  }
  if (o.ayuda) return EscribirSalida(ParaTerminal(TextoAyuda())) ? 0 : 1;
  if (o.version) return EscribirSalida("orvanta-resolver " ORVANTA_VERSION "\n") ? 0 : 1;

  try {
    Huella huella;
    const std::string bytes = LeerBytes(o.archivo, &huella);
    const Codificacion codificacion = Detectar(bytes, o.codificacion);
    const std::string texto = Decodificar(bytes, codificacion);

    orvanta::Opciones opciones;
    opciones.separador = o.separador;
    opciones.cifrasRedondeo = o.cifras;
    opciones.fracciones = o.fracciones;
    std::string bloque;
    {
      // A signal makes the solve, or the writing of its block, end with the
      // cancellation error.
      CancelScope cancelable(BanderaInterrupcion());
      bloque = BloqueResultado(Resolver(texto, opciones));
    }
    if (Interrumpido()) return Interrumpida();

    // The block is shown only once the document holds it: a caller that
    // sees a failure never has it appended already, except in the one
    // case that has its own status (3).
    // The block takes the document's own line ends, and a final one when
    // the document had one.
    if (o.escribir) {
      ReemplazarArchivo(o.archivo, bytes, huella, AnadirBloque(bytes, Codificar(bloque, codificacion)));
    }
    if (!EscribirSalida(ParaTerminal1252(LineasDelBloque(bloque)))) {
      if (o.escribir) {
        EscribirError(ParaTerminal("orvanta-resolver: el bloque de resultados se ha añadido a «") +
                      o.archivo +
                      ParaTerminal("», pero no se puede escribir en la salida estándar\n"));
        return 3;
      }
      EscribirError(ParaTerminal("orvanta-resolver: no se puede escribir en la salida estándar\n"));
      return 1;
    }
    return 0;
  } catch (const Error& e) {
    if (e.Number() == ERR_INTERRUPCION && Interrumpido()) return Interrumpida();
    EscribirError(ParaTerminal1252(e.Description()) + "\n");
  } catch (const Interrupcion&) {
    return Interrumpida();
  } catch (const ErrorArchivo& e) {
    EscribirError(ParaTerminal(e.Antes()) + e.Ruta() + ParaTerminal(e.Despues()) + "\n");
  } catch (const std::bad_alloc&) {
    EscribirError(ParaTerminal("orvanta-resolver: memoria insuficiente\n"));
  } catch (const std::exception& e) {
    EscribirError(ParaTerminal("orvanta-resolver: error interno: ") + e.what() + "\n");
  }
  return 1;
}

}  // namespace orvanta::cli
