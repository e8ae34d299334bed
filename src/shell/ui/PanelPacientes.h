#pragma once

#include <QFrame>

#include "shell/DisenoGestion.h"
#include "shell/PacienteYDoctor.h"
#include "shell/PacientesYDiario.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

class CuadroImagen;
class QLabel;

// The left panel FrmID of patient management: the patient list with its ID and name boxes,
// the main toolbar Botones1, the editor toolbar Botones3 shown instead of it, and the
// hidden copy Tdoctor1 of the logged-in user. The patient list, the searches and the
// editing operations come with their own work; today it holds the help buttons and the
// way back to the menu.
class PanelPacientes : public QFrame {
  Q_OBJECT

 public:
  PanelPacientes(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                 const TextosZEL& textos, QWidget* padre);

  // Placed and opened with the main toolbar.
  void Abre(const DisenoGestion::Disposicion& d);

 signals:
  void vuelveMenu();
  void ayudaPulsada(int inicio);

 private:
  void PonDoctor(const QByteArray& rotulo);

  const SuiteInstalada& suite_;
  PacientesYDiario& registro_;
  PacienteYDoctor& actual_;
  const TextosZEL& textos_;

  QFrame* Botones1 = nullptr;
  QFrame* Botones3 = nullptr;
  CuadroImagen* CmdAyuda = nullptr;
  CuadroImagen* CmdVale = nullptr;
  CuadroImagen* CmdAyuda2 = nullptr;
  QLabel* Tdoctor1 = nullptr;
};
