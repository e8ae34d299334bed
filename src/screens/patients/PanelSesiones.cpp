/*
 * Lists the current patient's results, found by SesionesPaciente in the result folders, in two
 * views chosen by the CmdCambio buttons. In the sessions view the sessions list comes first and a
 * chosen session fills the tests list. In the tests view the tests list comes first and a chosen
 * test fills the sessions list with its dates. PorSesiones decides which search each list click
 * runs, and Sesiones keeps the link rows (Enlaces, PruebaEnlace, UltEnlace) that a later row click
 * hands to MenuPrincipal::ReabreResultado. The report and print buttons drive the board through
 * EstadoPizarra::Avanza and the informePedido, informeCerrado and impresionPedida signals, and
 * PonBotones takes back the state the board reports.
 */
#include "screens/patients/PanelSesiones.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "launcher/MenuPrincipal.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;
using namespace DisenoGestion;

namespace {

// Background of the CmdCambio button whose view is showing; the other button keeps the palette's
// button colour.
constexpr QRgb kActivo = qRgb(255, 255, 192);  // a button that marks the active choice

// Texts held as bytes in the Texto1252 encoding, turned into a QString for the widgets.
QString u(const QByteArray& t) { return Texto1252::aUnicode(t); }

// The hourglass while the folders are listed.
struct RelojArena {
  // The cursor is set on construction and restored by the destructor, so each scope below keeps
  // the wait cursor only around its folder search, and leaving the scope early still restores it.
  RelojArena() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~RelojArena() { QGuiApplication::restoreOverrideCursor(); }
};

// A hover hint named after its LbM index, boxed and hidden until its button's ratonEncima shows
// it.
QLabel* pista(QWidget* padre, int i) {
  auto* l = new QLabel(padre);
  l->setObjectName(Controles::Elemento(Controles::LbM, i));
  l->setFrameShape(QFrame::Box);
  l->setAutoFillBackground(true);
  l->hide();
  return l;
}

}  // namespace

