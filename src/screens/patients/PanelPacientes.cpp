#include "screens/patients/PanelPacientes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>

#include "patients/ActualizaPaciente.h"
#include "patients/BorraPaciente.h"
#include "patients/FiltraID.h"
#include "patients/TextosGestion.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/interfaz/ListaElegible.h"
#include "screens/patients/ModeloListaID.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"
#include "window/ui/Piezas.h"

using namespace Colocacion;
using Piezas::botonImagen;

namespace {

using namespace DisenoGestion;

double boton(int k) { return kPrimerBoton + k * kPasoBoton; }

QFont letra(const char* familia, double puntos, bool negrita) {
  QFont f(QString::fromLatin1(familia));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

QLabel* rotuloCaja(QWidget* padre, const char* nombre, const QString& texto, double top) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setFont(letra("Arial", 12, true));
  ponTexto(l, Qt::white);
  ponRect(l, 240, top + 45, kLeftCaja - 300, 375);
  return l;
}

// The widget or one of its parents has this name.
bool dentroDe(const QWidget* w, const char* nombre) {
  for (; w; w = w->parentWidget())
    if (w->objectName() == QLatin1String(nombre)) return true;
  return false;
}

}  // namespace

PanelPacientes::PanelPacientes(const SuiteInstalada& suite, PacientesYDiario& registro,
                               PacienteYDoctor& actual, const TextosZEL& textos, MensajesZEL& mensajes,
                               QWidget* padre)
    : QFrame(padre),
      suite_(suite),
      registro_(registro),
      actual_(actual),
      textos_(textos),
      mensajes_(mensajes) {
  setObjectName(Controles::FrmID);
  setAutoFillBackground(true);
  setMouseTracking(true);
  ponRect(this, 240, 860, DisenoMenu::kAnchoFrmID, 6000);

  Botones1 = Piezas::panel(this, Controles::Botones1);
  ponRect(Botones1, 0, 240, DisenoMenu::kAnchoBotones1, DisenoMenu::kAltoBotones);
  CmdBusca = botonImagen(Botones1, "CmdBusca", "ImgBusca0", boton(0));
  CmdBuscaNom = botonImagen(Botones1, "CmdBuscaNom", "ImgBuscaNom0", boton(1));
  CmdListaID = botonImagen(Botones1, "CmdListaID", "ImgListaID0", boton(2));
  CmdNuevo = botonImagen(Botones1, "CmdNuevo", "ImgNuevo0", boton(3));
  CmdEditor = botonImagen(Botones1, "CmdEditor", "ImgEdit0", boton(4));
  CmdAyuda = botonImagen(Botones1, "CmdAyuda", "ImgAyuda0", boton(5));
  CmdVale = botonImagen(Botones1, "CmdVale", "ImgVale0", boton(6));
  Botones3 = Piezas::panel(this, Controles::Botones3);
  ponRect(Botones3, 0, 240, DisenoMenu::kAnchoBotones3, DisenoMenu::kAltoBotones);
  CmdActualiza = botonImagen(Botones3, "CmdActualiza", "ImgSave0", boton(0));
  CmdBorra = botonImagen(Botones3, "CmdBorra", "ImgBorra0", boton(1));
  CmdCambiaID = botonImagen(Botones3, "CmdCambiaID", "ImgCambiaID0", boton(2));
  CmdAyuda2 = botonImagen(Botones3, "CmdAyuda2", "ImgAyuda0", boton(3));
  CmdExit = botonImagen(Botones3, "CmdExit", "ImgExit0", boton(4));
  Botones3->hide();
  for (QWidget* barra : {Botones1, Botones3}) barra->setMouseTracking(true);
  // A click on a button takes the focus: an ID box left for the button is read (its lost
  // focus lists the ID) before the button does its work, not at the next click elsewhere.
  for (CuadroImagen* b : findChildren<CuadroImagen*>()) b->setFocusPolicy(Qt::ClickFocus);

  LbM.resize(17);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 15}) {
    auto* l = new QLabel(this);
    l->setObjectName(Controles::Elemento(Controles::LbM, i));
    l->setFont(letra("Arial", 9, true));
    ponTexto(l, Qt::white);
    l->hide();
    LbM[i] = l;
  }

  rotuloCaja(this, "Label3(0)", QStringLiteral("ID: "), kTopTDNI);
  TDNI = new QLineEdit(this);
  TDNI->setObjectName("TDNI");
  TDNI->setFont(letra("Tahoma", 12, true));
  ponRect(TDNI, kLeftCaja, kTopTDNI, 2535, kAltoCaja);
  rotuloCaja(this, Controles::Elemento(Controles::Lbl, 6).constData(), QStringLiteral("Nombre"), kTopTNombre);
  TNombre = new QLineEdit(this);
  TNombre->setObjectName("TNombre");
  TNombre->setFont(letra("Tahoma", 12, false));
  ponRect(TNombre, kLeftCaja, kTopTNombre, DisenoMenu::kAnchoFrmID - kLeftCaja - 240, kAltoCaja);
  for (QLineEdit* c : {TDNI, TNombre}) c->installEventFilter(this);

  auto* lista = new ListaElegible<QListView>(this);
  lista->alElegir = [this](int fila) { ListaID_Click(fila); };
  ListaID = lista;
  ListaID->setObjectName(Controles::ListaID);
  ListaID->setFont(letra("Courier New", 11, false));
  // Every row is one line of one font: the view need not measure them one by one.
  ListaID->setUniformItemSizes(true);
  ListaID->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListaID->setSelectionMode(QAbstractItemView::SingleSelection);
  modelo_ = new ModeloListaID(registro_.Registro.Tablas(), lista_, this);
  ListaID->setModel(modelo_);
  ListaID->viewport()->installEventFilter(this);
  ponRect(ListaID, 240, kTopListaID, DisenoMenu::kAnchoFrmID - 480, 2000);

  Tdoctor1 = new QLabel(this);
  Tdoctor1->setObjectName(Controles::Tdoctor1);
  Tdoctor1->hide();

  auto pista = [this](CuadroImagen* b, int hint) {
    connect(b, &CuadroImagen::ratonEncima, this, [this, hint] {
      OcultaRotulos();
      LbM[hint]->show();
      LbM[hint]->raise();
    });
  };
  pista(CmdBusca, 0);
  pista(CmdActualiza, 1);
  pista(CmdBorra, 2);
  pista(CmdAyuda, 3);
  pista(CmdAyuda2, 3);
  pista(CmdVale, 4);
  pista(CmdBuscaNom, 5);
  pista(CmdListaID, 6);
  pista(CmdNuevo, 7);
  pista(CmdEditor, 13);
  pista(CmdExit, 14);
  pista(CmdCambiaID, 15);

  connect(CmdBusca, &CuadroImagen::pulsado, this, &PanelPacientes::CmdBusca_Click);
  // The report is reset by the listing's announcement.
  connect(CmdBuscaNom, &CuadroImagen::pulsado, this, &PanelPacientes::BuscaNombre);
  connect(CmdListaID, &CuadroImagen::pulsado, this, &PanelPacientes::CmdListaID_Click);
  connect(CmdNuevo, &CuadroImagen::pulsado, this, &PanelPacientes::nuevoPedido);
  connect(CmdEditor, &CuadroImagen::pulsado, this, &PanelPacientes::CmdEditor_Click);
  connect(CmdExit, &CuadroImagen::pulsado, this, &PanelPacientes::CmdExit_Click);
  connect(CmdActualiza, &CuadroImagen::pulsado, this, &PanelPacientes::CmdActualiza_Click);
  connect(CmdBorra, &CuadroImagen::pulsado, this, &PanelPacientes::CmdBorra_Click);
  connect(CmdCambiaID, &CuadroImagen::pulsado, this, &PanelPacientes::cambiaIDPedido);
  connect(CmdVale, &CuadroImagen::pulsado, this, &PanelPacientes::vuelveMenu);
  connect(CmdAyuda, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(13); });
  connect(CmdAyuda2, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(16); });
  connect(&actual_, &PacienteYDoctor::doctorCambiado, this, &PanelPacientes::PonDoctor);
  connect(&actual_, &PacienteYDoctor::pacienteCambiado, this, &PanelPacientes::SiguePaciente);
  CmdActualiza->installEventFilter(this);
}

