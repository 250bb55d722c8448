// SPDX-License-Identifier: GPL-3.0-or-later
// orvanta-resolver: reads a document, solves it as the window's solve
// command does, prints the result block and, on request, appends it to the
// document.
#include "cli/Resolver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cli/Documento.h"
#include "cli/Opciones.h"
#include "cli/Salida.h"
#include "cli/Senales.h"
#include "cli/Terminal.h"
#include "platform/Cancel.h"
#include "platform/Error.h"
#include "platform/Notice.h"
#include "platform/NumberText.h"
#include "platform/Text1252.h"
#include "render/BloqueResultado.h"
#include "solver/ErrorSintaxis.h"
#include "solver/Resolver.h"

#ifndef ORVANTA_VERSION
#define ORVANTA_VERSION "1.0.0"
#endif

namespace orvanta::cli {

namespace {

void MostrarAvisoTerminal(const std::string& texto, IconoAviso, const std::string&) {
  EscribirError(ParaTerminal1252(texto) + "\n");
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

// The kind of system as an exit status, with --estado-por-tipo.
int EstadoDelTipo(const Opciones& o, std::int32_t tipo) {
  if (!o.estadoPorTipo) return 0;
  if (tipo == Resultado::SIS_INDETERMINADO) return 4;
  if (tipo == Resultado::SIS_INCOMPATIBLE) return 5;
  return 0;
}

// How bad a status is, to answer the worst of several documents: a solved
// system, then the kinds --estado-por-tipo tells, then the failures.
int Gravedad(int estado) {
  switch (estado) {
    case 0: return 0;
    case 4: return 1;
    case 5: return 2;
    case 1: return 3;
    default: return 4;
  }
}

// The name of a document in messages and headings.
std::string NombreDe(const std::string& archivo) {
  return archivo == "-" ? ParaTerminal("(entrada estándar)") : archivo;
}

// An engine error as «orvanta-resolver: name:line:column: message»: a
// syntax error with its place (and the checker's own words without their
// "Error en línea L, columna C: "), an equation with its line, the rest with
// the name alone.
std::string MensajeDeError(const std::string& nombre, const Error& e) {
  std::string lugar = nombre;
  std::string texto = e.Description();
  if (const auto* s = dynamic_cast<const ErrorSintaxis*>(&e)) {
    lugar += ":" + std::to_string(s->Linea()) + ":" + std::to_string(s->Columna());
    const std::string prefijo = T("Error en línea ") + std::to_string(s->Linea()) + ", columna " +
                                std::to_string(s->Columna()) + ": ";
    if (texto.rfind(prefijo, 0) == 0) texto.erase(0, prefijo.size());
  } else if (const auto* q = dynamic_cast<const ErrorEcuacion*>(&e); q != nullptr && q->Linea() > 0) {
    lugar += ":" + std::to_string(q->Linea());
  }
  return ParaTerminal("orvanta-resolver: ") + lugar + ": " + ParaTerminal1252(texto) + "\n";
}

// Solves one document: its block on standard output, after `antes` (its
// heading, when there are several), and, with --escribir, appended to it.
// Answers its exit status.
int ResolverDocumento(const Opciones& o, const std::string& archivo, const std::string& antes) {
  const std::string nombre = NombreDe(archivo);
  try {
    Huella huella;
    const std::string bytes = LeerBytes(archivo, &huella);
    const Codificacion codificacion = Detectar(bytes, o.codificacion);
    const std::string texto = Decodificar(bytes, codificacion);

    orvanta::Opciones opciones;
    opciones.interpretacionGeometrica = o.geometria;
    opciones.separador = o.separador;
    opciones.cifrasRedondeo = o.cifras;
    opciones.fracciones = o.fracciones;
    Salida salida;
    for (const std::string& p : o.parametros) opciones.parametros.push_back(Decodificar(p, Codificacion::Utf8));
    std::int32_t tipo = Resultado::SIS_INCOMPATIBLE;
    {
      // A signal makes the solve, or the writing of its block, end with the
      // cancellation error.
      CancelScope cancelable(BanderaInterrupcion());
      const Resultado resultado = Resolver(texto, opciones);
      tipo = resultado.tipo;
      salida = PrepararSalida(o, texto, resultado);
    }
    if (Interrumpido()) return Interrumpida();

    // The block is shown only once the document holds it: a caller that
    // sees a failure never has it appended already, except in the one
    // case that has its own status (3).
    // The block takes the document's own line ends, and a final one when
    // the document had one.
    if (o.escribir) {
      ReemplazarArchivo(archivo, bytes, huella, AnadirBloque(bytes, Codificar(salida.documento, codificacion)));
    }
    if (!EscribirSalida(antes + salida.pantalla)) {
      if (o.escribir) {
        EscribirError(ParaTerminal("orvanta-resolver: el bloque de resultados se ha añadido a «") +
                      archivo +
                      ParaTerminal("», pero no se puede escribir en la salida estándar\n"));
        return 3;
      }
      EscribirError(ParaTerminal("orvanta-resolver: no se puede escribir en la salida estándar\n"));
      return 1;
    }
    return EstadoDelTipo(o, tipo);
  } catch (const Error& e) {
    if (e.Number() == ERR_INTERRUPCION && Interrumpido()) return Interrumpida();
    if (const std::string json = ErrorEnSalida(o, e); !json.empty()) EscribirSalida(json);
    EscribirError(MensajeDeError(nombre, e));
  } catch (const Interrupcion&) {
    return Interrumpida();
  } catch (const ErrorArchivo& e) {
    if (const std::string json = ErrorEnSalida(o, e); !json.empty()) EscribirSalida(json);
    // A message that names the document already needs no name before it.
    const bool nombrado = !e.Ruta().empty() ||
                          (archivo == "-" && e.Antes().find("entrada estándar") != std::string::npos);
    EscribirError(ParaTerminal("orvanta-resolver: ") + (nombrado ? "" : nombre + ": ") +
                  ParaTerminal(e.Antes()) + e.Ruta() + ParaTerminal(e.Despues()) + "\n");
  } catch (const std::bad_alloc&) {
    EscribirError(ParaTerminal("orvanta-resolver: ") + nombre + ParaTerminal(": memoria insuficiente\n"));
  } catch (const std::exception& e) {
    EscribirError(ParaTerminal("orvanta-resolver: ") + nombre + ParaTerminal(": error interno: ") +
                  e.what() + "\n");
  }
  return 1;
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
  if (o.version) return EscribirSalida(ParaTerminal(TextoVersion())) ? 0 : 1;

  // Each document in order, with several each block under a heading and
  // a blank line between blocks, as head does; the worst status wins. An
  // interruption, or a block appended that standard output did not take,
  // stops the run.
  int peor = 0;
  bool mostrado = false;
  for (const std::string& archivo : o.archivos) {
    std::string antes;
    if (o.archivos.size() > 1 && o.formato == Formato::Texto) antes = (mostrado ? "\n==> " : "==> ") + NombreDe(archivo) + " <==\n";
    const int estado = ResolverDocumento(o, archivo, antes);
    if (estado > 100) return estado;
    if (Gravedad(estado) > Gravedad(peor)) peor = estado;
    if (estado == 3) break;
    mostrado = mostrado || estado == 0 || estado == 4 || estado == 5;
  }
  return peor;
}

}  // namespace orvanta::cli
