#pragma once

#include <QWidget>

#include "launcher/SuiteInstalada.h"
#include "patients/DisenoGestion.h"
#include "patients/PacienteYDoctor.h"
#include "patients/PacientesYDiario.h"
#include "preferences/PreferenciasZEL.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

class CajaCambioID;
class PanelPacientes;
class PanelSesiones;
class QLabel;
class TableroInforme;

// The patient-management screen behind the PIN pad: the title bar Gestion, the patient
// list on the left (PanelPacientes), the sessions and tests on the right (PanelSesiones)
// and the report board over them (TableroInforme), and the ID-change box Cambia, opened
// from the editor toolbar or from the title bar.
class PantallaGestion : public QWidget {
  Q_OBJECT

 public:
  PantallaGestion(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                  const PreferenciasZEL& preferencias, const TextosZEL& textos, MensajesZEL& mensajes,
                  QWidget* padre);

  // The places of the last menu layout, which the screen takes when it opens.
  void Coloca(const DisenoMenu::Disposicion& d);
  void MuestraGestion(double anchoForm, double altoForm);
  // The patient list refilled from its ID box (a menu entry chosen).
  void MuestraPacientes();
  // The ID box of the left panel as it stands.
  QByteArray TextoTDNI() const;
  // A patient was added from the new-patient box: the list shows every patient.
  void PacienteIncluido(const QByteArray& id, const QByteArray& nombre);
  // Where the screen's help buttons lie in the window.
  QList<QRect> LugaresAyuda() const;
  // The toolbar hints of the left panel and the report and print hints of the right one
  // hidden.
  void OcultaRotulos();

 signals:
  void vuelveMenu();
  void ayudaPulsada(int inicio);
  void visorPedido(int prueba);
  // The new-patient box: from the toolbar (empty) or for the unregistered ID typed.
  void nuevoPedido();
  void nuevoConIDPedido();
  void nuevoOcultado();
  void ayudaOcultada();
  // A test's program that could not be started to reopen a result.
  void arranqueFallido(const Resultado& r);

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  DisenoMenu::Disposicion menu_;
  // True from the start until the screen has been opened once.
  bool PrimeraGestion = true;

  QWidget* Gestion = nullptr;
  QLabel* LabelGestion = nullptr;
  const PacienteYDoctor& actual_;
  PanelPacientes* pacientes_ = nullptr;
  CajaCambioID* cambia_ = nullptr;
  PanelSesiones* sesiones_ = nullptr;
  TableroInforme* informe_ = nullptr;
};