void PanelPacientes::PonDoctor(const QByteArray& rotulo) {
  Tdoctor1->setText(Texto1252::aUnicode(rotulo));
  Tdoctor1->hide();
}

void PanelPacientes::SiguePaciente(const AvisoPaciente& aviso) {
  if (aviso.MuestraID()) TDNI->setText(Texto1252::aUnicode(aviso.ahora.IDActual));
  const bool conID = !aviso.ahora.IDActual.isEmpty();
  // CompruebaPaciente: the editing buttons for a known ID, off for an unknown one.
  if (aviso.origen == OrigenCambio::Comprobacion && conID) {
    CmdBorra->setEnabled(aviso.ahora.PacienteExiste);
    CmdActualiza->setEnabled(aviso.ahora.PacienteExiste);
  }
  // A session search for the patient: deleting and saving it are possible.
  if (aviso.origen == OrigenCambio::Sesiones) {
    CmdBorra->setEnabled(true);
    CmdActualiza->setEnabled(true);
  }
}
QByteArray PanelPacientes::TextoTDNI() const { return Texto1252::desdeUnicode(TDNI->text()); }
QByteArray PanelPacientes::TextoTNombre() const { return Texto1252::desdeUnicode(TNombre->text()); }

void PanelPacientes::CentraRotulo(int hint, const QWidget* barra, const QWidget* b) {
  QLabel* l = LbM[hint];
  l->adjustSize();
  ponLugar(l, DisenoMenu::CentraRotulo(izquierda(barra), izquierda(b), ancho(b), ancho(l)),
           arriba(Botones1) + alto(Botones1));
}

