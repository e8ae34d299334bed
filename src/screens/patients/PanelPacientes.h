#pragma once

#include <QFrame>

#include "launcher/SuiteInstalada.h"
#include "patients/DisenoGestion.h"
#include "patients/ListaPacientes.h"
#include "patients/PacienteElegido.h"
#include "patients/PacienteYDoctor.h"
#include "patients/PacientesYDiario.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

class CuadroImagen;
class ModeloListaID;
class QLabel;
class QLineEdit;
class QListView;

// The left panel FrmID of patient management: the patient list ListaID over the register
// with its ID and name boxes and their searches, the main toolbar Botones1, the editor
// toolbar Botones3 shown instead of it with update, delete and change of ID, the hover
// hints LbM, and the hidden copy Tdoctor1 of the logged-in user.
class PanelPacientes : public QFrame {
  Q_OBJECT

 public:
  PanelPacientes(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                 const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre);

  // Placed and opened with the main toolbar; the first opening lists the patients.
  void Abre(const DisenoGestion::Disposicion& d, bool primera);
  void MuestraPacientes();
  void BuscaNombre();
  // The toolbar hints hidden.
  void OcultaRotulos();
  // After a change of ID: the patient listed under its new ID.
  void IDCambiado();
  void CambiaTerminado();
  // A patient was added: every patient listed, the new one in the boxes.
  void PacienteIncluido(const QByteArray& id, const QByteArray& nombre);

  QByteArray TextoTDNI() const;
  // Where the ID-change box opens from the toolbar button, in the panel's parent.
  double TopBajoBotones() const;
  // Where the panel's help buttons lie in the window.
  QList<QRect> LugaresAyuda() const;

 signals:
  void vuelveMenu();
  void ayudaPulsada(int inicio);
  // The new-patient box: from the toolbar (empty) or for the unregistered ID in TDNI.
  void nuevoPedido();
  void nuevoConIDPedido();
  void cambiaIDPedido();
  void ayudaOcultada();
  void nuevoOcultado();
  void cambiaIDOcultada();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;
  void mouseMoveEvent(QMouseEvent* ev) override;

 private:
  void PonDoctor(const QByteArray& rotulo);
  // The ID box and the editing buttons as the current patient's change leaves them.
  void SiguePaciente(const AvisoPaciente& aviso);
  // The text of TDNI, cleaned, made the current ID; false when it cleans to nothing.
  bool TomaTDNI();
  QByteArray TextoTNombre() const;
  void Renueva();
  void PonCaraEditor();
  void CentraRotulo(int hint, const QWidget* barra, const QWidget* boton);
  void ListaID_Click(int fila);
  void CmdBusca_Click();
  void CmdListaID_Click();
  void CmdEditor_Click();
  void CmdExit_Click();
  void CmdActualiza_Click();
  void CmdActualiza_Apagado();
  void CmdBorra_Click();
  void TDNI_Intro();
  void TDNI_PierdeFoco();
  void AvisaFallo(const Resultado& r);

  const SuiteInstalada& suite_;
  PacientesYDiario& registro_;
  PacienteYDoctor& actual_;
  const TextosZEL& textos_;
  MensajesZEL& mensajes_;
  ListaPacientes lista_;
  ModeloListaID* modelo_ = nullptr;
  // The patient chosen in the list, as it stood when chosen (PacienteActual and its entry).
  PacienteElegido elegido_;
  bool PacienteElegido_ = false;
  bool enIntro_ = false;
  int versionLista_ = -1;     // the register's version when the list was built
  QList<qint16> filasLista_;  // the entries its rows show

  QFrame* Botones1 = nullptr;
  QFrame* Botones3 = nullptr;
  CuadroImagen* CmdBusca = nullptr;
  CuadroImagen* CmdBuscaNom = nullptr;
  CuadroImagen* CmdListaID = nullptr;
  CuadroImagen* CmdNuevo = nullptr;
  CuadroImagen* CmdEditor = nullptr;
  CuadroImagen* CmdAyuda = nullptr;
  CuadroImagen* CmdVale = nullptr;
  CuadroImagen* CmdActualiza = nullptr;
  CuadroImagen* CmdBorra = nullptr;
  CuadroImagen* CmdCambiaID = nullptr;
  CuadroImagen* CmdAyuda2 = nullptr;
  CuadroImagen* CmdExit = nullptr;
  QList<QLabel*> LbM;  // 0 to 16; those of other panels stay null
  QLabel* Tdoctor1 = nullptr;
  QLineEdit* TDNI = nullptr;
  QLineEdit* TNombre = nullptr;
  QListView* ListaID = nullptr;
};
