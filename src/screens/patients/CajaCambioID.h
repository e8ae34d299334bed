#pragma once

#include <QByteArray>
#include <QFrame>

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "patients/PacientesYDiario.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The ID-change box Cambia: the ID being changed (ID1), the new ID (ID2), the buttons that
// carry out the change and close the box, and the warning Label82 that the new ID is
// registered already, after which the next press merges the two registrations.
class CajaCambioID : public QFrame {
  Q_OBJECT

 public:
  CajaCambioID(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
               const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre);

  enum class Desde { Boton, TituloGestion };
  // Opened for the current ID at (left, top) in twips of the screen.
  void Abre(Desde desde, double left, double top);

 signals:
  // The ID changed: the list shows the patient under its new ID.
  void idCambiado();
  // After every press of CmdCambia that got past an empty ID.
  void cambiaTerminado();
  void ayudaOcultada();

 private:
  void CmdCambia_Click();
  void CmdCancelC_Click();
  void PonColorBoton(const QColor& c);

  const SuiteInstalada& suite_;
  PacientesYDiario& registro_;
  PacienteYDoctor& actual_;
  const TextosZEL& textos_;
  MensajesZEL& mensajes_;
  // The new ID whose warning the examiner has seen: the next press for it merges.
  QByteArray FusionConfirmada;

  QLabel* ID1 = nullptr;
  QLabel* Label82 = nullptr;
  QPushButton* CmdCancelC = nullptr;
  QLineEdit* ID2 = nullptr;
  QPushButton* CmdCambia = nullptr;
};