double PanelPacientes::TopBajoBotones() const { return arriba(this) + arriba(Botones1) + alto(Botones1); }

void PanelPacientes::PonCaraEditor() { CmdEditor->ponImagen(PacienteElegido_ ? "ImgEdit1" : "ImgEdit0"); }

void PanelPacientes::Abre(const DisenoGestion::Disposicion& d, bool primera) {
  ponRect(this, d.FrmID);
  ponLugar(Botones1, d.LeftBotones1, d.TopBotones);
  ponLugar(Botones3, d.LeftBotones3, d.TopBotones);
  Botones1->show();
  Botones3->hide();
  for (auto [hint, barra, b] : {std::tuple<int, QWidget*, QWidget*>{0, Botones1, CmdBusca},
                                {1, Botones1, CmdActualiza},
                                {2, Botones3, CmdBorra},
                                {3, Botones1, CmdAyuda},
                                {4, Botones1, CmdVale},
                                {5, Botones1, CmdBuscaNom},
                                {6, Botones1, CmdListaID},
                                {7, Botones1, CmdNuevo},
                                {13, Botones1, CmdEditor},
                                {14, Botones3, CmdExit},
                                {15, Botones3, CmdCambiaID}})
    CentraRotulo(hint, barra, b);

  PacienteElegido_ = !actual_.IDActual().isEmpty();
  PonCaraEditor();
  ponRect(ListaID, izquierda(ListaID), kTopListaID, ancho(ListaID),
          ancho(this) > 0 ? alto(this) - kTopListaID - 240 : 0);

  // Another station may have changed the register since the list was built: its rows
  // would point at other entries.
  registro_.Registro.Refresca();
  const bool cambiado = registro_.Registro.Version() != versionLista_;
  // The first opening clears the current ID and lists the patient in TDNI, or all.
  if (primera || cambiado) MuestraPacientes();
  ponLugar(Tdoctor1, izquierda(Tdoctor1), d.TopTdoctor1);
  show();
  OcultaRotulos();
}

void PanelPacientes::OcultaRotulos() {
  for (int i = 0; i <= 16; ++i)
    if (LbM[i] && i != 8 && i != 9) LbM[i]->hide();
}

void PanelPacientes::Renueva() {
  const RegistroPacientes& r = registro_.Registro.Tablas();
  const QList<qint16> filas(r.PacientesLista.cbegin(), r.PacientesLista.cbegin() + lista_.NumFilas);
  // A listing that shows the same entries again (the ID box left for a click on the list)
  // keeps the rows, so the click goes on to choose its row.
  const bool mismas = registro_.Registro.Version() == versionLista_ && filas == filasLista_;
  versionLista_ = registro_.Registro.Version();
  filasLista_ = filas;
  if (mismas)
    modelo_->RefrescaTextos();
  else
    modelo_->Renueva();
  ListaID->setEnabled(true);
  ListaID->update();
}

