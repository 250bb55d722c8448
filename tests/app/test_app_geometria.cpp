// SPDX-License-Identifier: GPL-3.0-or-later
// The panel «Interpretación geométrica»: the lines drawn (series, legend,
// the axes around the solution), the planes (where OpenGL can be had), the
// note for other systems, the export, and the window: the menu, the update
// after a solve and the setting that adds the sentence to the block.
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QToolButton>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "ServiciosPrueba.h"
#include "app/Ajustes.h"
#include "app/DeslizadorParametro.h"
#include "app/EditorTexto.h"
#include "app/PanelGeometria.h"
#include "app/VistaPlanos.h"
#include "app/VistaRectas.h"
#include "app/frmConfig.h"
#include "app/frmMain.h"
#include "platform/Text1252.h"
#include "solver/Resolver.h"

using namespace orvanta;

namespace {

std::shared_ptr<const Resultado> Resolver(const char* sistema, char sep = '.') {
  Opciones o;
  o.separador = sep;
  return std::make_shared<const Resultado>(orvanta::Resolver(T(sistema), o));
}

int Paginas(const QByteArray& pdf) {
  static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return static_cast<int>(QString::fromLatin1(pdf).count(pagina));
}

bool Contiene(QValueAxis* eje, double v) { return eje->min() < v && v < eje->max(); }

}  // namespace

class PruebaGeometria : public QObject {
  Q_OBJECT

  ServiciosPrueba svc;
  std::unique_ptr<PanelGeometria> panel;
  QTemporaryDir carpeta;

 private slots:
  void initTestCase() {
    AjustesTemporales();
    InicializarRecursosOrvanta();
  }
  void init() {
    panel = std::make_unique<PanelGeometria>(svc);
    panel->resize(640, 520);
    panel->show();
  }
  void cleanup() { panel.reset(); }

