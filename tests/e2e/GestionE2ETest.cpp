// The real ZEL_Test on a virtual X screen of 1280 x 720 pixels, driven by the mouse and the
// keyboard through patient management as an examiner does it: a search by name after a
// session was chosen leaves no session of the patient before to click; a search by ID of a
// patient registered once lists its sessions, whose results reopen under its ID; the first
// click on a patient after a search that found nothing lists its results; and with the
// report board open on a session, the print button is still there and prints the page of
// that patient into the PDF queue. Test programs are stood in for by the fixture program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <optional>

#include "ArranqueEnPantalla.h"
#include "ColaPdf.h"
#include "LectorPdf.h"
#include "PantallaVirtual.h"
#include "ProgramasFalsos.h"
#include "SuiteTemporal.h"
#include "SuiteZEL.h"
#include "patients/DisenoGestion.h"
#include "patients/RegistroDoctores.h"
#include "patients/RegistroPacientes.h"
#include "window/DisenoMenu.h"

namespace {

constexpr int kAncho = 1280, kAlto = 720;
constexpr double kTwipsPixel = 15;  // 96 dpi
const QByteArray kEnlaceInicial = "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n";

QPoint px(double x, double y) { return {qRound(x / kTwipsPixel), qRound(y / kTwipsPixel)}; }
QPoint centro(const DisenoMenu::Rect& r) { return px(r.Left + r.Width / 2, r.Top + r.Height / 2); }

// Where the controls of patient management lie on this screen, from the layout's numbers.
struct Lugares {
  Lugares() {
    DisenoMenu::Entrada en;
    en.AnchoForm = kAncho * kTwipsPixel;
    en.AltoForm = kAlto * kTwipsPixel;
    menu = DisenoMenu::MuestraMenu(en);
    d = DisenoGestion::MuestraGestion(menu, en.AnchoForm, en.AltoForm);
  }
  QPoint enFrmID(double x, double y) const { return px(d.FrmID.Left + x, d.FrmID.Top + y); }
  QPoint enFrmGestion(const DisenoMenu::Rect& r) const {
    return centro({d.FrmGestion.Left + r.Left, d.FrmGestion.Top + r.Top, r.Width, r.Height});
  }
  QPoint TDNI() const { return enFrmID(DisenoGestion::kLeftCaja + 600, DisenoGestion::kTopTDNI + 230); }
  QPoint TNombre() const { return enFrmID(DisenoGestion::kLeftCaja + 600, DisenoGestion::kTopTNombre + 230); }
  // A button of the main toolbar, from the left.
  QPoint Botones1(int k) const {
    return enFrmID(d.LeftBotones1 + DisenoGestion::kPrimerBoton + k * DisenoGestion::kPasoBoton + 367,
                   d.TopBotones + 120 + 367);
  }
  // The first row of a list: a few pixels below its top.
  QPoint filaListaID() const { return enFrmID(240 + 900, DisenoGestion::kTopListaID + 150); }
  QPoint filaSesiones() const {
    const DisenoGestion::Listas l = DisenoGestion::CambiaModoLista(true, d.FrmGestion.Height);
    return enFrmGestion({l.LeftSesiones, DisenoGestion::kTopListas, 900, 300});
  }
  QPoint filaPruebas() const {
    const DisenoGestion::Listas l = DisenoGestion::CambiaModoLista(true, d.FrmGestion.Height);
    return enFrmGestion({l.LeftPruebas, DisenoGestion::kTopListas, 900, 300});
  }
  QPoint CmdCambioSesiones() const { return enFrmGestion(DisenoGestion::kCmdCambio[0]); }
  QPoint boton(int k) const {
    return enFrmGestion(
        DisenoGestion::BotonLista(DisenoGestion::CambiaModoLista(true, d.FrmGestion.Height), k));
  }
  // Where the board opens in the sessions view, clear of the report and print buttons.
  DisenoMenu::Rect pizarra() const {
    const DisenoGestion::Listas v = DisenoGestion::CambiaModoLista(true, d.FrmGestion.Height);
    const DisenoMenu::Rect a = DisenoGestion::BotonLista(v, 1), b = DisenoGestion::BotonLista(v, 2);
    return DisenoGestion::Pizarra(
        kAncho * kTwipsPixel, kAlto * kTwipsPixel, DisenoGestion::kTopLbl,
        {d.FrmGestion.Left + a.Left, d.FrmGestion.Top + a.Top, b.Left + b.Width - a.Left, a.Height});
  }
  DisenoMenu::Disposicion menu;
  DisenoGestion::Disposicion d;
};

// The fixture program in place of a test program, its last start forgotten.
void olvida(const SuiteTemporal& s, const char* programa) {
  QFile::remove(s.ruta(QString("Arrancado-") + programa));
}

}  // namespace

