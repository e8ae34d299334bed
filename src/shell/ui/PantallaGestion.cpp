/*
 * Assembles the patient-management screen from a title strip, the patients panel, the sessions
 * panel and the report board, and forwards the panels' signals as the screen's own. Coloca stores
 * the last menu layout. MuestraGestion derives the management layout from that layout and the
 * window size, so Coloca must run first for the places to match the menu. The screen stays hidden
 * until MuestraGestion.
 */
#include "shell/ui/PantallaGestion.h"

#include <QLabel>

#include "shell/ui/Colocacion.h"
#include "shell/ui/PanelPacientes.h"
#include "shell/ui/PanelSesiones.h"
#include "shell/ui/Piezas.h"
#include "shell/ui/TableroInforme.h"

using namespace Colocacion;

PantallaGestion::PantallaGestion(const SuiteInstalada& suite, PacientesYDiario& registro,
                                 PacienteYDoctor& actual, const TextosZEL& textos, QWidget* padre)
    : QWidget(padre) {
  setObjectName("PantallaGestion");

  Gestion = new QWidget(this);
  Gestion->setObjectName("Gestion");
  ponRect(Gestion, 80, 240, DisenoMenu::kAnchoFrmID, DisenoGestion::kAltoGestion);
  LabelGestion = Piezas::titulo(Gestion, "LabelGestion", QStringLiteral("Gestión de pacientes"));

  pacientes_ = new PanelPacientes(suite, registro, actual, textos, this);
  sesiones_ = new PanelSesiones(suite, registro, actual, textos, this);
  informe_ = new TableroInforme(suite, actual, textos, this);

  // Signal-to-signal connections re-emit the panels' signals unchanged, with the same arguments.
  connect(pacientes_, &PanelPacientes::vuelveMenu, this, &PantallaGestion::vuelveMenu);
  connect(pacientes_, &PanelPacientes::ayudaPulsada, this, &PantallaGestion::ayudaPulsada);
  connect(sesiones_, &PanelSesiones::visorPedido, this, &PantallaGestion::visorPedido);
  hide();
}

void PantallaGestion::Coloca(const DisenoMenu::Disposicion& d) { menu_ = d; }

void PantallaGestion::MuestraGestion(double anchoForm, double altoForm) {
  // The management layout is derived from the stored menu layout and the window size given in this
  // call.
  const DisenoGestion::Disposicion d = DisenoGestion::MuestraGestion(menu_, anchoForm, altoForm);
  // The screen covers its whole parent each time it opens, so a resized window is followed.
  setGeometry(parentWidget()->rect());
  ponRect(Gestion, d.Gestion);
  Gestion->show();
  LabelGestion->show();
  pacientes_->Abre(d);
  sesiones_->Abre(d);
  PrimeraGestion = false;
  show();
}