  void rectasConSuPunto_data() {
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("frase");
    QTest::newRow("dos rectas") << "x + y = 3\r\nx - y = 1" << 3 << 2.0 << 1.0
                                << "Las dos rectas se cortan en el punto (2, 1)";
    QTest::newRow("lejos del origen") << "x + y = 3000\r\nx - y = 1000" << 3 << 2000.0 << 1000.0
                                      << "Las dos rectas se cortan en el punto (2000, 1000)";
    QTest::newRow("tres rectas, una vertical") << "x = -7.5\r\ny = 4\r\nx + y = -3.5" << 4 << -7.5 << 4.0
                                               << "Las tres rectas pasan por el punto (-7.5, 4)";
  }
  void rectasConSuPunto() {
    QFETCH(QString, sistema);
    QFETCH(int, series);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, frase);
    panel->Mostrar(Resolver(sistema.toUtf8().constData()));
    QCOMPARE(panel->Dimension(), 2);
    QCOMPARE(panel->Frase(), frase);
    VistaRectas* v = panel->Rectas();
    QVERIFY(v);
    QCOMPARE(v->NumSeries(), series);
    QVERIFY2(Contiene(v->EjeX(), x) && Contiene(v->EjeY(), y),
             qPrintable(QStringLiteral("[%1, %2] x [%3, %4]")
                            .arg(v->EjeX()->min()).arg(v->EjeX()->max()).arg(v->EjeY()->min()).arg(v->EjeY()->max())));
    // Each line crosses the whole view, so it never ends inside it.
    const auto* primera = static_cast<QLineSeries*>(v->chart()->series().at(0));
    QCOMPARE(primera->count(), 2);
    const QPointF a = primera->at(0), b = primera->at(1);
    QVERIFY(std::min(a.x(), b.x()) <= v->EjeX()->min() || std::min(a.y(), b.y()) <= v->EjeY()->min());
    QVERIFY(std::max(a.x(), b.x()) >= v->EjeX()->max() || std::max(a.y(), b.y()) >= v->EjeY()->max());
  }

  // The wheel zooms, dragging pans, a double click puts the first view
  // back; the lines are redrawn across whatever the axes show.
  void zoomYDesplazamiento() {
    panel->Mostrar(Resolver("x + y = 3\r\nx - y = 1"));
    VistaRectas* v = panel->Rectas();
    QCoreApplication::processEvents();
    const double ancho = v->EjeX()->max() - v->EjeX()->min();
    const double x0 = v->EjeX()->min(), y0 = v->EjeY()->min();
    const QPoint centro = v->viewport()->rect().center();
    QWheelEvent rueda(centro, v->viewport()->mapToGlobal(centro), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(v->viewport(), &rueda);
    QVERIFY2(v->EjeX()->max() - v->EjeX()->min() < ancho * 0.9, qPrintable(QString::number(v->EjeX()->max() - v->EjeX()->min())));
    QVERIFY(Contiene(v->EjeX(), 2) && Contiene(v->EjeY(), 1));

    const double xZoom = v->EjeX()->min(), yZoom = v->EjeY()->min();
    QTest::mousePress(v->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseMove(v->viewport(), centro + QPoint(-80, 60));
    QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, centro + QPoint(-80, 60));
    // Dragged left and down: the view moves right and up.
    QVERIFY(v->EjeX()->min() > xZoom);
    QVERIFY(v->EjeY()->min() > yZoom);
    const auto* primera = static_cast<QLineSeries*>(v->chart()->series().at(0));
    QVERIFY(std::min(primera->at(0).x(), primera->at(1).x()) <= v->EjeX()->min());
    QVERIFY(std::max(primera->at(0).x(), primera->at(1).x()) >= v->EjeX()->max());

    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, centro);
    QCOMPARE(v->EjeX()->min(), x0);
    QCOMPARE(v->EjeY()->min(), y0);
  }

  void leyendaConLasEcuacionesYElPunto() {
    panel->Mostrar(Resolver("2*x + y = 5\r\nx - y = 1", ','));
    VistaRectas* v = panel->Rectas();
    QStringList nombres;
    for (QAbstractSeries* s : v->chart()->series()) nombres << s->name();
    QCOMPARE(nombres, (QStringList{"2*x+y = 5", "x-y = 1", "(2; 1)"}));
    for (QLegendMarker* m : v->chart()->legend()->markers()) QVERIFY(m->isVisible());
    QVERIFY(!v->accessibleDescription().isEmpty());
  }

  void paralelasALaVista() {
    panel->Mostrar(Resolver("x + y = 10\r\nx + y = 14"));
    QCOMPARE(panel->Frase(), QStringLiteral("Las rectas son paralelas: el sistema no tiene solución"));
    VistaRectas* v = panel->Rectas();
    QCOMPARE(v->NumSeries(), 2);
    // The points of each line nearest the origin are in view.
    QVERIFY(Contiene(v->EjeX(), 5) && Contiene(v->EjeY(), 5));
    QVERIFY(Contiene(v->EjeX(), 7) && Contiene(v->EjeY(), 7));
  }

  // Many lines: the first 40 are drawn, the sentence says so, and the panel
  // is ready soon after the data.
  void muchasRectasPronto() {
    std::string sistema;
    for (int k = 1; k <= 200; ++k)
      sistema += std::to_string(k) + "*x + " + std::to_string(k % 7 + 1) + "*y = " + std::to_string(k + k % 7 + 1) + "\r\n";
    const auto datos = Resolver(sistema.c_str());
    QElapsedTimer reloj;
    reloj.start();
    panel->Mostrar(datos);
    const qint64 ms = reloj.elapsed();
    QCOMPARE(panel->Rectas()->NumSeries(), 41);
    QVERIFY(panel->Frase().startsWith(QStringLiteral("Las 200 rectas pasan por el punto (1, 1)")));
    QVERIFY(panel->Frase().endsWith(QStringLiteral("(Se dibujan las 40 primeras de las 200 rectas.)")));
    // Measured at a few milliseconds; the bound only catches a panel that
    // stalls (a loaded machine must not fail the test).
    qInfo("200 rectas: %lld ms", static_cast<long long>(ms));
    QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
  }

  void otrasIncognitasSinDibujo() {
    for (const char* sistema : {"x = 1", "a + b + c + d = 1\r\na - b = 0"}) {
      panel->Mostrar(Resolver(sistema));
      QCOMPARE(panel->Dimension(), 0);
      QVERIFY(panel->Frase().isEmpty());
      auto* aviso = panel->findChild<QLabel*>(QStringLiteral("lblAvisoGeometria"));
      QVERIFY(aviso->isVisible());
      QVERIFY(aviso->text().contains(QStringLiteral("solo para sistemas de 2 incógnitas")));
      QVERIFY(!panel->findChild<QPushButton*>(QStringLiteral("cmdExportarImagen"))->isEnabled());
    }
  }

  void exportarRectas() {
    panel->Mostrar(Resolver("x + y = 3\r\nx - y = 1"));
    const QSize tamano = panel->Rectas()->size();
    const QString png = carpeta.filePath(QStringLiteral("rectas.png"));
    QVERIFY(panel->GuardarImagen(png));
    QImage imagen(png);
    QCOMPARE(imagen.size(), tamano);
    // Not blank: the lines are there in colour.
    int coloreados = 0;
    for (int y = 0; y < imagen.height(); y += 2)
      for (int x = 0; x < imagen.width(); x += 2) {
        const QColor c = imagen.pixelColor(x, y);
        coloreados += std::abs(c.red() - c.blue()) > 60 ? 1 : 0;
      }
    QVERIFY2(coloreados > 50, qPrintable(QString::number(coloreados)));

    const QString svg = carpeta.filePath(QStringLiteral("rectas.svg"));
    QVERIFY(panel->GuardarImagen(svg));
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    QVERIFY(texto.contains("<svg"));
    QVERIFY(texto.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(tamano.width()).arg(tamano.height()).toLatin1()));
    QVERIFY(texto.contains("<path") || texto.contains("<polyline"));

    // The button asks for the name through the services.
    svc.guardar = {carpeta.filePath(QStringLiteral("boton.png"))};
    panel->findChild<QPushButton*>(QStringLiteral("cmdExportarImagen"))->click();
    QVERIFY(QImage(carpeta.filePath(QStringLiteral("boton.png"))).width() > 0);
    QVERIFY(svc.mensajes.isEmpty());
  }

  void planos_data() {
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<int>("planos");
    QTest::addColumn<bool>("punto");
    QTest::addColumn<bool>("recta");
    QTest::newRow("punto") << "x + y + z = 6\r\nx - y = -1\r\nz = 3" << 3 << true << false;
    QTest::newRow("haz") << "x + y + z = 3\r\nx - y = 0\r\n2*x + z = 3" << 3 << false << true;
    QTest::newRow("prisma") << "x + z = 0\r\ny + z = 0\r\nx + y + 2*z = 1" << 3 << false << false;
  }
  void planos() {
    if (!VistaPlanos::HayOpenGL()) QSKIP("No se puede crear un contexto OpenGL: la vista en 3D no se prueba aquí");
    QFETCH(QString, sistema);
    QFETCH(int, planos);
    QFETCH(bool, punto);
    QFETCH(bool, recta);
    panel->Mostrar(Resolver(sistema.toUtf8().constData()));
    QCOMPARE(panel->Dimension(), 3);
    VistaPlanos* v = panel->Planos();
    QCOMPARE(v->NumPlanos(), planos);
    QCOMPARE(v->HayPunto(), punto);
    QCOMPARE(v->HayRecta(), recta);
    const QString png = carpeta.filePath(QStringLiteral("planos.png"));
    QVERIFY(panel->GuardarImagen(png));
    QVERIFY(QImage(png).width() >= 200);
    QString error;
    QVERIFY(!panel->GuardarImagen(carpeta.filePath(QStringLiteral("planos.svg")), &error));
    QCOMPARE(error, QStringLiteral("La vista de los planos solo se puede exportar como PNG."));
  }

  // The cut of a plane by the cube, without a screen.
  void corteDeUnPlanoPorLaCaja() {
    VistaPlanos::Caja caja;
    caja.centro = {1, 2, 3};
    caja.mitad = 5;
    FiguraGeometrica::Elemento e;
    e.normal = {0, 0, 1};
    e.termino = 3;  // z = 3: a square
    QCOMPARE(VistaPlanos::Corte(e, caja).size(), std::size_t(4));
    e.normal = {1, 1, 1};
    e.termino = 6;  // through the centre: a hexagon
    const auto hexagono = VistaPlanos::Corte(e, caja);
    QCOMPARE(hexagono.size(), std::size_t(6));
    for (const auto& p : hexagono) QVERIFY(std::fabs(p[0] + p[1] + p[2] - 6) < 1e-9);
    e.termino = 100;  // outside
    QVERIFY(VistaPlanos::Corte(e, caja).empty());
    FiguraGeometrica f;
    f.dimension = 3;
    f.hayPunto = true;
    f.punto = {40, -2, 0};
    const VistaPlanos::Caja c = VistaPlanos::Encuadre(f);
    for (int k = 0; k < 3; ++k) QVERIFY(std::fabs(f.punto[k] - c.centro[k]) < c.mitad);
  }

  // «Archivo ▸ Imprimir…» adds a page with the sentence and the picture
  // while the panel is open; a closed panel or a selection prints the text
  // alone.
  void imprimirConElDocumento_data() {
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<int>("dimension");
    QTest::newRow("rectas") << "x + y = 3\nx - y = 1" << 2;
    QTest::newRow("planos") << "x + y + z = 6\nx - y = -1\nz = 3" << 3;
  }
  void imprimirConElDocumento() {
    QFETCH(QString, sistema);
    QFETCH(int, dimension);
    if (dimension == 3 && !VistaPlanos::HayOpenGL()) QSKIP("Sin OpenGL no hay vista en 3D que imprimir");
    Banco b;
    frmMain& v = *b.ventana;
    v.show();
    Editor(v)->setPlainText(sistema);
    QVERIFY(orvanta::Resolver(v));
    const auto imprimir = [&](const char* nombre) {
      const QString pdf = carpeta.filePath(QString::fromLatin1(nombre));
      b.svc.imprimir = [&](QPrinter& p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
        return true;
      };
      Accion(v, "mnuFilePrint")->trigger();
      QFile f(pdf);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray solo = imprimir("solo.pdf");
    Accion(v, "mnInterpretacionGeometrica")->trigger();
    const QByteArray con = imprimir("con.pdf");
    QCOMPARE(Parte<PanelGeometria>(v, "panelGeometria")->Dimension(), dimension);
    QVERIFY(solo.startsWith("%PDF") && con.startsWith("%PDF"));
    QCOMPARE(Paginas(con), Paginas(solo) + 1);
    // The page holds the picture: far more than a page of a few lines.
    QVERIFY2(con.size() > solo.size() + 2000, qPrintable(QStringLiteral("%1 %2").arg(con.size()).arg(solo.size())));
    QVERIFY2(b.Faltas().isEmpty() && b.svc.mensajes.isEmpty(), qPrintable(b.Faltas()));
  }

  // A discussion by one parameter: the slider puts a value in the system,
  // and the sentence and the picture follow it; its special values are
  // positions of their own, marked and reached by the keys or a button.
  void deslizadorDelParametro_data() {
    QTest::addColumn<QString>("sistema");
    QTest::addColumn<QString>("general");
    QTest::addColumn<QList<double>>("especiales");
    QTest::addColumn<QStringList>("frases");
    QTest::newRow("rectas") << "Parámetro: m\r\nx + m*y = 1\r\nm*x + y = 1"
                            << "Las dos rectas se cortan en el punto (1, 1)" << QList<double>{-1, 1}
                            << QStringList{"Las rectas son paralelas: el sistema no tiene solución",
                                           "Las rectas coinciden: todos sus puntos son solución"};
    QTest::newRow("planos") << "Parámetro: a\r\nx + y + z = 1\r\nx + a*y + z = 1\r\nx + y + a*z = 1"
                            << "Los tres planos se cortan en el punto (1, 0, 0)" << QList<double>{1}
                            << QStringList{"Los tres planos coinciden: todos sus puntos son solución"};
    QTest::newRow("valor racional") << "Parámetro: k\r\n2*k*x + y = 1\r\n3*x + y = 2"
                                    << "Las dos rectas se cortan en el punto (0.333333333333333, 1)" << QList<double>{1.5}
                                    << QStringList{"Las rectas son paralelas: el sistema no tiene solución"};
    QTest::newRow("valores irracionales") << "Parámetro: m\r\nx + m*y = 1\r\nm*x + 2*y = 1"
                                          << "Las dos rectas se cortan en el punto (1, 0.5)"
                                          << QList<double>{-std::sqrt(2.0), std::sqrt(2.0)}
                                          << QStringList(2, "Las rectas son paralelas: el sistema no tiene solución");
  }
  void deslizadorDelParametro() {
    QFETCH(QString, sistema);
    QFETCH(QString, general);
    QFETCH(QList<double>, especiales);
    QFETCH(QStringList, frases);
    panel->Mostrar(Resolver(sistema.toUtf8().constData()));
    DeslizadorParametro* d = panel->Deslizador();
    QVERIFY(d->isVisible());
    BarraMarcada* barra = d->Barra();
    // It starts at the generic value nearest 0.
    QVERIFY(!d->Actual().especial);
    QCOMPARE(panel->Frase(), general);
    std::vector<int> marcas;
    for (double e : especiales) marcas.push_back(d->Posicion(e));
    QCOMPARE(barra->Marcas(), marcas);
    // The range goes beyond the special values on both sides.
    QVERIFY(d->Valores().front().valor < especiales.front() - 2);
    QVERIFY(d->Valores().back().valor > especiales.back() + 2);
    // Grid values go in as reduced fractions, so the road stays exact.
    QCOMPARE(d->Valores().at(static_cast<std::size_t>(d->Posicion(0.5))).sustituto, std::string("1/2"));
    for (int i = 0; i < especiales.size(); ++i) {
      barra->setValue(marcas[static_cast<std::size_t>(i)]);
      QVERIFY(d->Actual().especial);
      QCOMPARE(panel->Frase(), frases[i]);
      // A step aside is generic again, solved and drawn at once: measured at
      // a few milliseconds, bounded only against a stall (a loaded machine
      // must not fail the test).
      QElapsedTimer reloj;
      reloj.start();
      QTest::keyClick(barra, Qt::Key_Right);
      qInfo("un paso del parámetro: %lld ms", static_cast<long long>(reloj.elapsed()));
      QVERIFY2(reloj.elapsed() < 2000, qPrintable(QString::number(reloj.elapsed())));
      QVERIFY(!d->Actual().especial);
      QVERIFY2(!frases.contains(panel->Frase()), qPrintable(panel->Frase()));
    }
    // The buttons reach the special values too.
    barra->setValue(0);
    const auto botones = d->findChildren<QToolButton*>();
    QCOMPARE(botones.size(), especiales.size());
    botones.back()->click();
    QCOMPARE(barra->value(), marcas.back());
    QCOMPARE(panel->Frase(), frases.back());
    // Another solve without parameters hides the slider.
    panel->Mostrar(Resolver("x + y = 3\r\nx - y = 1"));
    QVERIFY(!d->isVisible());
  }

  // In the window, the document's discussion reaches the panel with its slider.
  void deslizadorEnLaVentana() {
    Banco b;
    frmMain& v = *b.ventana;
    v.show();
    Accion(v, "mnInterpretacionGeometrica")->trigger();
    Editor(v)->setPlainText(QStringLiteral("Parámetro: m\nx + m*y = 1\nm*x + y = 1"));
    QVERIFY(orvanta::Resolver(v));
    auto* dock = Parte<PanelGeometria>(v, "panelGeometria");
    QVERIFY(dock->Deslizador()->isVisible());
    QCOMPARE(dock->Frase(), QStringLiteral("Las dos rectas se cortan en el punto (1, 1)"));
    dock->Deslizador()->Barra()->setValue(dock->Deslizador()->Posicion(1));
    QCOMPARE(dock->Frase(), QStringLiteral("Las rectas coinciden: todos sus puntos son solución"));
    QVERIFY2(b.Faltas().isEmpty(), qPrintable(b.Faltas()));
  }

  // A value where an equation is not defined says so instead of drawing.
  void valorSinDefinir() {
    panel->Mostrar(Resolver("Parámetro: m\r\nx/m + y = 1\r\nx - y = 0"));
    DeslizadorParametro* d = panel->Deslizador();
    QVERIFY(d->isVisible());
    const int cero = d->Posicion(0);
    QVERIFY(cero >= 0);
    d->Barra()->setValue(cero);
    QCOMPARE(panel->Dimension(), 0);
    QVERIFY(!panel->Frase().isEmpty());
    QVERIFY(panel->findChild<QLabel*>(QStringLiteral("lblAvisoGeometria"))->isVisible());
  }

  // The window: «Ver ▸ Interpretación geométrica», the panel updated after
  // each solve, and the setting that ends the block with the sentence.
  void ventana() {
    QSettings(QSettings::UserScope, QStringLiteral("Orvanta")).remove(QStringLiteral("Settings"));
    {
      std::unique_ptr<QSettings> s(AbrirAjustes());
      s->setValue(QStringLiteral("Settings/InterpretacionGeometrica"), true);
    }
    Banco b;
    frmMain& v = *b.ventana;
    v.show();
    auto* dock = Parte<PanelGeometria>(v, "panelGeometria");
    QVERIFY(dock && !dock->isVisible());
    Accion(v, "mnInterpretacionGeometrica")->trigger();
    QVERIFY(dock->isVisible());
    Editor(v)->setPlainText(QStringLiteral("x + y = 3\nx - y = 1"));
    QVERIFY(orvanta::Resolver(v));
    QCOMPARE(dock->Frase(), QStringLiteral("Las dos rectas se cortan en el punto (2, 1)"));
    QVERIFY(Editor(v)->toPlainText().endsWith(QStringLiteral("\n// y = 1\n// Las dos rectas se cortan en el punto (2, 1)")));
    QCOMPARE(dock->Rectas()->NumSeries(), 3);

    // Off in the configuration dialog: the block as ever, the panel still drawn.
    b.svc.dialogo = [](QDialog& d) {
      auto& c = static_cast<frmConfig&>(d);
      if (!c.chkInterpretacion->isChecked()) return 0;
      c.chkInterpretacion->setChecked(false);
      c.cmdOk->click();
      return c.result();
    };
    Accion(v, "mnConfiguración")->trigger();
    Editor(v)->setPlainText(QStringLiteral("x + y = 1\nx + y = 2"));
    QVERIFY(orvanta::Resolver(v));
    QVERIFY(Editor(v)->toPlainText().endsWith(QStringLiteral("// Sistema incompatible")));
    QCOMPARE(dock->Frase(), QStringLiteral("Las rectas son paralelas: el sistema no tiene solución"));
    std::unique_ptr<QSettings> s(AbrirAjustes());
    QCOMPARE(s->value(QStringLiteral("Settings/InterpretacionGeometrica")).toBool(), false);
    QVERIFY2(b.Faltas().isEmpty(), qPrintable(b.Faltas()));
  }
};

QTEST_MAIN(PruebaGeometria)
#include "test_app_geometria.moc"
