#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>
#include <array>

#include "shell/DisenoMenu.h"
#include "shell/TablaModulos.h"

class CuadroImagen;
class QLabel;
class QLineEdit;
class QScrollBar;

// The main menu screen FrmMenu: the ID box, the new-patient button, the logged user, the
// title with its text-size panel, the help button, the date, the ten menu buttons and the
// module logos. It lays itself out from MuestraMenu's numbers and signals what is chosen;
// the window decides what follows.
class PantallaMenu : public QWidget {
  Q_OBJECT

 public:
  explicit PantallaMenu(QWidget* padre);

  // LbCmdA(0)'s size in twips once its caption has the given font size.
  QSizeF MideRotulo(double tamLetra, const QByteArray& etiqueta) const;
  void Aplica(const DisenoMenu::Disposicion& d, const QList<QByteArray>& etiquetas, const QColor& fondo);
  // Boton on every button, Boton2 on the chosen one (-1: none).
  void PintaCaras(int elegido);
  void ColocaLogos(const QList<TablaModulos::Lugar>& lugares, const TablaModulos& modulos);
  void OcultaNombresModulo();
  void PonDoctor(const QByteArray& rotulo);
  void PonFecha(const QByteArray& hoy);
  void PonTDNI2(const QByteArray& id);
  QByteArray TextoTDNI2() const;

  QLineEdit* TDNI2 = nullptr;
  QLineEdit* Entra = nullptr;
  QLabel* Tdoctor = nullptr;
  QLabel* TFecha = nullptr;
  QLabel* Titulo = nullptr;
  QLabel* Label10 = nullptr;
  QWidget* PTexto = nullptr;
  QScrollBar* HSTexto = nullptr;
  QLabel* TTexto = nullptr;
  CuadroImagen* Nuevo = nullptr;
  CuadroImagen* CmdAyuda3 = nullptr;
  QWidget* CFecha = nullptr;
  std::array<CuadroImagen*, 10> CmdMenu{};
  std::array<QLabel*, 10> LbCmdA{};
  std::array<CuadroImagen*, TablaModulos::kUltModulo + 1> LogoPrograma{};
  std::array<QLabel*, TablaModulos::kUltModulo + 1> LbProg{};

 signals:
  void entradaElegida(int entrada);
  void nuevoPulsado();
  void ayudaPulsada();
  void clicLibre();
  void logoPulsado(int fila);
  void tdni2Intro();
  void tdni2Escape();
  void tdni2PierdeFoco();

 protected:
  void paintEvent(QPaintEvent* ev) override;
  void mousePressEvent(QMouseEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void CreaCabecera();
  void CreaBotones();
  void CreaLogos();

  CuadroImagen* PID0_ = nullptr;
  CuadroImagen* Image1_ = nullptr;
  DisenoMenu::Rect escudo_;
};