void PanelPacientes::MuestraPacientes() {
  // Step 1: the sessions and tests lists of the right panel are emptied by the announcement
  // below, whatever the ID; the new-patient box and the help go now.
  emit nuevoOcultado();
  emit ayudaOcultada();
  registro_.Registro.Refresca();
  RegistroPacientes& r = registro_.Registro.Tablas();
  EstadoPaciente p = actual_.Paciente();
  p.IDActual = TextoTDNI();
  TNombre->clear();
  lista_.MuestraPacientes(r, p.IDActual);
  if (!p.IDActual.isEmpty()) {
    p.PacienteExiste = lista_.PacienteExiste;
    p.NumHallados = lista_.NumHallados;
    if (lista_.PacienteExiste) TNombre->setText(Texto1252::aUnicode(lista_.NombreHallado));
    CmdBorra->setEnabled(lista_.PacienteExiste);
    CmdCambiaID->setEnabled(lista_.PacienteExiste);
    CmdActualiza->ponImagen(lista_.PacienteExiste ? "ImgSave1" : "ImgSave0");
  } else {
    registro_.Registro.MarcaCorteIDs();
  }
  actual_.CambiaPaciente(p, OrigenCambio::MuestraPacientes);
  Renueva();
}

void PanelPacientes::BuscaNombre() {
  // As MuestraPacientes: the right panel's lists go with the announcement.
  emit nuevoOcultado();
  emit ayudaOcultada();
  registro_.Registro.Refresca();
  EstadoPaciente p = actual_.Paciente();
  p.NombreActual = TextoTNombre();
  TDNI->clear();
  lista_.BuscaNombre(registro_.Registro.Tablas(), p.NombreActual);
  if (!lista_.IDHallado.isEmpty()) {
    TDNI->setText(Texto1252::aUnicode(lista_.IDHallado));
    p.IDActual = lista_.IDHallado;
  }
  actual_.CambiaPaciente(p, OrigenCambio::BuscaNombre);
  Renueva();
}

void PanelPacientes::ListaID_Click(int fila) {
  // Step 1 (the right panel shown, the report reset, the test list emptied) comes with the
  // announcement of the choice, or of no choice when no row is selected.
  if (fila < 0 || fila >= lista_.NumFilas) {
    actual_.CambiaPaciente(actual_.Paciente(), OrigenCambio::SinEleccion);
    return;
  }
  // Rows built before the register last changed point at other entries: list again.
  if (registro_.Registro.Version() != versionLista_) {
    MuestraPacientes();
    return;
  }
  const RegistroPacientes& r = registro_.Registro.Tablas();
  const int i = lista_.Indice(r, fila);
  if (i < 1 || i > r.NumPacientes) {
    actual_.CambiaPaciente(actual_.Paciente(), OrigenCambio::SinEleccion);
    return;
  }
  elegido_ = {i, r.IDs[i], r.Nombres[i]};
  EstadoPaciente p = actual_.Paciente();
  p.IDActual = r.IDs[i];
  p.NombreActual = r.Nombres[i];
  TNombre->setText(Texto1252::aUnicode(p.NombreActual));
  // Step 5's PacienteExiste is set with the rest, so that step 4's listing, which the
  // right panel runs on the announcement, finds the patient registered.
  p.PacienteExiste = true;
  actual_.CambiaPaciente(p, OrigenCambio::Eleccion);
  CmdCambiaID->setEnabled(true);
  PacienteElegido_ = true;
  PonCaraEditor();
}

void PanelPacientes::CmdBusca_Click() {
  // The listing's announcement resets the report and empties the right panel's lists.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MuestraPacientes();
  if (actual_.NumHallados() == 1 && !actual_.IDActual().isEmpty() && lista_.NumFilas == 1) {
    const RegistroPacientes& r = registro_.Registro.Tablas();
    const int i = lista_.Indice(r, 0);
    // The one patient found is the one an update changes.
    elegido_ = {i, r.IDs[i], r.Nombres[i]};
    EstadoPaciente p = actual_.Paciente();
    p.IDActual = TextoTDNI();
    p.NombreActual = TextoTNombre();
    // The right panel shows, empties its test list and lists the patient's sessions.
    actual_.CambiaPaciente(p, OrigenCambio::Eleccion);
  }
  QApplication::restoreOverrideCursor();
}

