#pragma once

#include <QByteArray>
#include <QFrame>

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "patients/PacientesYDiario.h"
#include "window/DisenoMenu.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The new-patient box NuevoPaciente: ID and name boxes, the add and cancel buttons, and
// the one-second notice YaEsta that the ID is already registered. It adds the patient to
// the register with its journal record and makes it the current patient.
class CajaNuevoPaciente : public QFrame {
  Q_OBJECT

 public:
  CajaNuevoPaciente(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                    const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre);

  // Where the menu layout puts it: below the menu's new-patient button.
  void Coloca(const DisenoMenu::Disposicion& d);
  void PonColor(const QColor& fondo);
  void PonDNI2(const QByteArray& id);

  // Opened for the current ID, which is not registered: the name is typed next.
  void AbreNuevoPaciente();
  // Opened by the menu's new-patient button: both boxes empty, in the menu's colour.
  void AbreDesdeMenu();
  // Shown where it last stood, with the current ID and an empty name.
  void MuestraConID();
  // Opened by the patient-management toolbar: both boxes empty, where it last stood.
  void AbreDesdeGestion();

 signals:
  // A patient was added: the lists show it (before it becomes the current patient).
  void pacienteIncluido(const QByteArray& id, const QByteArray& nombre);
  // The add button did its work, whatever came of it.
  void incluyeTerminado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  QByteArray TextoDNI2() const;
  QByteArray TextoNombre2() const;
  void Situa();
  void LimpiaCajas();
  // The notice that the ID is already registered, for one second.
  void MuestraYaEsta();
  void DNI2_Intro();
  void CmdIncluye_Click();
  void CmdCancelN_Click();

  const SuiteInstalada& suite_;
  PacientesYDiario& registro_;
  PacienteYDoctor& actual_;
  const TextosZEL& textos_;
  MensajesZEL& mensajes_;
  double top_ = DisenoMenu::kNuevo.Top + 1.2 * DisenoMenu::kNuevo.Height;

  QGroupBox* FrmNuevo = nullptr;
  QLineEdit* DNI2 = nullptr;
  QLineEdit* Nombre2 = nullptr;
  QPushButton* CmdIncluye = nullptr;
  QPushButton* CmdCancelN = nullptr;
  QFrame* YaEsta = nullptr;
  QTimer* RelojYaesta = nullptr;
};
