#pragma once

#include <QWidget>

#include "shell/DisenoPreferencias.h"
#include "shell/PreferenciasZEL.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

class CuadroImagen;
class PanelColores;
class PanelDeslizador;
class PanelSonidos;
class PanelTamano;
class QFrame;
class QLabel;
class QPushButton;
class VistaCampo;

// The preferences screen behind the PIN pad: the title bar Gestion with the hidden text
// export button, the left panel FrmID with the toolbar Botones2 and the preview
// (VistaCampo), and the preferences panel FrmPrefe with the screen size (PanelTamano) and
// the colour frames (PanelColores); the value slider (PanelDeslizador) and the sounds
// (PanelSonidos) lie over them.
class PantallaPreferencias : public QWidget {
  Q_OBJECT

 public:
  PantallaPreferencias(const SuiteInstalada& suite, PreferenciasZEL& preferencias, const TextosZEL& textos,
                       QWidget* padre);

  // The places of the last menu layout, which the screen takes when it opens.
  void Coloca(const DisenoMenu::Disposicion& d);
  void MuestraPreferencias(double anchoForm, double altoForm);
  // The colour titles of the slider from the captions of the language now shown.
  void NombraComponentes();
  // The export button turns light yellow once the file is written.
  void MarcaComandosGrabados();

 signals:
  void vuelveMenu();
  void ayudaPulsada(int inicio);
  // The window's controls and texts are to be written for the translators.
  void grabaComandos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void Conecta();
  void ConectaSonidos();
  void DibujaCampo();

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
  QFrame* FrmPrefe = nullptr;
  PanelTamano* tamano_ = nullptr;
  PanelColores* colores_ = nullptr;
  VistaCampo* campo_ = nullptr;
  PanelDeslizador* deslizador_ = nullptr;
  PanelSonidos* sonidos_ = nullptr;
};
