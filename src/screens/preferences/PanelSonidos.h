#pragma once

#include <QGroupBox>
#include <QListWidget>
#include <array>

#include "launcher/SuiteInstalada.h"
#include "platform/interfaz/ListaElegible.h"
#include "preferences/DisenoPreferencias.h"
#include "preferences/PreferenciasZEL.h"
#include "preferences/Sonidos.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The sounds frame FrmSonidos of the preferences, over the left panel below its toolbar: the
// five sound values in their boxes, the metronome that ticks with its two sounds and the two
// beeps tried out at their pitches; and the binaural list Binaurales at the same place, from
// which a file plays in an endless loop until it is stopped. The toolbar's sounds and
// binaural buttons and the preview's clicks reach it through the screen.
class PanelSonidos : public QGroupBox {
  Q_OBJECT

 public:
  PanelSonidos(const SuiteInstalada& suite, PreferenciasZEL& preferencias, QWidget* pantalla);

  // As the screen opens: the frame and the list hidden at their place, the ticks prepared.
  void Abre(const DisenoPreferencias::Disposicion& d);
  // Leaving the screen: the metronome stops, the frame and the list hide. A binaural sound
  // goes on.
  void Cierra();

  // CmdMetro Click: the frame shown or hidden; shown, it takes the values and the list hides.
  void CmdMetro_Click();
  // CmdBinaural Click: the list shown or hidden, and a binaural sound that plays stopped.
  void CmdBinaural_Click();
  // The mouse over the sounds, help or leave button: the list hides.
  void OcultaBinaurales();
  // A click on the preview at height y of `alto`: the fixed high beep in its upper half,
  // the low one at or below its middle.
  void Campo_MouseDown(double y, double alto);
  // The slider wrote Soni(i): the values and the metronome follow at once.
  void PonSoni(int i, const QByteArray& texto);

  // MuestraSonidos: the five values into their boxes.
  void MuestraSonidos();
  const Sonidos::Cajas& Soni() const { return soni_; }
  bool BinauralSonando() const { return BinauralSonando_; }
  bool Metronomo() const;

 signals:
  // Soni Click(i), Label4 Click(i), Enter with a number in Soni(i): the slider opens for it.
  void soniClic(int i);
  // The box texts changed; the slider edits the same texts.
  void soniCambiadas(const Sonidos::Cajas& soni);
  // The binaural list opened: the slider hides.
  void ocultaDeslizador();
  // A binaural sound started or stopped (CmdBinaural's picture).
  void binauralCambiado(bool sonando);

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;
  void mousePressEvent(QMouseEvent* ev) override;

 private:
  void LeeSonidos();
  void CmdMetronomo_Click();
  void Metro_Timer();
  void Pita(QPushButton* boton, int hercios);
  void Binaurales_Click(int fila);
  void ParaMetronomo();
  void PreparaMetronomo();
  void PonIntervalo(int ms);

  const SuiteInstalada& suite_;
  PreferenciasZEL& preferencias_;
  Sonidos::Cajas soni_;
  Sonidos::Metronomo metro_;
  qint64 debido_ = 0;  // when the last tick was due, on the sound layer's clock
  bool BinauralSonando_ = false;
  QString BinauralElegido;
  QString RutaCortaBinaural;
  QPalette caraMetronomo_;

  std::array<QLabel*, Sonidos::kCajas> Label4{};
  std::array<QLineEdit*, Sonidos::kCajas> SoniCaja{};
  QPushButton* CmdMetronomo = nullptr;
  QPushButton* CmdAlto = nullptr;
  QPushButton* CmdBajo = nullptr;
  QTimer* Metro = nullptr;
  ListaElegible<QListWidget>* Binaurales = nullptr;
};
