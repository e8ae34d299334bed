#pragma once

#include <QWidget>
#include <array>

#include "launcher/SuiteInstalada.h"
#include "patients/PacienteYDoctor.h"
#include "platform/Resultado.h"
#include "preferences/PreferenciasZEL.h"
#include "shell/EntradaClave.h"
#include "window/DisenoMenu.h"
#include "window/MensajesZEL.h"
#include "window/TextosZEL.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The PIN pad FrmClave: four boxes that show a mark for each character typed and never the
// character itself, typed on the keyboard or on the keypad Teclado, which a click on the
// pad brings up. Four characters are checked at once; the check logs the user in and
// announces it.
class PanelClave : public QWidget {
  Q_OBJECT

 public:
  PanelClave(const SuiteInstalada& suite, PacienteYDoctor& actual, PreferenciasZEL& preferencias,
             const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre);

  void Abre(bool destino);
  // Hidden, covering the window, the keypad hidden at the right, the boxes centred.
  void Coloca(const DisenoMenu::Disposicion& d);

  // The marks of an empty and of a typed box (neutral symbols, never the typed character).
  static constexpr char16_t kMarcaVacia = u'\u25CB';     // white circle
  static constexpr char16_t kMarcaTecleada = u'\u25CF';  // black circle

 signals:
  void acceso(bool destino);  // a right PIN; the pad is hidden
  void escape();              // Esc: the window lays out the menu again
  void cancelada();           // the keypad's cancel key
  void comprobada(const Resultado& grabacionComunes);

 protected:
  void mousePressEvent(QMouseEvent* ev) override;
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void TeclaClic(int k);
  void Toma(unsigned char c, bool enTeclado);
  void Retrocede();
  void Comprueba(bool enTeclado);
  void Marca(int i, bool tecleada);
  void Enfoca();

  const SuiteInstalada& suite_;
  PacienteYDoctor& actual_;
  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
  MensajesZEL& mensajes_;
  bool esperando_ = false;  // the wrong-PIN notice of the keypad holds
  EntradaClave Entrada;
  QWidget* ConClave = nullptr;
  std::array<QLineEdit*, EntradaClave::kLargo> Clave{};
  QLabel* LblClave = nullptr;
  QFrame* Teclado = nullptr;
  std::array<QPushButton*, 12> Tecla{};
};