void PanelPacientes::CmdListaID_Click() {
  // The current ID is cleared by the listing, which takes it from the empty box.
  TDNI->clear();
  CmdBorra->setEnabled(false);
  CmdActualiza->setEnabled(false);
  MuestraPacientes();
}

void PanelPacientes::CmdEditor_Click() {
  if (!PacienteElegido_) return;
  CmdActualiza->ponImagen("ImgSave0");
  // The focus stays on the toolbars: passed on from the button hidden, it would reach the
  // ID box, whose lost focus lists the patients again at the next click.
  CmdActualiza->setFocus();
  Botones3->setVisible(!Botones3->isVisible());
  Botones1->setVisible(!Botones1->isVisible());
  CentraRotulo(3, Botones3, CmdAyuda2);
  CentraRotulo(1, Botones3, CmdActualiza);
}

void PanelPacientes::CmdExit_Click() {
  CmdEditor->setFocus();
  Botones3->setVisible(!Botones3->isVisible());
  Botones1->setVisible(!Botones1->isVisible());
  emit cambiaIDOcultada();
  CentraRotulo(3, Botones1, CmdAyuda);
  CentraRotulo(1, Botones1, CmdActualiza);
}

void PanelPacientes::AvisaFallo(const Resultado& r) {
  CuadroMensaje::muestra(window(), TextosGestion::MensajeFallo(r, Idioma::EnVigor()),
                         QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                         CuadroMensaje::Icono::Error);
  // What another station changed is shown now.
  MuestraPacientes();
}

void PanelPacientes::CmdActualiza_Click() {
  actual_.CambiaPaciente(actual_.Paciente(), OrigenCambio::Edicion);
  if (TDNI->text().isEmpty() || TNombre->text().isEmpty()) {
    CuadroMensaje::muestra(window(), Texto1252::aUnicode(textos_.Men[4] + '\r' + textos_.Men[5]),
                           QStringLiteral("ZEL Test"));
    return;
  }
  // The ID of another registered patient would make two patients of one ID, and the chosen
  // one would be gone from the register.
  const QByteArray id = suite_.Regla.FiltraID(TextoTDNI());
  if (id != elegido_.ID && registro_.Registro.Tablas().BuscaID(id) != 0) {
    CuadroMensaje::muestra(window(), TextosGestion::IDDeOtroPaciente(id, Idioma::EnVigor()),
                           QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                           CuadroMensaje::Icono::Informacion);
    return;
  }
  const ActualizaPaciente a =
      ActualizaPaciente::Actualiza(registro_.Registro, suite_.Regla, elegido_, TextoTDNI(), TextoTNombre());
  switch (a.estado) {
    case ActualizaPaciente::Estado::FaltaDato:
      CuadroMensaje::muestra(window(), Texto1252::aUnicode(textos_.Men[4] + '\r' + textos_.Men[5]),
                             QStringLiteral("ZEL Test"));
      return;
    case ActualizaPaciente::Estado::Fallo:
      AvisaFallo(a.error);
      return;
    case ActualizaPaciente::Estado::Actualizado:
      break;
  }
  EstadoPaciente p = actual_.Paciente();
  p.NombreActual = a.Nombre;
  p.IDActual = a.ID;
  actual_.CambiaPaciente(p);
  emit nuevoOcultado();
  mensajes_.MuestraMensaje(textos_.Men[6], textos_.Men[7]);
  // Every patient listed; the listing takes the cleared box as the current ID.
  TDNI->clear();
  MuestraPacientes();
}

// Save pressed while it is off: nothing can be saved, and the examiner is told why.
void PanelPacientes::CmdActualiza_Apagado() {
  const QByteArray id = suite_.Regla.FiltraID(TextoTDNI());
  const bool registrado = !id.isEmpty() && registro_.Registro.Tablas().BuscaID(id) != 0;
  CuadroMensaje::muestra(window(), TextosGestion::GuardarApagado(id, registrado, Idioma::EnVigor()),
                         QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                         CuadroMensaje::Icono::Informacion);
}

