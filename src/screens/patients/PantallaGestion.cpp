/*
 * Builds the patient-management screen and wires its parts together: the title bar Gestion with
 * its label, PanelPacientes on the left, PanelSesiones on the right, the report board
 * TableroInforme and the ID-change box CajaCambioID. The screen mostly relays. Signals of the left
 * panel are re-emitted or sent to the box, the box's results go back to the left panel, and the
 * right panel opens, closes and prints the board, whose botonesCambiados returns to
 * PanelSesiones::PonBotones. MuestraGestion lays everything out from the menu layout last given to
 * Coloca.
 */
#include "screens/patients/PantallaGestion.h"

#include <QLabel>
#include <QMouseEvent>

#include "screens/patients/CajaCambioID.h"
#include "screens/patients/PanelPacientes.h"
#include "screens/patients/PanelSesiones.h"
#include "screens/patients/TableroInforme.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"
#include "window/ui/Piezas.h"

using namespace Colocacion;

PantallaGestion::PantallaGestion(const SuiteInstalada& suite, PacientesYDiario& registro,
                                 PacienteYDoctor& actual, const PreferenciasZEL& preferencias,
                                 const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre)
    : QWidget(padre), actual_(actual) {
  setObjectName("PantallaGestion");

  Gestion = new QWidget(this);
  Gestion->setObjectName("Gestion");
  // A starting place only; MuestraGestion replaces it with the computed layout.
  ponRect(Gestion, 80, 240, DisenoMenu::kAnchoFrmID, DisenoGestion::kAltoGestion);
  LabelGestion = Piezas::titulo(Gestion, Controles::LabelGestion, QStringLiteral("Gestión de pacientes"));

  pacientes_ = new PanelPacientes(suite, registro, actual, textos, mensajes, this);
  sesiones_ = new PanelSesiones(suite, registro, actual, preferencias, textos, this);
  informe_ = new TableroInforme(suite, actual, preferencias, textos, mensajes, this);
  cambia_ = new CajaCambioID(suite, registro, actual, textos, mensajes, this);
  // Presses on the title bar or its label reach eventFilter.
  for (QWidget* w : {Gestion, static_cast<QWidget*>(LabelGestion)}) w->installEventFilter(this);

  // The ID box is closed before the screen asks to return to the menu.
  connect(pacientes_, &PanelPacientes::vuelveMenu, this, [this] {
    cambia_->hide();
    emit vuelveMenu();
  });
  connect(pacientes_, &PanelPacientes::ayudaPulsada, this, &PantallaGestion::ayudaPulsada);
  connect(pacientes_, &PanelPacientes::nuevoPedido, this, &PantallaGestion::nuevoPedido);
  connect(pacientes_, &PanelPacientes::nuevoConIDPedido, this, &PantallaGestion::nuevoConIDPedido);
  connect(pacientes_, &PanelPacientes::nuevoOcultado, this, &PantallaGestion::nuevoOcultado);
  connect(pacientes_, &PanelPacientes::ayudaOcultada, this, &PantallaGestion::ayudaOcultada);
  connect(pacientes_, &PanelPacientes::cambiaIDOcultada, cambia_, &QWidget::hide);
  // Just under the toolbar, a little right of the title bar's left.
  connect(pacientes_, &PanelPacientes::cambiaIDPedido, this, [this] {
    // The box opens just under the left panel's toolbar, offset right of the title bar's left
    // edge.
    cambia_->Abre(CajaCambioID::Desde::Boton, izquierda(Gestion) + 120, pacientes_->TopBajoBotones());
  });
  // The box reports a finished change back to the left panel, which relists the patient.
  connect(cambia_, &CajaCambioID::idCambiado, pacientes_, &PanelPacientes::IDCambiado);
  connect(cambia_, &CajaCambioID::cambiaTerminado, pacientes_, &PanelPacientes::CambiaTerminado);
  connect(cambia_, &CajaCambioID::ayudaOcultada, this, &PantallaGestion::ayudaOcultada);
  connect(sesiones_, &PanelSesiones::visorPedido, this, &PantallaGestion::visorPedido);
  connect(sesiones_, &PanelSesiones::arranqueFallido, this, &PantallaGestion::arranqueFallido);
  connect(sesiones_, &PanelSesiones::ayudaOcultada, this, &PantallaGestion::ayudaOcultada);
  // The board is opened and closed only at the right panel's request, and its button state flows
  // back.
  connect(sesiones_, &PanelSesiones::informePedido, informe_, &TableroInforme::Abre);
  connect(sesiones_, &PanelSesiones::informeCerrado, informe_, &TableroInforme::Cierra);
  connect(sesiones_, &PanelSesiones::impresionPedida, informe_, &TableroInforme::ImprimePagina);
  connect(informe_, &TableroInforme::botonesCambiados, sesiones_, &PanelSesiones::PonBotones);
  hide();
}

void PantallaGestion::Coloca(const DisenoMenu::Disposicion& d) { menu_ = d; }

// Fills the parent, places the title bar, closes the ID box and opens both panels; only the first
// opening tells the left panel to list the patients.
void PantallaGestion::MuestraGestion(double anchoForm, double altoForm) {
  const DisenoGestion::Disposicion d = DisenoGestion::MuestraGestion(menu_, anchoForm, altoForm);
  setGeometry(parentWidget()->rect());
  ponRect(Gestion, d.Gestion);
  Gestion->show();
  LabelGestion->show();
  cambia_->hide();
  pacientes_->Abre(d, PrimeraGestion);
  sesiones_->Abre(d);
  PrimeraGestion = false;
  show();
}

void PantallaGestion::MuestraPacientes() { pacientes_->MuestraPacientes(); }

QByteArray PantallaGestion::TextoTDNI() const { return pacientes_->TextoTDNI(); }

void PantallaGestion::OcultaRotulos() {
  pacientes_->OcultaRotulos();
  sesiones_->OcultaRotulos();
}

// Ignored while the screen is hidden.
void PantallaGestion::PacienteIncluido(const QByteArray& id, const QByteArray& nombre) {
  if (isVisible()) pacientes_->PacienteIncluido(id, nombre);
}

bool PantallaGestion::eventFilter(QObject* objeto, QEvent* ev) {
  // The title bar opens the ID-change box for the current patient.
  if ((objeto == Gestion || objeto == LabelGestion) && ev->type() == QEvent::MouseButtonPress) {
    // With no current patient the box is closed instead of opened; the press is consumed either
    // way.
    if (actual_.IDActual().isEmpty())
      cambia_->hide();
    else
      cambia_->Abre(CajaCambioID::Desde::TituloGestion, izquierda(Gestion), arriba(Gestion) + alto(Gestion));
    return true;
  }
  return QWidget::eventFilter(objeto, ev);
}

QList<QRect> PantallaGestion::LugaresAyuda() const { return pacientes_->LugaresAyuda(); }
