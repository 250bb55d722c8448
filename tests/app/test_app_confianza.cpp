// SPDX-License-Identifier: GPL-3.0-or-later
// A document people can trust: a strange settings file neither hangs the
// start nor gets replaced; the recovery copy is written, survives a kill
// and is offered at the next start; the window's own command line.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "ServiciosPrueba.h"
#include "app/Ajustes.h"
#include "app/Arranque.h"
#include "app/EditorTexto.h"
#include "app/Recuperacion.h"
#include "app/Resolucion.h"
#include "platform/Cancel.h"
#include "app/frmMain.h"

using namespace orvanta;

namespace {

// Answers a marker text when the file can't be opened, so that an unreadable file is not taken for
// an empty one and the failed comparison shows the reason.
QByteArray Leer(const QString& nombre) {
  QFile f(nombre);
  if (!f.open(QIODevice::ReadOnly)) return "<no se puede leer>";
  return f.readAll();
}

// stat follows links, so a link to a FIFO counts as one too; EsEnlace tells the link itself.
// Neither opens the path, which for a FIFO could block.
bool EsFifo(const QString& ruta) {
  struct stat st {};
  return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// lstat looks at the link and not at its target, so a link to nothing still counts as a link; stat
// would fail on it.
bool EsEnlace(const QString& ruta) {
  struct stat st {};
  return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The other programs are looked for beside the test's own executable, whatever the current
// directory is; they have to be built into that same directory.
QString Programa(const char* nombre) {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(nombre);
}

// Starts a window in a child process with `texto` typed in; it answers
// once its recovery copy is on disk.
std::unique_ptr<QProcess> HijoConCopia(const QString& texto) {
  // The caller owns the process. Dropping the pointer kills a child that still runs, so a test
  // that returns early leaves none behind.
  auto p = std::make_unique<QProcess>();
  p->start(Programa("hijo_ventana"), {texto});
  if (!p->waitForStarted(10000)) return nullptr;
  // Up to 200 waits of 100 ms, about 20 s. The output is read before each wait, so an answer that
  // has already arrived is found at once; a wait that runs out gives up only if the child is no
  // longer running.
  for (int i = 0; i < 200 && !p->readAllStandardOutput().contains("listo"); ++i) {
    if (!p->waitForReadyRead(100) && p->state() != QProcess::Running) return nullptr;
  }
  return p;
}

// Takes the number out of a line such as "VmRSS:   5120 kB": mid(6) drops the label, trimmed the
// blanks, and the first word left is 5120. Gives 0 if the file or the line is not there.
long MemoriaResidenteKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& l : f.readAll().split('\n')) {
    if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').first().toLong();
  }
  return 0;
}

// SIGKILL can't be caught, so the child has no chance to remove its recovery copy. The wait then
// reaps it, so that its process number no longer stands for a living process when the test goes
// on.
void Matar(QProcess& p) {
  ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
  p.waitForFinished(10000);
}

}  // namespace

class PruebaConfianza : public QObject {
  Q_OBJECT

  std::unique_ptr<Banco> b;
  // One folder for all the tests, removed with the object. Files of one test are still there for
  // the next, hence the removals before a name is used again.
  QTemporaryDir dir;
  // Looks the window up on each call, so it stays right after a test puts another window in the
  // Banco. `b` has to be set first.
  frmMain& v() { return *b->ventana; }
  QString Ruta(const QString& nombre) { return dir.filePath(nombre); }

  // Takes away the folder as well as the copies, so a test that puts something there by hand has
  // to make the folder again.
  void SinCopias() {
    QDir(Recuperacion::Carpeta()).removeRecursively();
  }