void PanelPacientes::CmdBorra_Click() {
  const bool si = CuadroMensaje::muestra(window(), Texto1252::aUnicode(textos_.Men[9]),
                                         QStringLiteral("ZEL Test"), CuadroMensaje::Botones::SiNo,
                                         CuadroMensaje::Icono::Pregunta) == CuadroMensaje::Respuesta::Si;
  if (si) {
    const BorraPaciente b = BorraPaciente::Borra(registro_.Registro, TextoTDNI(), actual_.CodigoDoctor);
    if (b.estado == BorraPaciente::Estado::NoRegistrado) return;
    if (b.estado == BorraPaciente::Estado::Fallo) {
      AvisaFallo(b.error);
    } else {
      TDNI->clear();
      MuestraPacientes();
      mensajes_.MuestraMensaje(textos_.Men[10], textos_.Men[11]);
    }
  }
  CmdActualiza->setEnabled(false);
  LbM[2]->hide();
}

void PanelPacientes::PacienteIncluido(const QByteArray& id, const QByteArray& nombre) {
  Q_UNUSED(id);
  // The listing takes the cleared boxes: no current patient, every patient listed.
  TDNI->clear();
  TNombre->clear();
  MuestraPacientes();
  TNombre->setText(Texto1252::aUnicode(nombre));
}

// The new ID stands in TDNI, which the listing takes as the current ID.
void PanelPacientes::IDCambiado() { MuestraPacientes(); }

void PanelPacientes::CambiaTerminado() {
  CmdBorra->setEnabled(true);
  CmdActualiza->setEnabled(true);
}

// An ID that cleans to nothing is ignored: the current patient stays as it was.
bool PanelPacientes::TomaTDNI() {
  EstadoPaciente p = actual_.Paciente();
  p.IDActual = TextoTDNI();
  FiltraID(p, suite_.Regla, registro_.Registro.Tablas());
  if (!p.IDValido) return false;
  // Both ID boxes show the cleaned ID.
  actual_.CambiaPaciente(p);
  return true;
}

void PanelPacientes::TDNI_Intro() {
  if (!TomaTDNI()) return;
  if (actual_.PacienteExiste()) {
    MuestraPacientes();
    return;
  }
  enIntro_ = true;
  emit nuevoConIDPedido();
  enIntro_ = false;
}

void PanelPacientes::TDNI_PierdeFoco() {
  // The focus going into the new-patient box that the ID opened leaves it open.
  if (enIntro_ || dentroDe(QApplication::focusWidget(), "NuevoPaciente")) return;
  if (TomaTDNI()) MuestraPacientes();
}

bool PanelPacientes::eventFilter(QObject* objeto, QEvent* ev) {
  if (ev->type() == QEvent::KeyPress && (objeto == TDNI || objeto == TNombre)) {
    const int k = static_cast<QKeyEvent*>(ev)->key();
    if (k == Qt::Key_Escape) {
      if (objeto == TDNI) {
        TDNI->clear();
        actual_.CambiaID("");
      } else {
        TNombre->clear();
      }
      return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      objeto == TDNI ? TDNI_Intro() : BuscaNombre();
      return true;
    }
  }
  // Focus that leaves with the window (another window, the program ending) is no lost focus.
  if (ev->type() == QEvent::FocusOut && objeto == TDNI && isVisible() &&
      static_cast<QFocusEvent*>(ev)->reason() != Qt::ActiveWindowFocusReason)
    TDNI_PierdeFoco();
  if (objeto == CmdActualiza && ev->type() == QEvent::MouseButtonRelease && !CmdActualiza->isEnabled() &&
      static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton) {
    CmdActualiza_Apagado();
    return true;
  }
  // A click below the last row chooses nobody.
  if (ev->type() == QEvent::MouseButtonRelease && objeto == ListaID->viewport() &&
      !ListaID->indexAt(static_cast<QMouseEvent*>(ev)->position().toPoint()).isValid())
    ListaID_Click(-1);
  return QFrame::eventFilter(objeto, ev);
}

void PanelPacientes::mouseMoveEvent(QMouseEvent* ev) {
  // Only a move over the panel itself: the moves over its buttons come here too.
  if (!childAt(ev->position().toPoint())) OcultaRotulos();
  QFrame::mouseMoveEvent(ev);
}

QList<QRect> PanelPacientes::LugaresAyuda() const {
  return {lugarEnVentana(CmdAyuda), lugarEnVentana(CmdAyuda2)};
}
