#pragma once

#include <QWidget>

#include "shell/DisenoGestion.h"
#include "shell/PacienteYDoctor.h"
#include "shell/PacientesYDiario.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

class PanelPacientes;
class PanelSesiones;
class QLabel;
class TableroInforme;

// The patient-management screen behind the PIN pad: the title bar Gestion, the patient
// list on the left (PanelPacientes), the sessions and tests on the right (PanelSesiones)
// and the report board over them (TableroInforme).
class PantallaGestion : public QWidget {
  Q_OBJECT

 public:
  PantallaGestion(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                  const TextosZEL& textos, QWidget* padre);

  // The places of the last menu layout, which the screen takes when it opens.
  void Coloca(const DisenoMenu::Disposicion& d);
  void MuestraGestion(double anchoForm, double altoForm);

 signals:
  void vuelveMenu();
  void ayudaPulsada(int inicio);
  void visorPedido(int prueba);

 private:
  DisenoMenu::Disposicion menu_;
  // True from the start until the screen has been opened once.
  bool PrimeraGestion = true;

  QWidget* Gestion = nullptr;
  QLabel* LabelGestion = nullptr;
  PanelPacientes* pacientes_ = nullptr;
  PanelSesiones* sesiones_ = nullptr;
  TableroInforme* informe_ = nullptr;
};