// Builds and wires the widgets, lays out the starting view and stays hidden until Abre places it.
PanelSesiones::PanelSesiones(const SuiteInstalada& suite, PacientesYDiario&, PacienteYDoctor& actual,
                             const PreferenciasZEL& preferencias, const TextosZEL& textos, QWidget* padre)
    : QFrame(padre), suite_(suite), actual_(actual), preferencias_(preferencias), textos_(textos) {
  setObjectName(Controles::FrmGestion);
  setAutoFillBackground(true);
  setMouseTracking(true);

  // Index 0 is the sessions view and 1 the tests view; the header over each list shares its
  // button's label and is stored one index higher.
  const char* rotulos[2] = {"Sesiones", "Pruebas"};
  for (int i = 0; i < 2; ++i) {
    CmdCambio[i] = new QPushButton(QString::fromLatin1(rotulos[i]), this);
    CmdCambio[i]->setObjectName(Controles::Elemento(Controles::CmdCambio, i));
    CmdCambio[i]->setAutoFillBackground(true);
    ponRect(CmdCambio[i], kCmdCambio[i]);
    connect(CmdCambio[i], &QPushButton::clicked, this, [this, i] { CmdCambio_Click(i); });
    Lbl[i + 1] = new QLabel(QString::fromLatin1(rotulos[i]), this);
    Lbl[i + 1]->setObjectName(Controles::Elemento(Controles::Lbl, i + 1));
    // A QLabel gives no click signal, so eventFilter turns a press on a header into Lbl_Click.
    Lbl[i + 1]->installEventFilter(this);
  }
  // Both headers get the first header's font made bold.
  QFont negrita = Lbl[1]->font();
  negrita.setBold(true);
  for (int i : {1, 2}) Lbl[i]->setFont(negrita);

  // ListaElegible calls alElegir with the chosen row, which goes to that list's click handler.
  ListaSesiones = new ListaElegible<QListWidget>(this);
  ListaSesiones->setObjectName(Controles::ListaSesiones);
  ListaSesiones->alElegir = [this](int fila) { ListaSesiones_Click(fila); };
  ListaPruebas = new ListaElegible<QListWidget>(this);
  ListaPruebas->setObjectName(Controles::ListaPruebas);
  ListaPruebas->alElegir = [this](int fila) { ListaPruebas_Click(fila); };

  const auto boton = [this](const char* nombre, const char* imagen) {
    auto* b = new CuadroImagen(QString::fromLatin1(imagen), this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCursor(Qt::PointingHandCursor);
    b->setMouseTracking(true);
    // As the patient list's buttons: a click reads an ID box left for it first.
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
  };
  CmdExcel = boton("CmdExcel", "ImgExcel1");
  CmdInforme = boton("CmdInforme", "ImgClip0");
  CmdPrinter = boton("CmdPrinter", "ImgPrint0");
  // Only hints 8, 9 and 12 are created here; the other LbM slots stay null.
  for (int i : {8, 9, 12}) LbM[i] = pista(this, i);
  // The viewer is asked for the test that the last click on the tests list stored in PruebaActual.
  connect(CmdExcel, &CuadroImagen::pulsado, this, [this] { emit visorPedido(Sesiones.PruebaActual); });
  connect(CmdInforme, &CuadroImagen::pulsado, this, &PanelSesiones::CmdInforme_Click);
  connect(CmdPrinter, &CuadroImagen::pulsado, this, &PanelSesiones::CmdPrinter_Click);
  connect(CmdExcel, &CuadroImagen::ratonEncima, this, [this] { LbM[12]->show(); });
  // The report and print hints exclude each other: hovering one hides the other.
  connect(CmdInforme, &CuadroImagen::ratonEncima, this, [this] {
    LbM[8]->show();
    LbM[9]->hide();
  });
  connect(CmdPrinter, &CuadroImagen::ratonEncima, this, [this] {
    LbM[9]->show();
    LbM[8]->hide();
  });

  Sesiones.RutaResultados = suite_.Carpetas.RutaResultados;
  // Every change of the current patient reaches SiguePaciente.
  connect(&actual_, &PacienteYDoctor::pacienteCambiado, this, &PanelSesiones::SiguePaciente);
  // PorSesiones starts false, so the first layout is the tests view, searched before the panel is
  // ever shown.
  CambiaModoLista();
  hide();
}

// Spanish or English as Idioma::Elige picks, turned back into Texto1252 bytes so it joins other
// byte texts.
QByteArray PanelSesiones::Texto(const char* es, const char* en) const {
  return Texto1252::desdeUnicode(Idioma::Elige(es, en));
}

// Placed in the layout's FrmGestion rectangle; the viewer button is hidden and the board closed,
// and the view is laid out again because its list sizes depend on the panel's new height and
// width.
void PanelSesiones::Abre(const DisenoGestion::Disposicion& d) {
  ponRect(this, d.FrmGestion);
  CmdExcel->hide();
  ReponeInforme();
  show();
  CambiaModoLista();
}

// The lists, headers and buttons are placed from DisenoGestion's layout for the view and panel
// size, the active view's button is marked, and the view's first list is searched again.
void PanelSesiones::CambiaModoLista() {
  // The folders and names of the installed suite, in the language now loaded.
  Sesiones.RutaResultados = suite_.Carpetas.RutaResultados;
  Sesiones.CarpetasPrueba = suite_.Pruebas.CarpetasPrueba;
  Sesiones.Cabe = textos_.Cabe;

  const Listas l = DisenoGestion::CambiaModoLista(PorSesiones, alto(this), ancho(this));
  const QColor cara = palette().color(QPalette::Button);
  ponFondo(CmdCambio[0], PorSesiones ? QColor(kActivo) : cara);
  ponFondo(CmdCambio[1], PorSesiones ? cara : QColor(kActivo));
  ponRect(ListaSesiones, l.LeftSesiones, l.TopSesiones, l.AnchoSesiones, l.AltoSesiones);
  ponRect(ListaPruebas, l.LeftPruebas, l.TopPruebas, l.AnchoPruebas, kAltoPruebas);
  ponRect(Lbl[1], l.LeftSesiones, TopCabecera(l.TopSesiones), l.AnchoSesiones, kAltoLbl);
  ponRect(Lbl[2], l.LeftPruebas, TopCabecera(l.TopPruebas), l.AnchoPruebas, kAltoLbl);
  CuadroImagen* cuadros[3] = {CmdExcel, CmdInforme, CmdPrinter};
  const int pistas[3] = {12, 8, 9};
  // Each button is placed by BotonLista, with its hint a fixed gap below it and no wider than the
  // room left before the panel's right margin.
  for (int i = 0; i < 3; ++i) {
    const DisenoMenu::Rect b = BotonLista(l, i);
    ponRect(cuadros[i], b);
    ponRect(LbM[pistas[i]], b.Left, b.Top + kAltoBoton + kBajoBoton,
            std::min(1935.0, ancho(this) - b.Left - kMargen), kAltoPista);
  }
  // Only the list that the view starts from is searched; the other stays empty until a row is
  // chosen, and focus goes to the button of the other view.
  if (PorSesiones) {
    BuscaSesiones();
    ListaPruebas->clear();
    CmdCambio[1]->setFocus();
  } else {
    BuscaPruebas();
    ListaSesiones->clear();
    CmdCambio[0]->setFocus();
  }
}

// Any previous rows are removed before the new lines are added.
void PanelSesiones::Llena(QListWidget* lista, const QList<QByteArray>& lineas) {
  lista->clear();
  for (const QByteArray& l : lineas) lista->addItem(u(l));
}

// Every folder error of the last search is shown in one message, one per line; with no errors
// nothing is shown.
void PanelSesiones::AvisaCarpetas() {
  if (Sesiones.Errores.isEmpty()) return;
  QString texto = u(Texto("No se puede leer la carpeta de resultados:", "A results folder cannot be read:"));
  for (const Resultado& r : Sesiones.Errores) texto += '\n' + r.mensaje;
  CuadroMensaje::muestra(this, texto, QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                         CuadroMensaje::Icono::Error);
}

// Hides the help, searches the current ID's sessions under the wait cursor, marks the patient as
// existing, and only then fills the list.
void PanelSesiones::BuscaSesiones() {
  emit ayudaOcultada();
  QList<QByteArray> sesiones;
  {
    // The scope ends before the rows and any error message appear, so the wait cursor is gone by
    // then.
    RelojArena reloj;
    ListaSesiones->clear();
    sesiones = Sesiones.BuscaSesiones(actual_.IDActual());
  }
  // The patient's results may be reopened, and the patient saved and deleted.
  EstadoPaciente p = actual_.Paciente();
  p.PacienteExiste = true;
  actual_.CambiaPaciente(p, OrigenCambio::Sesiones);
  // Filled after the change is announced, so a notice that empties the lists cannot wipe the new
  // rows.
  Llena(ListaSesiones, sesiones);
  AvisaCarpetas();
}

// The session searched is the row chosen in the sessions list.
void PanelSesiones::BuscaPruebasSesion() {
  {
    RelojArena reloj;
    Llena(ListaPruebas, Sesiones.BuscaPruebasSesion(actual_.IDActual(), ListaSesiones->FilaElegida()));
  }
  AvisaCarpetas();
}

void PanelSesiones::BuscaPruebas() {
  Llena(ListaPruebas, Sesiones.BuscaPruebas(actual_.IDActual()));
  AvisaCarpetas();
}

// Only the ID is passed; the click that calls this has already stored the chosen test in
// Sesiones.PruebaActual.
void PanelSesiones::BuscaSesionesPrueba() {
  {
    RelojArena reloj;
    Llena(ListaSesiones, Sesiones.BuscaSesionesPrueba(actual_.IDActual()));
  }
  AvisaCarpetas();
}

// A notice that opens the panel shows it and may run a search; otherwise its flags decide whether
// the board closes and the lists empty.
void PanelSesiones::SiguePaciente(const AvisoPaciente& aviso) {
  if (aviso.AbrePanel()) {
    // A click on the patient list: the panel shown, the report reset, the test list emptied.
    show();
    ReponeInforme();
    ListaPruebas->clear();
    // Only a choice made in the patient list goes on to search; other origins leave the panel open
    // with its tests list empty.
    if (aviso.origen != OrigenCambio::Eleccion) return;
    // Then the chosen patient's first list of the view. In the tests view its tests, not
    // its sessions: the sessions list there holds the dates of one test, whose clicks
    // reopen the link rows of the last test listed.
    if (PorSesiones) {
      BuscaSesiones();
    } else {
      // Relays the tests view, which lists the patient's tests and empties the sessions list.
      CambiaModoLista();
      // As the session search of the other view does.
      EstadoPaciente p = actual_.Paciente();
      p.PacienteExiste = true;
      actual_.CambiaPaciente(p, OrigenCambio::Sesiones);
    }
    return;
  }
  if (aviso.ReponeInforme()) ReponeInforme();
  if (aviso.VaciaListas()) VaciaListas();
}

// With UltEnlace at -1, Reabre and a tests-list click in the sessions view refuse every row until
// a new search sets it.
void PanelSesiones::VaciaListas() {
  ListaSesiones->clear();
  ListaPruebas->clear();
  Sesiones.UltEnlace = -1;
  CmdExcel->hide();
}

// The board is told to close only when it is open; both buttons return to their first image and
// are disabled.
void PanelSesiones::ReponeInforme() {
  if (pizarraAbierta_) emit informeCerrado();
  pizarraAbierta_ = false;
  CmdInforme->ponImagen(QStringLiteral("ImgClip0"));
  CmdInforme->setEnabled(false);
  CmdPrinter->ponImagen(QStringLiteral("ImgPrint0"));
  CmdPrinter->setEnabled(false);
}

// Each image changes only when the state carries a new face; the report button is enabled whenever
// its face changes, while the print button always takes ImpresoraActiva.
void PanelSesiones::PonBotones(const EstadoPizarra::Estado& e) {
  pizarraAbierta_ = e.Abierta;
  if (e.CaraInforme != EstadoPizarra::kSinCambio) {
    CmdInforme->ponImagen(QStringLiteral("ImgClip%1").arg(e.CaraInforme));
    CmdInforme->setEnabled(true);
  }
  if (e.CaraImpresora != EstadoPizarra::kSinCambio)
    CmdPrinter->ponImagen(QStringLiteral("ImgPrint%1").arg(e.CaraImpresora));
  CmdPrinter->setEnabled(e.ImpresoraActiva);
}

// The view is set and laid out first, and the board is closed afterwards.
void PanelSesiones::CmdCambio_Click(int indice) {
  PorSesiones = indice == 0;
  CambiaModoLista();
  ReponeInforme();
}

// A click in either list closes the board and leaves the report button on.
void PanelSesiones::ListaSesiones_Click(int fila) {
  // The viewer button is hidden, as only a row of the tests list names a test for it.
  CmdExcel->hide();
  ReponeInforme();
  // The print image is updated but the button stays disabled, as ReponeInforme just turned it off.
  CmdInforme->ponImagen(QStringLiteral("ImgClip1"));
  CmdInforme->setEnabled(true);
  CmdPrinter->ponImagen(QStringLiteral("ImgPrint1"));
  // In the sessions view a session row lists its tests; in the tests view the row is a date of the
  // chosen test and reopens that result directly.
  if (PorSesiones)
    BuscaPruebasSesion();
  else
    Reabre(fila);
}

void PanelSesiones::ListaPruebas_Click(int fila) {
  CmdExcel->show();
  ReponeInforme();
  CmdInforme->ponImagen(QStringLiteral("ImgClip1"));
  CmdInforme->setEnabled(true);
  // A row below 0, as when no row is chosen, counts as row 0: fila -1 gives r 0.
  const int r = std::max(fila, 0);
  // In the tests view the row picks an entry of PruebasLista, the viewer button is shown only if
  // that test has a viewer, and its sessions are listed.
  if (!PorSesiones) {
    Sesiones.PruebaActual = Sesiones.PruebasLista.value(r);
    CmdExcel->setVisible(!suite_.Pruebas.Visores.value(Sesiones.PruebaActual).isEmpty());
    ListaSesiones->clear();
    BuscaSesionesPrueba();
  } else {
    // Rows past the last link row have nothing to reopen, so after VaciaListas, with UltEnlace at
    // -1, even row 0 is ignored.
    if (r > Sesiones.UltEnlace) return;
    Sesiones.PruebaActual = Sesiones.PruebaEnlace[r];
    CmdExcel->setVisible(!suite_.Pruebas.Visores.value(Sesiones.PruebaActual).isEmpty());
    Reabre(r);
  }
}

// Rows outside the link rows are ignored; the current patient is given by value, and it is adopted
// back only when its ID has changed.
void PanelSesiones::Reabre(int fila) {
  if (fila < 0 || fila > Sesiones.UltEnlace) return;
  EstadoPaciente p = actual_.Paciente();
  const Resultado r =
      MenuPrincipal::ReabreResultado(suite_, p, Sesiones.Enlaces[fila], Sesiones.PruebaActual);
  // An empty current ID was handed over as "0", which is the current ID now.
  if (p.IDActual != actual_.IDActual()) actual_.CambiaPaciente(p);
  // A failed reopening is reported upward rather than shown here.
  if (!r) emit arranqueFallido(r);
}

// The header over the test list sorts a session's tests by time or by table order. In the
// tests view its rows are dates of one test, not sessions: the click does nothing there.
void PanelSesiones::Lbl_Click(int indice) {
  // Acts only on the tests header, in the sessions view, with a session chosen.
  if (indice != 2 || !PorSesiones || ListaSesiones->FilaElegida() < 0) return;
  Sesiones.OrdenPorHora = !Sesiones.OrdenPorHora;
  BuscaPruebasSesion();
}

// EstadoPizarra decides from the board's open state whether this click builds the report or closes
// the board; page 1 of 1 is passed as the current and total pages.
void PanelSesiones::CmdInforme_Click() {
  const EstadoPizarra::Estado e =
      EstadoPizarra::Avanza(EstadoPizarra::Evento::Informe, pizarraAbierta_, 1, 1);
  if (e.Construye) {
    InformeResultados informe;
    // Shown in the report after any entry that cannot be read, set off by a leading space.
    informe.TextoIlegible = ' ' + Texto("(no se puede leer)", "(cannot be read)");
    {
      RelojArena reloj;
      // A session report is built for the current ID; a test report comes from Sesiones alone.
      if (PorSesiones)
        informe.CargaInformeSesion(Sesiones, actual_.IDActual());
      else
        informe.CargaInformePrueba(Sesiones);
    }
    // The report and print buttons, in the board's coordinates (the screen's).
    const DisenoMenu::Rect botones{izquierda(this) + izquierda(CmdInforme), arriba(this) + arriba(CmdInforme),
                                   izquierda(CmdPrinter) + ancho(CmdPrinter) - izquierda(CmdInforme),
                                   alto(CmdInforme)};
    // At the top of the lists' headers: with the lists one above the other, the upper one.
    emit informePedido(informe, actual_.IDActual(), PorSesiones, Sesiones.FechaSesion,
                       std::min(arriba(Lbl[1]), arriba(Lbl[2])), botones);
  } else {
    emit informeCerrado();
  }
  // The resulting state is applied whether the board opened or closed, so the button images follow
  // it.
  PonBotones(e);
}

// The question and title come from TextosImprime entries 0 and 1, empty if the list is shorter;
// only an OK answer asks the board to print.
void PanelSesiones::CmdPrinter_Click() {
  const QByteArray pregunta = textos_.TextosImprime.value(0);
  if (CuadroMensaje::muestra(this, u(pregunta), u(textos_.TextosImprime.value(1)),
                             CuadroMensaje::Botones::AceptarCancelar,
                             CuadroMensaje::Icono::Pregunta) == CuadroMensaje::Respuesta::Aceptar)
    emit impresionPedida();
}

// A press on either header is consumed after running Lbl_Click; every other event goes to QFrame.
bool PanelSesiones::eventFilter(QObject* objeto, QEvent* ev) {
  if (ev->type() == QEvent::MouseButtonPress)
    for (int i : {1, 2})
      if (objeto == Lbl[i]) {
        Lbl_Click(i);
        return true;
      }
  return QFrame::eventFilter(objeto, ev);
}

void PanelSesiones::OcultaRotulos() {
  LbM[8]->hide();
  LbM[9]->hide();
}

// Moving over the panel itself, not over a button, hides the report and print hints.
void PanelSesiones::mouseMoveEvent(QMouseEvent* ev) {
  OcultaRotulos();
  QFrame::mouseMoveEvent(ev);
}