TEST(GestionE2E, LaGestionSigueAlPacienteElegido) {
  if (PantallaVirtual::faltanHerramientas())
    GTEST_SKIP() << "xdotool and Xvfb are needed (scripts/prepara-sistema.sh installs them)";
  ASSERT_TRUE(LectorPdf::disponible()) << "pdftotext is needed (poppler-utils)";
  const QString cola = ColaPdf::cola();
  const bool hayCola = !cola.isEmpty();
  // ZEL_Test prints on the default printer: for this process and what it starts, the queue.
  std::optional<VariableEntorno> destino;
  if (hayCola) destino.emplace("LPDEST", cola.toLocal8Bit());
  SuiteTemporal s;
  instalaZEL(s);
  if (HasFatalFailure()) return;
  // A mark of this run on b2's report, to find its page among the queue's files.
  const QByteArray marca = "m" + QByteArray::number(QCoreApplication::applicationPid());
  s.creaCarpeta("Resul");
  RegistroPacientes r;
  for (auto [id, nombre] : {std::pair{"b2", "Bea"}, {"a1", "Ana"}, {"c3", "Carla"}})
    r.AnadePaciente(id, nombre);
  s.escribe("Resul/Pacientes", r.datosFichero());
  RegistroDoctores doctores;
  doctores.NumDoctores = 1;
  doctores.ClaveAdmin = "1234";
  doctores.CodigosDoctor[1] = "D1";
  doctores.ClavesDoctor[1] = "5678";
  doctores.NombresDoctor[1] = "Ruiz";
  s.escribe("Resul/Doctores", doctores.datosFichero());
  const auto cabeza = [](const QByteArray& linea) {
    return "\"A\",\"B\",1\r\n\"" + linea + "\"\r\n1,2,3\r\n";
  };
  s.escribe("Resul/AV/b2(2024-03-05)10h40m", cabeza("AV b2 OD 1,0"));
  s.escribe("Resul/Dispar/b2(2024-03-05)09h05m", cabeza("Disparidad b2 " + marca));
  s.escribe("Resul/AV/a1(2024-02-01)08h00m", cabeza("AV a1 OD 0,8"));
  instalaFalso(s, "Programas/Exe/ZEL_Dispar");
  instalaFalso(s, "Programas/Exe/ZEL_AVisP");

  PantallaVirtual x(kAncho, kAlto);
  x.ponEntorno("LC_ALL", "C.UTF-8");
  x.ponEntorno("QT_ENABLE_HIGHDPI_SCALING", "0");
  ASSERT_TRUE(x.arranca());
  QProcess zel;
  ASSERT_TRUE(arrancaEnPantalla(zel, x, s));
  x.xdotool({"key", "0"});
  QTest::qWait(500);
  x.xdotool({"type", "--delay", "80", "1234"});
  QTest::qWait(1500);

  const Lugares l;
  // A box's text replaced by typing, without Enter.
  const auto teclea = [&x](QPoint caja, const QString& texto) {
    x.clic(caja);
    x.xdotool({"key", "ctrl+a"});
    x.xdotool({"type", "--delay", "60", texto});
  };
  const QPoint CmdBusca = l.Botones1(0);

  // The sessions view for b2: its session, then the name of a1 searched. Nothing that still
  // stands where b2's session and tests were reopens anything.
  x.clic(l.CmdCambioSesiones());
  teclea(l.TDNI(), "b2");
  x.clic(CmdBusca);
  x.clic(l.filaSesiones());
  teclea(l.TNombre(), "Ana");
  x.xdotool({"key", "Return"});
  QTest::qWait(500);
  x.clic(l.filaSesiones());
  x.clic(l.filaPruebas());
  QTest::qWait(1000);
  EXPECT_EQ(s.lee("Pref/Enlace"), kEnlaceInicial);
  EXPECT_FALSE(s.existe("Arrancado-ZEL_Dispar")) << "a result reopened after the search by name";
  EXPECT_FALSE(s.existe("Arrancado-ZEL_AVisP")) << "a result reopened after the search by name";

  // A search by ID of a patient registered once: its session and the earliest test of it.
  teclea(l.TDNI(), "b2");
  x.clic(CmdBusca);
  x.clic(l.filaSesiones());
  x.clic(l.filaPruebas());
  QByteArray arranque = arrancado(s, "ZEL_Dispar");
  EXPECT_TRUE(arranque.endsWith("\"b2\",\"b2(2024-03-05)09h05m\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n"))
      << arranque.constData();
  olvida(s, "ZEL_Dispar");

  // A search that finds nothing, then a1 listed and clicked once: its results show at once.
  teclea(l.TDNI(), "zz");
  x.clic(CmdBusca);
  teclea(l.TDNI(), "a1");
  x.xdotool({"key", "Return"});
  QTest::qWait(500);
  x.clic(l.filaListaID());
  x.clic(l.filaSesiones());
  x.clic(l.filaPruebas());
  arranque = arrancado(s, "ZEL_AVisP");
  EXPECT_TRUE(arranque.endsWith("\"a1\",\"a1(2024-02-01)08h00m\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n"))
      << arranque.constData();
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"a1\",\"a1(2024-02-01)08h00m\",\"#TRUE#\"\r\n\"T\",\"#FALSE#\"\r\n");

  // b2's session report on the board, then its print button where the panel has it: the
  // page of b2 goes to the PDF queue and the board stays open.
  teclea(l.TDNI(), "b2");
  x.clic(CmdBusca);
  x.clic(l.filaSesiones());
  const QSet<QString> previos = hayCola ? ColaPdf::pdfs() : QSet<QString>();
  x.clic(l.boton(1));
  QTest::qWait(500);
  const QImage antes = x.captura(s.ruta("pizarra.png"));
  x.clic(l.boton(2));
  QTest::qWait(800);
  x.xdotool({"key", "Return"});  // the print question, answered OK
  QTest::qWait(1500);
  const QImage despues = x.captura(s.ruta("impresa.png"));
  ASSERT_FALSE(antes.isNull());
  // The board is a white page, and its lower part is blank for a report this short.
  const DisenoMenu::Rect pizarra = l.pizarra();
  const QPoint enPizarra = px(pizarra.Left + pizarra.Width / 2, pizarra.Top + pizarra.Height - 400);
  EXPECT_EQ(QColor(antes.pixel(enPizarra)), QColor(Qt::white)) << "the board did not open";
  EXPECT_EQ(QColor(despues.pixel(enPizarra)), QColor(Qt::white)) << "the print button closed the board";
  if (!hayCola) {
    zel.kill();
    zel.waitForFinished(5000);
    GTEST_SKIP() << "no cups-pdf queue (ZEL_COLA_PDF, or PDF): scripts/prepara-impresora.sh sets one up";
  }
  const auto impreso = ColaPdf::espera(previos, QString::fromLatin1("Disparidad b2 " + marca));
  ASSERT_TRUE(impreso.has_value()) << "no page in " << ColaPdf::carpeta().toStdString();
  EXPECT_TRUE(impreso->second.contains("ID: b2")) << impreso->second.toStdString();
  EXPECT_TRUE(impreso->second.contains("AV b2 OD 1,0")) << impreso->second.toStdString();
  EXPECT_FALSE(impreso->second.contains("a1")) << impreso->second.toStdString();
  QFile::remove(impreso->first);

  zel.kill();
  zel.waitForFinished(5000);
}
