#pragma once

#include <QByteArray>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <array>

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "platform/interfaz/ListaElegible.h"
#include "preferences/DisenoPreferencias.h"
#include "preferences/PreferenciasZEL.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

class CuadroImagen;
class PanelColores;
class PanelDeslizador;
class PanelSonidos;
class PanelTamano;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class VistaCampo;

// The preferences screen behind the PIN pad: the title bar Gestion with the hidden text
// export button, the left panel FrmID with the toolbar Botones2 and its hints and the
// preview (VistaCampo), and the preferences panel FrmPrefe with the save and defaults
// buttons, the screen size (PanelTamano), the language choice (Frame8) and the colour
// frames (PanelColores); the value slider (PanelDeslizador), the sounds (PanelSonidos) and
// the hidden picture Foto lie over them.
class PantallaPreferencias : public QWidget {
  Q_OBJECT

 public:
  // The logged-in doctor is written to Comunes with the saved preferences.
  PantallaPreferencias(const SuiteInstalada& suite, const PacienteYDoctor& actual,
                       PreferenciasZEL& preferencias, const TextosZEL& textos, MensajesZEL& mensajes,
                       QWidget* padre);

  // The places of the last menu layout, which the screen takes when it opens.
  void Coloca(const DisenoMenu::Disposicion& d);
  void MuestraPreferencias(double anchoForm, double altoForm);
  // After the texts of another language reached the captions: the slider's colour titles
  // named from them, the hints centred again under their buttons, the unit shown anew.
  void CambiaIdioma();
  // The export button turns light yellow once the file is written.
  void MarcaComandosGrabados();
  // Where the screen's help button lies in the window.
  QList<QRect> LugaresAyuda() const;
  // The toolbar hints hidden.
  void OcultaRotulos();

 signals:
  void vuelveMenu();
  void ayudaPulsada(int inicio);
  // The window's controls and texts are to be written for the translators.
  void grabaComandos();
  // A new screen scale: the menu and the panels around it are laid out again, the screen
  // stays open.
  void recolocaMenu();
  // Another language chosen: every text and slide is to be loaded again.
  void idiomaElegido();
  // PrefeZELV or ColorZV could not be written: the message has been shown, the program ends.
  void terminaPrograma();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void Conecta();
  void ConectaSonidos();
  void ActualizaPrefe();
  void AvisaRechazo(const QByteArray& texto, const QByteArray& rotulo, int regla, const QByteArray& vigente);
  void DibujaCampo();
  void Recalcula();
  void CentraRotulos();
  void CentraRotulo(int hint, const QWidget* boton);
  void CmdDefecto_Click();
  void CmdGuardaPrefe_Click();
  void CmdValeP_Click();
  void LblIdioma_Click();
  void ListIdioma_Click(int fila);
  void MuestraFoto();
  void AvisaFatal(const QString& detalle);
  double AnchoForm() const;
  double AltoForm() const;

  const SuiteInstalada& suite_;
  const PacienteYDoctor& actual_;
  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
  MensajesZEL& mensajes_;
  DisenoMenu::Disposicion menu_;
  DisenoPreferencias::Disposicion d_;

  QWidget* Gestion = nullptr;
  QLabel* LabelPrefe = nullptr;
  QPushButton* CmdGrabaComandos = nullptr;
  QFrame* FrmID = nullptr;
  QFrame* Botones2 = nullptr;
  CuadroImagen* CmdValeP = nullptr;
  CuadroImagen* CmdBinaural = nullptr;
  CuadroImagen* CmdMetro = nullptr;
  CuadroImagen* CmdAyudaP = nullptr;
  std::array<QLabel*, 17> LbM{};
  QFrame* FrmPrefe = nullptr;
  QPushButton* CmdGuardaPrefe = nullptr;
  QPushButton* CmdDefecto = nullptr;
  QGroupBox* Frame8 = nullptr;
  QLabel* LblIdioma = nullptr;
  ListaElegible<QListWidget>* ListIdioma = nullptr;
  QFrame* Foto = nullptr;
  CuadroImagen* IFoto = nullptr;
  PanelTamano* tamano_ = nullptr;
  PanelColores* colores_ = nullptr;
  VistaCampo* campo_ = nullptr;
  PanelDeslizador* deslizador_ = nullptr;
  PanelSonidos* sonidos_ = nullptr;
};
