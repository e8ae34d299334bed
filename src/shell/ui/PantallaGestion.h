#pragma once

#include <QWidget>

#include "shell/DisenoMenu.h"

class CuadroImagen;
class QLabel;
class QPushButton;

// The screens behind the PIN pad: patient management and the preferences. They share the
// title bar Gestion and the left panel FrmID with its toolbars; each shows its own right
// panel (FrmGestion, FrmPrefe). Their contents come with their own screens; here they
// hold the help buttons, the way back to the menu and the hidden text export button.
class PantallaGestion : public QWidget {
  Q_OBJECT

 public:
  explicit PantallaGestion(QWidget* padre);

  void Coloca(const DisenoMenu::Disposicion& d);
  void MuestraGestion(double anchoForm, double altoForm);
  void MuestraPreferencias(double anchoForm, double altoForm);
  bool enPreferencias() const;

  QWidget* Gestion = nullptr;
  QLabel* LabelGestion = nullptr;
  QLabel* LabelPrefe = nullptr;
  QPushButton* CmdGrabaComandos = nullptr;
  QWidget* FrmID = nullptr;
  QWidget* Botones1 = nullptr;
  QWidget* Botones2 = nullptr;
  QWidget* Botones3 = nullptr;
  CuadroImagen* CmdAyuda = nullptr;
  CuadroImagen* CmdVale = nullptr;
  CuadroImagen* CmdAyudaP = nullptr;
  CuadroImagen* CmdValeP = nullptr;
  CuadroImagen* CmdAyuda2 = nullptr;
  QLabel* Tdoctor1 = nullptr;
  QWidget* FrmGestion = nullptr;
  QWidget* FrmPrefe = nullptr;

 signals:
  void vuelveMenu();
  void ayudaPulsada(int inicio);
  void grabaComandos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void Ajusta(double anchoForm, double altoForm);
};