 private slots:
  // Runs once, before the first test. If the temporary folder could not be made, the failure here
  // stops the whole run.
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
    QVERIFY(dir.isValid());
  }
  void init() { SinCopias(); }
  // Runs after each test and each data row, failed ones too. The faults are read while the Banco
  // exists but checked after it is gone, because a failed QVERIFY2 returns at once and would leave
  // the window for the next test. A test that resets `b` itself skips this check.
  void cleanup() {
    if (b) {
      QString faltas = b->Faltas();
      b.reset();
      QVERIFY2(faltas.isEmpty(), qPrintable(faltas));
    }
    QFile::remove(RutaAjustes());
  }

  // Each row puts something other than a plain file at the settings' own path: a FIFO, or a link
  // to a FIFO, to a device or to a name that does not exist.
  void ajustesRarosNoCuelganNiSeReemplazan_data() {
    QTest::addColumn<QString>("tipo");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("enlace a una FIFO") << "enlace-fifo";
    QTest::newRow("enlace a un dispositivo") << "enlace-dispositivo";
    QTest::newRow("enlace a nada") << "enlace-colgado";
  }
  void ajustesRarosNoCuelganNiSeReemplazan() {
    QFETCH(QString, tipo);
    const QString ajustes = RutaAjustes();
    QVERIFY(QDir().mkpath(QFileInfo(ajustes).absolutePath()));
    // mkfifo and link both fail on a name that is taken. For a link this removes the link, not its
    // target.
    QFile::remove(ajustes);
    const QString fifo = Ruta("fifo-" + tipo);
    QFile::remove(fifo);
    if (tipo == "fifo") {
      QCOMPARE(mkfifo(QFile::encodeName(ajustes).constData(), 0600), 0);
    } else {
      // The FIFO is made for all three kinds of link, though only one points to it, so that the
      // checks at the end can be the same for each.
      QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
      // Nothing creates "no-esta", so that link dangles. If the file exists at the end, the
      // settings were written through the link.
      const QString destino = tipo == "enlace-fifo"          ? fifo
                              : tipo == "enlace-dispositivo" ? QStringLiteral("/dev/null")
                                                             : Ruta("no-esta");
      QVERIFY(QFile::link(destino, ajustes));
    }
    // A hang fails the test program instead of holding it for ever.
    ::alarm(30);
    b = std::make_unique<Banco>();
    v().show();
    QVERIFY(Parte<QStatusBar>(v(), "sbStatusBar")->currentMessage().contains("no es un archivo normal"));
    // Settings the user changes, and the close that writes them.
    b->svc.fuentes = {QFont(QStringLiteral("Monospace"), 14)};
    Accion(v(), "mnFuente")->trigger();
    Accion(v(), "mnNumerosLinea")->trigger();
    b->svc.respuestas = {Respuesta::No};
    QVERIFY(v().close());
    // Destroyed before the alarm is turned off, so that a hang in the window's destruction is
    // caught as well, and before the checks, so that they see what the window left behind.
    b.reset();
    ::alarm(0);
    if (tipo == "fifo") {
      QVERIFY(EsFifo(ajustes));
    } else {
      QVERIFY(EsEnlace(ajustes));
      QVERIFY(EsFifo(fifo));
      QVERIFY(!QFileInfo::exists(Ruta("no-esta")));
    }
    QFile::remove(ajustes);
  }

  void ajustesGuardadosAlCambiar() {
    // The font is kept as soon as it is chosen, before any close.
    b = std::make_unique<Banco>();
    b->svc.fuentes = {QFont(QStringLiteral("Monospace"), 17)};
    Accion(v(), "mnFuente")->trigger();
    // A settings object of the test's own, opened while the window is still there: the values have
    // to be stored by now, not at the close.
    std::unique_ptr<QSettings> s(AbrirAjustes());
    QCOMPARE(s->value("Settings/FontSize").toString(), QStringLiteral("17"));
    QCOMPARE(s->value("Settings/FontName").toString(), QStringLiteral("Monospace"));
    // A large stored size is the user's, and is kept.
    s->setValue("Settings/FontSize", "100");
    // Puts the 100 on disk before the next window is built and reads it.
    s->sync();
    // The new window is built before the old one is destroyed, so for a moment both exist, on the
    // same services.
    b->ventana = std::make_unique<frmMain>(b->svc);
    QCOMPARE(Editor(v())->FuenteElegida().pointSizeF(), 100.0);
    b->svc.respuestas = {Respuesta::No};
    QVERIFY(v().close());
    std::unique_ptr<QSettings> t(AbrirAjustes());
    QCOMPARE(t->value("Settings/FontSize").toString(), QStringLiteral("100"));
  }

  void copiaDeRecuperacion() {
    b = std::make_unique<Banco>();
    // An interval of 50 ms instead of the usual one; the wait of 150 ms below then covers about
    // three of them.
    v().IntervaloAutoguardado(50);
    QVERIFY(!v().CopiaRecuperacion().Existe());
    QTest::qWait(150);
    QVERIFY(!v().CopiaRecuperacion().Existe());  // nothing unsaved, no copy
    Editor(v())->insertPlainText("x+y=3\nx-y=1");
    QTRY_VERIFY_WITH_TIMEOUT(v().CopiaRecuperacion().Existe(), 5000);
    const QString copia = v().CopiaRecuperacion().Ruta();
    QVERIFY(copia.startsWith(Recuperacion::Carpeta()));
    // In the copy the text follows a blank line, with plain line feeds. What stands before that
    // line is not compared here.
    QVERIFY(Leer(copia).endsWith("\n\nx+y=3\nx-y=1"));
    // Each change reaches the copy.
    Editor(v())->insertPlainText("\nz=2");
    QTRY_VERIFY_WITH_TIMEOUT(Leer(copia).endsWith("x-y=1\nz=2"), 5000);
    // Saved: nothing to recover.
    b->svc.guardar = {Ruta("guardado.txt")};
    Accion(v(), "mnuFileSave")->trigger();
    // Checked at once and not polled: the copy has to go within the save itself, not at the next
    // interval.
    QVERIFY(!QFileInfo::exists(copia));
    // Changed again, then closed without saving: the user chose to lose it.
    Editor(v())->insertPlainText("w=1");
    QTRY_VERIFY_WITH_TIMEOUT(v().CopiaRecuperacion().Existe(), 5000);
    b->svc.respuestas = {Respuesta::No};
    QVERIFY(v().close());
    QVERIFY(!v().CopiaRecuperacion().Existe());
    // Looks at the whole folder, so a copy left under another name would be found too.
    QVERIFY(QDir(Recuperacion::Carpeta()).entryList(QDir::Files).isEmpty());
  }

  void copiaNuncaAtraviesaUnEnlace() {
    // Whatever sits at the copy's name and is not a plain file (here a
    // link to a FIFO) is neither written through nor replaced.
    b = std::make_unique<Banco>();
    // The path is known before any copy exists, which lets the test put the link there first.
    const QString copia = v().CopiaRecuperacion().Ruta();
    QVERIFY(QDir().mkpath(Recuperacion::Carpeta()));
    const QString fifo = Ruta("fifo-copia");
    QFile::remove(fifo);
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, copia));
    ::alarm(30);
    Editor(v())->insertPlainText("x=1");
    // Called directly and not awaited from the timer, so that it runs between the two alarms:
    // opening a FIFO for writing with no reader at the other end would block.
    v().Autoguardar();
    ::alarm(0);
    QVERIFY(EsEnlace(copia));
    QVERIFY(EsFifo(fifo));
    b->svc.respuestas = {Respuesta::No};
    QVERIFY(v().close());
    QVERIFY(EsEnlace(copia));  // closing does not remove what is not its own
    QFile::remove(copia);
  }

  void copiaSobreviveAUnaMuerteYSeOfrece_data() {
    QTest::addColumn<QString>("eleccion");
    QTest::newRow("Recuperar") << "Recuperar";
    QTest::newRow("Descartar") << "Descartar";
  }
  void copiaSobreviveAUnaMuerteYSeOfrece() {
    QFETCH(QString, eleccion);
    // A running program's copy is its own, never offered.
    std::unique_ptr<QProcess> vivo = HijoConCopia(QStringLiteral("v=1"));
    QVERIFY(vivo);
    // The copy of `vivo` is on disk by now, since HijoConCopia waits for it; a list of lost copies
    // that went only by the files would contain it.
    QVERIFY(Recuperacion::Perdidas().isEmpty());
    std::unique_ptr<QProcess> hijo = HijoConCopia(QStringLiteral("a+b=2\nñ-a=0"));
    QVERIFY(hijo);
    // From here on the copy of `hijo` has no living owner. `vivo` keeps running until the end, so
    // both copies are in the folder while a single message is expected.
    Matar(*hijo);
    ServiciosPrueba svc;
    GuardiaModal guardia;
    {
      // The block destroys the windows before `svc`, which they use, and lets the checks after it
      // count what happened while closing.
      Ventanas ventanas(svc);
      // The recovered text goes into this empty window, which is why the checks below look at the
      // first one.
      ventanas.Nueva();
      svc.elecciones = {eleccion};
      OfrecerRecuperacion(svc, ventanas);
      QCOMPARE(svc.mensajes.size(), 1);
      QVERIFY2(svc.mensajes[0].texto.startsWith(
                   QStringLiteral("Orvanta se cerró sin guardar los cambios de un documento sin título. "
                                  "Queda una copia de recuperación del ")),
               qPrintable(svc.mensajes[0].texto));
      // The text typed in the child has one line break, hence two lines. Its ñ shows that letters
      // outside ASCII survive the copy and the recovery.
      QVERIFY(svc.mensajes[0].texto.contains(QStringLiteral("(2 líneas)")));
      QCOMPARE(svc.mensajes[0].opciones, (QStringList{"Recuperar", "Descartar"}));
      QCOMPARE(svc.mensajes[0].icono, Icono::Exclamacion);
      frmMain& w = *ventanas.Todas().first();
      if (eleccion == "Recuperar") {
        QCOMPARE(Editor(w)->toPlainText(), QStringLiteral("a+b=2\nñ-a=0"));
        QVERIFY(w.Modificado());
        QVERIFY(w.CopiaRecuperacion().Existe());  // its own copy from now on
      } else {
        QVERIFY(Editor(w)->Texto().isEmpty());
        QVERIFY(!w.Modificado());
      }
      // Offered once: what was recovered or discarded is not asked again.
      svc.mensajes.clear();
      OfrecerRecuperacion(svc, ventanas);
      QVERIFY(svc.mensajes.isEmpty());
      // The recovered text is still unsaved, so closing its window asks; the answer gives it up.
      svc.respuestas = {Respuesta::No};
      for (frmMain* x : ventanas.Todas()) x->close();
    }
    Matar(*vivo);
    QVERIFY2(svc.faltas.isEmpty(), qPrintable(svc.faltas.join("; ")));
    QVERIFY2(guardia.vistas.isEmpty(), qPrintable(guardia.vistas.join("; ")));
  }

  void cambiosEnElDisco() {
    const QString doc = Ruta("disco.txt");
    // The rename puts a new file in the place of the old one, so the window has to notice a
    // replaced document and not just one written in place. A QVERIFY that fails in here returns
    // from the lambda only; the test is marked as failed but goes on.
    auto escribirFuera = [&](const QByteArray& bytes) {
      // Another program, saving the way editors do (new file, rename).
      QFile f(doc + ".tmp");
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
      f.close();
      QVERIFY(::rename(QFile::encodeName(doc + ".tmp").constData(), QFile::encodeName(doc).constData()) == 0);
    };
    {
      QFile f(doc);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("x=1") == 3);
    }
    b = std::make_unique<Banco>();
    v().show();
    v().LeerDocumento(doc);
    QWidget* barra = Parte<QWidget>(v(), "barraCambio");
    QVERIFY(barra->isHidden());
    escribirFuera("x=2");
    // The news comes through the event loop, which QTRY keeps running until the bar shows or 5 s
    // have passed.
    QTRY_VERIFY_WITH_TIMEOUT(!barra->isHidden(), 5000);
    QVERIFY(Parte<QLabel>(v(), "textoCambio")->text().contains("Otro programa ha cambiado"));

    // A save over the change asks first; «Cancelar» keeps the other's file.
    Editor(v())->insertPlainText("y=1\n");
    b->svc.elecciones = {"Cancelar"};
    Accion(v(), "mnuFileSave")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].opciones, (QStringList{"Guardar de todas formas", "Cancelar"}));
    // Nothing of the window's text may reach the file, and the document stays modified, so the
    // user can still choose.
    QCOMPARE(Leer(doc), QByteArray("x=2"));
    QVERIFY(v().Modificado());

    // «Volver a cargar»: the file as it is now.
    Parte<QPushButton>(v(), "cmdVolverACargar")->click();
    QCOMPARE(Editor(v())->toPlainText(), QStringLiteral("x=2"));
    QVERIFY(!v().Modificado());
    QVERIFY(barra->isHidden());

    // «Mantener el mío»: the window's text is saved without asking again.
    Editor(v())->insertPlainText("z=3\n");
    escribirFuera("x=4");
    QTRY_VERIFY_WITH_TIMEOUT(!barra->isHidden(), 5000);
    Parte<QPushButton>(v(), "cmdMantenerElMio")->click();
    QVERIFY(barra->isHidden());
    b->svc.mensajes.clear();
    Accion(v(), "mnuFileSave")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    // The other program's x=4 is overwritten, as chosen. Line breaks typed as LF go to the file as
    // CRLF.
    QCOMPARE(Leer(doc), QByteArray("z=3\r\nx=2"));

    // Touched without a change of content: nothing to ask.
    QTest::qWait(20);
    escribirFuera("z=3\r\nx=2");
    // That a bar does not appear can't be polled for, since it would be true at once; the pause
    // gives the change time to arrive first.
    QTest::qWait(300);
    QVERIFY(barra->isHidden());
    Editor(v())->insertPlainText("w=5\n");
    Accion(v(), "mnuFileSave")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    // The cursor was left after "z=3" and its line break, so w=5 lands on the second line. The
    // save going through without a question shows that the rewrite with equal bytes was not held
    // as a change.
    QCOMPARE(Leer(doc), QByteArray("z=3\r\nw=5\r\nx=2"));

    // A second window with the same file is warned.
    frmMain otra(b->svc);
    otra.LeerDocumento(doc);
    QCOMPARE(b->svc.mensajes.size(), 1);
    QVERIFY(b->svc.mensajes[0].texto.endsWith(
        "ya está abierto en otra ventana de Orvanta. Si lo guarda en las dos, los cambios de una se perderán."));
    // What one saves, the other notices.
    Editor(otra)->insertPlainText("o=1\n");
    Accion(otra, "mnuFileSave")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!barra->isHidden(), 5000);
  }

  void archivoBinario() {
    // A copy of a program: refused first, then opened as it is, and never
    // rewritten by a mere Save.
    // 36 KB like a program's: a header, NUL bytes, lone CRs and LFs.
    const QString binario = Ruta("programa.bin");
    // The literal is split because E is a hexadecimal digit: "\x7FELF" in one piece would take it
    // into the escape. The length is given as 7, that is 1 + 3 + 3 bytes.
    QByteArray original("\x7F" "ELF\x02\x01\x01", 7);
    original.append(QByteArray(9, '\0'));
    // A fixed start gives the same bytes on every run. The product wraps at 32 bits, and the top
    // byte is used because the low bits of such a generator repeat soon. With 16 bytes already
    // there and one added per turn, it stops at exactly 36000.
    for (quint32 x = 12345; original.size() < 36000;) {
      x = x * 1103515245u + 12345u;
      original.append(static_cast<char>(x >> 24));
    }
    {
      QFile f(binario);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write(original) == original.size());
    }
    b = std::make_unique<Banco>();
    b->svc.elecciones = {"Cancelar"};
    v().AbrirAlInicio(binario);
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto,
             QStringLiteral("«%1» no parece un documento de texto: tiene bytes nulos. ¿Abrirlo de todas formas?")
                 .arg(QDir::toNativeSeparators(binario)));
    QCOMPARE(b->svc.mensajes[0].opciones, (QStringList{"Abrir de todas formas", "Cancelar"}));
    // After «Cancelar» the window has not taken the file's name, so a later save can't go to it.
    QVERIFY(Editor(v())->NombreArchivo().isEmpty());

    b->svc.elecciones = {"Abrir de todas formas"};
    v().AbrirAlInicio(binario);
    QCOMPARE(Editor(v())->NombreArchivo(), binario);
    b->svc.mensajes.clear();
    Accion(v(), "mnuFileSave")->trigger();
    QVERIFY(b->svc.mensajes.isEmpty());
    // The document was opened but not changed, so a plain Save has to leave the same bytes, NULs
    // and lone line ends included.
    QVERIFY(Leer(binario) == original);
    // Typed and deleted: modified, so Save asks; «Cancelar» keeps every byte.
    Editor(v())->insertPlainText(" ");
    // The text is again what it was, yet the document counts as modified; the question therefore
    // depends on that mark and not on a comparison of contents.
    Editor(v())->textCursor().deletePreviousChar();
    b->svc.elecciones = {"Cancelar"};
    Accion(v(), "mnuFileSave")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QVERIFY(b->svc.mensajes[0].texto.contains("no es un documento de texto"));
    QVERIFY(Leer(binario) == original);
    QVERIFY(v().Modificado());
    b->svc.respuestas = {Respuesta::No};
  }

  void lineasQueCambianSeNombran() {
    const QString doc = Ruta("griego.txt");
    {
      QFile f(doc);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("x=1") == 3);
    }
    b = std::make_unique<Banco>();
    v().LeerDocumento(doc);
    Editor(v())->selectAll();
    Editor(v())->insertPlainText(QStringLiteral("x=1\nα=2\ny=3\nβ+γ=4"));
    b->svc.respuestas = {Respuesta::No};
    Accion(v(), "mnuFileSave")->trigger();
    QCOMPARE(b->svc.mensajes.size(), 1);
    QCOMPARE(b->svc.mensajes[0].texto,
             QStringLiteral("En las líneas 2 y 4 hay caracteres que no existen en la codificación "
                            "Windows-1252 del documento; se guardarán como «?». ¿Desea guardarlo así?"));
    // Refusing leaves the file as it was before the save, not emptied or half written.
    QCOMPARE(Leer(doc), QByteArray("x=1"));
    b->svc.respuestas = {Respuesta::No};
  }

  void abrirDiezMegasSinBloquear_data() {
    QTest::addColumn<bool>("cancelar");
    QTest::newRow("entero") << false;
    QTest::newRow("cancelado") << true;
  }
  void abrirDiezMegasSinBloquear() {
    QFETCH(bool, cancelar);
    const QByteArray linea = "x + 2*y - 3*z = 14   // comentario\r\n";
    QByteArray grande;
    grande.reserve(10 * 1024 * 1024 + linea.size());
    while (grande.size() < 10 * 1024 * 1024) grande += linea;
    // Only whole lines were added, so the division is exact: at 36 bytes a line, 291272 lines pass
    // the 10 MB.
    const int lineas = int(grande.size() / linea.size());
    const QString doc = Ruta("diez.txt");
    {
      QFile f(doc);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write(grande) == grande.size());
    }
    // Frees the test's own 10 MB before the memory is first measured; otherwise they would count
    // in the figure before the opening.
    grande.clear();
    b = std::make_unique<Banco>();
    v().show();
    QVERIFY(QTest::qWaitForWindowExposed(&v()));
    // Makes the old document modified, so that opening another has something to ask about, and
    // gives the cancelled case old text that must not come back.
    Editor(v())->insertPlainText("viejo");
    b->svc.respuestas = {Respuesta::No};
    b->svc.abrir = {doc};
    const long antes = MemoriaResidenteKb();
    // Set up before the opening starts, so that an early signal is counted.
    QSignalSpy fin(&v(), &frmMain::DocumentoCargado);
    // A 10 ms timer: the longest gap between two ticks is how long the
    // window was deaf.
    QElapsedTimer reloj, total;
    qint64 hueco = 0, ultimo = 0;
    int pulsos = 0;
    QTimer pulso;
    pulso.setInterval(10);
    connect(&pulso, &QTimer::timeout, [&] {
      const qint64 ahora = reloj.elapsed();
      // With ticks at 10, 20 and 75 ms the gap is 55. `ultimo` starts at 0 together with the
      // clock, so time spent inside the trigger call counts in the first gap.
      hueco = std::max(hueco, ahora - ultimo);
      ultimo = ahora;
      ++pulsos;
      // The thirtieth tick comes some 300 ms after the start at the earliest, to cancel in the
      // middle of the reading.
      if (cancelar && pulsos == 30) Parte<QPushButton>(v(), "cmdCancelar")->click();
    });
    reloj.start();
    total.start();
    pulso.start();
    Accion(v(), "mnuFileOpen")->trigger();
    QVERIFY(v().Cargando() || fin.count() > 0);
    // Saving a document that is only partly read would cut its file short.
    QVERIFY(!Accion(v(), "mnuFileSave")->isEnabled());
    // The count is looked at first because wait only sees signals that come after it is called.
    QVERIFY(fin.count() > 0 || fin.wait(120000));
    pulso.stop();
    const long despues = MemoriaResidenteKb();
    qInfo("apertura de 10 MB (%d líneas): %lld ms, %d pulsos, mayor hueco %lld ms, memoria +%ld MB",
          lineas, static_cast<long long>(total.elapsed()), pulsos, static_cast<long long>(hueco),
          (despues - antes) / 1024);
    QVERIFY2(hueco < 100, qPrintable(QStringLiteral("hueco de %1 ms").arg(hueco)));
    QVERIFY(!v().Cargando());
    QVERIFY(!v().Modificado());
    QVERIFY(Accion(v(), "mnuFileSave")->isEnabled());
    if (cancelar) {
      // Half a document is none: a new, empty one.
      QVERIFY(Editor(v())->document()->isEmpty());
      QVERIFY(Editor(v())->NombreArchivo().isEmpty());
    } else {
      // The text ends in a line break, which leaves one empty block after the last line.
      QCOMPARE(Editor(v())->document()->blockCount(), lineas + 1);
      QCOMPARE(Editor(v())->NombreArchivo(), doc);
      // Loading is no edit: undoing it would empty the document.
      QVERIFY(!Editor(v())->document()->isUndoAvailable());
      QVERIFY(Editor(v())->toPlainText().startsWith("x + 2*y - 3*z = 14   // comentario\nx + 2*y"));
    }
    QFile::remove(doc);
  }

  void bloqueDeMasDeUnMegaSePregunta() {
    // 2 100 unknowns with names of 500 letters: a block of about 1,1 MB.
    QStringList lineas;
    for (int i = 0; i < 2100; ++i) lineas << QStringLiteral("v%1%2 = 1").arg(QString(500, 'a')).arg(i);
    const QString sistema = lineas.join('\n');
    b = std::make_unique<Banco>();
    Editor(v())->setPlainText(sistema);
    b->svc.elecciones = {"Cancelar"};
    // True here too, although nothing is added: it tells that the solving ended, not what the user
    // chose about the block.
    QVERIFY(Resolver(v()));
    QCOMPARE(b->svc.mensajes.size(), 1);
    QVERIFY2(b->svc.mensajes[0].texto.startsWith(QStringLiteral("El resultado ocupa 1,0 MB.")),
             qPrintable(b->svc.mensajes[0].texto.left(80)));
    QCOMPARE(b->svc.mensajes[0].opciones, (QStringList{"Añadir", "Cancelar"}));
    QCOMPARE(Editor(v())->toPlainText(), sistema);
    QCOMPARE(Parte<QStatusBar>(v(), "sbStatusBar")->currentMessage(),
             QStringLiteral("El resultado no se ha añadido al documento."));
    b->svc.elecciones = {"Añadir"};
    QVERIFY(Resolver(v()));
    QVERIFY(Editor(v())->toPlainText().startsWith(sistema + "\n\n// Sistema compatible determinado."));
    // The last unknown closes the document, so the block was added whole.
    QVERIFY(Editor(v())->toPlainText().endsWith(QStringLiteral("a2099 = 1")));
    // A small block is added without a word.
    b->svc.mensajes.clear();
    Editor(v())->setPlainText("x=1");
    QVERIFY(Resolver(v()));
    QVERIFY(b->svc.mensajes.isEmpty());
    b->svc.respuestas = {Respuesta::No};
  }

  void resolverTrasUnCambioEnElDiscoSoloCambiaElEditor() {
    const QString doc = Ruta("resuelto.txt");
    {
      QFile f(doc);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("x+y=3\r\nx-y=1") == 12);
    }
    b = std::make_unique<Banco>();
    v().show();
    v().LeerDocumento(doc);
    // The solve is held on its worker while another program writes.
    auto liberar = std::make_shared<std::atomic<bool>>(false);
    Resolucion::AntesDeResolver([liberar] {
      while (!liberar->load()) {
        // Called on each turn so that a cancel can reach the solve while it is held.
        CheckCancel();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    QSignalSpy fin(&v(), &frmMain::ResolucionTerminada);
    Accion(v(), "mnResolver")->trigger();
    {
      // Written in place this time, without a rename. The block closes the file, so its bytes are
      // on disk before the solve is released.
      QFile f(doc);
      QVERIFY(f.open(QIODevice::WriteOnly) && f.write("otro=1") == 6);
    }
    liberar->store(true);
    QVERIFY(fin.count() > 0 || fin.wait(30000));
    // The hook is not tied to this window and would run in the solves of later tests, so it is
    // taken away before any further check can return.
    Resolucion::AntesDeResolver({});
    // Adding the two equations gives 2x = 4, so x = 2 and y = 1: the solve used the text in the
    // editor, not the "otro=1" now in the file.
    QVERIFY(Editor(v())->toPlainText().endsWith("// x = 2\n// y = 1"));
    QCOMPARE(Leer(doc), QByteArray("otro=1"));
    QTRY_VERIFY_WITH_TIMEOUT(!Parte<QWidget>(v(), "barraCambio")->isHidden(), 5000);
    b->svc.respuestas = {Respuesta::No};
  }

  void lineaDeOrdenes_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<bool>("ayuda");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QStringList>("archivos");
    QTest::addColumn<QString>("error");
    QTest::newRow("nada") << QStringList{} << false << false << QStringList{} << "";
    QTest::newRow("--help") << QStringList{"--help"} << true << false << QStringList{} << "";
    QTest::newRow("-h") << QStringList{"-h"} << true << false << QStringList{} << "";
    QTest::newRow("-V") << QStringList{"-V"} << false << true << QStringList{} << "";
    QTest::newRow("dos") << QStringList{"a.txt", "b.txt"} << false << false << QStringList{"a.txt", "b.txt"} << "";
    // After "--" each argument is a document, even one that looks like an option.
    QTest::newRow("--") << QStringList{"--", "--help", "-x"} << false << false << QStringList{"--help", "-x"}
                        << "";
    QTest::newRow("desconocida") << QStringList{"--bogus"} << false << false << QStringList{}
                                 << "orvanta: opción desconocida «--bogus»\n"
                                    "Pruebe «orvanta --help» para más información.\n";
  }
  void lineaDeOrdenes() {
    QFETCH(QStringList, argumentos);
    QFETCH(bool, ayuda);
    QFETCH(bool, version);
    QFETCH(QStringList, archivos);
    QFETCH(QString, error);
    const LineaDeOrdenes l = LeerLineaDeOrdenes(argumentos);
    QCOMPARE(l.ayuda, ayuda);
    QCOMPARE(l.version, version);
    QCOMPARE(l.archivos, archivos);
    QCOMPARE(l.error, error);
  }

  void programaAyudaYVersion() {
    // Answered without a window, even without any display.
    QProcessEnvironment sinPantalla = QProcessEnvironment::systemEnvironment();
    sinPantalla.remove("DISPLAY");
    sinPantalla.remove("WAYLAND_DISPLAY");
    // With this platform named and no display, Qt can't start a graphical application, so the
    // answer has to come before one is created.
    sinPantalla.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString& o : {QStringLiteral("--help"), QStringLiteral("--version"), QStringLiteral("-x")}) {
      QProcess p;
      p.setProcessEnvironment(o == "-x" ? QProcessEnvironment::systemEnvironment() : sinPantalla);
      p.start(Programa("orvanta"), {o});
      QVERIFY(p.waitForFinished(20000));
      const QString salida = QString::fromUtf8(p.readAllStandardOutput());
      if (o == "--help") {
        QCOMPARE(p.exitCode(), 0);
        // Compares with the program's own function; the check after it holds the first line to a
        // fixed text, so that both can't be wrong together there.
        QCOMPARE(salida, TextoAyudaVentana());
        QVERIFY(salida.startsWith("Uso: orvanta [opciones] [DOCUMENTO...]\n"));
      } else if (o == "--version") {
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(salida, TextoVersionVentana());
        QVERIFY(salida.startsWith(QStringLiteral("orvanta " ORVANTA_VERSION "\nLicencia GPLv3+")));
      } else {
        // A wrong option ends with 2 and writes to the error output, which sets it apart from the
        // answers that end with 0.
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains("orvanta: opción desconocida «-x»\n"));
      }
    }
  }

  void variosArchivosYUnoQueFalta() {
    QFile a(Ruta("a.txt")), c(Ruta("c.txt"));
    QVERIFY(a.open(QIODevice::WriteOnly) && a.write("a=1") == 3);
    QVERIFY(c.open(QIODevice::WriteOnly) && c.write("c=3") == 3);
    // QFile buffers what it writes, so without the close the windows could find the files still
    // empty.
    a.close();
    c.close();
    const QString falta = Ruta("nuevo.txt");
    QFile::remove(falta);
    ServiciosPrueba svc;
    {
      Ventanas ventanas(svc);
      ventanas.Nueva();
      // Three names and one empty window already open: the first document goes into that one, and
      // the other two get their own.
      AbrirArchivos(ventanas, {Ruta("a.txt"), falta, Ruta("c.txt")});
      const QList<frmMain*> todas = ventanas.Todas();
      QCOMPARE(todas.size(), 3);
      QCOMPARE(Editor(*todas[0])->Texto(), QStringLiteral("a=1"));
      // A file that is not there yet still gets its window, with its name and in its place in the
      // order, and does not count as modified.
      QCOMPARE(Editor(*todas[1])->NombreArchivo(), falta);
      QVERIFY(Editor(*todas[1])->Texto().isEmpty());
      QVERIFY(!todas[1]->Modificado());
      QCOMPARE(Editor(*todas[2])->Texto(), QStringLiteral("c=3"));
      // Cascaded, never on top of each other.
      QVERIFY(todas[1]->pos() != todas[0]->pos());
      QVERIFY(todas[2]->pos() != todas[1]->pos());
      QVERIFY(svc.mensajes.isEmpty());
      // The new document is written where it was named, on the first save.
      Editor(*todas[1])->insertPlainText("n=2");
      Accion(*todas[1], "mnuFileSave")->trigger();
      QCOMPARE(Leer(falta), QByteArray("n=2"));
      QVERIFY(svc.titulos.isEmpty());  // no «Guardar como» asked
      // No answer is prepared, since no window has unsaved changes: one was saved just above and
      // the others were not touched.
      for (frmMain* x : todas) x->close();
    }
    QVERIFY2(svc.faltas.isEmpty(), qPrintable(svc.faltas.join("; ")));
  }

  void otroProgramaNoAbreEncima() {
    // A window of another Orvanta is running: the first window here opens
    // below it, not on top.
    QPoint sola;
    {
      ServiciosPrueba svc;
      Ventanas ventanas(svc);
      // The place of a first window while no other program has one open, to compare with below.
      // The block closes it before the child starts.
      sola = ventanas.Nueva()->pos();
      svc.respuestas = {Respuesta::No};
      ventanas.Todas().first()->close();
    }
    std::unique_ptr<QProcess> otro = HijoConCopia(QStringLiteral("o=1"));
    QVERIFY(otro);
    {
      ServiciosPrueba svc;
      Ventanas ventanas(svc);
      QVERIFY(ventanas.Nueva()->pos() != sola);
      svc.respuestas = {Respuesta::No};
      ventanas.Todas().first()->close();
    }
    Matar(*otro);
  }

  void dosArchivosGrandesDosVentanas() {
    // The first is still being read when the second comes: a window of its own.
    QStringList nombres;
    for (const char* n : {"g1.txt", "g2.txt"}) {
      QFile f(Ruta(n));
      QVERIFY(f.open(QIODevice::WriteOnly));
      const QByteArray linea = QByteArray(n) + " x=1\r\n";
      // Each line is 12 bytes, such as "g1.txt x=1" and its CRLF. Going at least 1000 bytes over
      // the limit makes sure the file is read in the background.
      for (qint64 i = 0; i * linea.size() < frmMain::CARGA_EN_SEGUNDO_PLANO + 1000; ++i) f.write(linea);
      nombres << Ruta(n);
    }
    ServiciosPrueba svc;
    {
      Ventanas ventanas(svc);
      ventanas.Nueva();
      AbrirArchivos(ventanas, nombres);
      const QList<frmMain*> todas = ventanas.Todas();
      QCOMPARE(todas.size(), 2);
      for (int i = 0; i < 2; ++i) {
        // Waiting for one window runs the event loop for both, so the second goes on loading
        // meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!todas[i]->Cargando(), 20000);
        QCOMPARE(Editor(*todas[i])->NombreArchivo(), nombres[i]);
        // Each line carries its file's name, so text that went to the wrong window would show.
        QVERIFY(Editor(*todas[i])->toPlainText().startsWith(QFileInfo(nombres[i]).fileName() + " x=1\n"));
      }
      for (frmMain* x : todas) x->close();
    }
    QVERIFY2(svc.faltas.isEmpty(), qPrintable(svc.faltas.join("; ")));
  }
};

// Supplies main with the application object. The class with Q_OBJECT is defined in a .cpp, so the
// generated code has to be included after it.
QTEST_MAIN(PruebaConfianza)
#include "test_app_confianza.moc"
