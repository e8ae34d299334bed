#pragma once

#include <QByteArray>
#include <QList>
#include <QWidget>
#include <array>

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "window/DisenoMenu.h"

class CuadroImagen;
class QLabel;
class QLineEdit;
class QScrollBar;

// The main menu screen FrmMenu: the ID box, the new-patient button, the logged user, the
// title with its text-size panel, the help button, the date, the ten menu buttons and the
// module logos. It lays itself out from MuestraMenu's numbers and signals what is chosen;
// the window decides what follows. Its ID box shows the current patient's ID and hands
// what is typed in it to the current patient before it signals; its user caption shows
// the logged-in user.
class PantallaMenu : public QWidget {
  Q_OBJECT

 public:
  PantallaMenu(const SuiteInstalada& suite, PacienteYDoctor& actual, QWidget* padre);

  // LbCmdA(0)'s size in twips once its caption has the given font size.
  QSizeF MideRotulo(double tamLetra, const QByteArray& etiqueta) const;
  int ValorTexto() const;  // the text-size bar HSTexto
  void Aplica(const DisenoMenu::Disposicion& d, const QList<QByteArray>& etiquetas, const QColor& fondo);
  // Boton on every button, Boton2 on the chosen one (-1: none).
  void PintaCaras(int elegido);
  // Starts drawing the logo Escudo for a window of that size (twips), so that the menu's
  // first paint finds it drawn.
  void AdelantaEscudo(double anchoForm, double altoForm) const;
  // The logos of the modules found beside ZEL_Test, in one column below Nuevo.
  void MuestraLogos();
  // Tdoctor's height in its font, in twips.
  double AltoDoctor() const;
  void OcultaNombresModulo();
  void PonFecha(const QByteArray& hoy);
  // Where the screen's help button lies in the window.
  QList<QRect> LugaresAyuda() const;
  // The key catcher Entra takes the focus when it is shown.
  void EnfocaEntra();

 signals:
  void entradaElegida(int entrada);
  void nuevoPulsado();
  void ayudaPulsada();
  void clicLibre();
  void logoPulsado(int fila);
  // Enter in the ID box, and the box left for another control, with the box's text.
  void tdni2Intro(const QByteArray& texto);
  void tdni2PierdeFoco(const QByteArray& texto);
  void tamanoTextoCambiado();
  // A click on today's date, which opens or closes the calendar.
  void fechaPulsada();

 protected:
  void paintEvent(QPaintEvent* ev) override;
  void mousePressEvent(QMouseEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void CreaCabecera();
  void CreaBotones();
  void CreaLogos();
  void ColocaLogos(const QList<TablaModulos::Lugar>& lugares);
  void PonDoctor(const QByteArray& rotulo);
  void PonTDNI2(const AvisoPaciente& aviso);
  // The ID box's text becomes the current ID.
  void TomaTDNI2();

  const SuiteInstalada& suite_;
  PacienteYDoctor& actual_;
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
  CuadroImagen* PID0_ = nullptr;
  CuadroImagen* Image1_ = nullptr;
  DisenoMenu::Rect escudo_;
  DisenoMenu::Rect rejilla_;
  bool logosMostrados_ = false;
};
