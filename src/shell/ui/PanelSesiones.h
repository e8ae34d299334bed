#pragma once

#include <QFrame>

#include "shell/DisenoGestion.h"
#include "shell/PacienteYDoctor.h"
#include "shell/PacientesYDiario.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

// The right panel FrmGestion of patient management: the sessions and tests of the current
// patient, in the sessions view or the tests view, with the report and print buttons and
// the viewer button of the chosen test. Its lists and buttons come with their own work.
class PanelSesiones : public QFrame {
  Q_OBJECT

 public:
  PanelSesiones(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                const TextosZEL& textos, QWidget* padre);

  void Abre(const DisenoGestion::Disposicion& d);

 signals:
  // The viewer of a test row (the workbook button).
  void visorPedido(int prueba);

 private:
  const SuiteInstalada& suite_;
  PacientesYDiario& registro_;
  PacienteYDoctor& actual_;
  const TextosZEL& textos_;
  // The sessions view (true) or the tests view, chosen by the view buttons.
  bool PorSesiones = false;
};
