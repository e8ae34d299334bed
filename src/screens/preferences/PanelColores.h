#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <array>
#include <functional>

#include "launcher/SuiteInstalada.h"
#include "preferences/DisenoPreferencias.h"
#include "preferences/ModosColor.h"
#include "preferences/NombresColor.h"
#include "preferences/PreferenciasZEL.h"
#include "window/TextosZEL.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The colour frames of the preferences panel: the mode options (Frame4), the boxes of the
// chosen mode's colours with their swatches (FrmAnaglifo, FrmAnaSuma, FrmNormal,
// FrmSyntonic), the normal palette (FrmColorNormal) and the Syntonic table (ColorSyntonic)
// from which a colour is picked and copied into a target, and the full-window view of a
// picked colour. The frames stand apart inside FrmPrefe, so the panel owns them rather
// than one box.
class PanelColores : public QObject {
  Q_OBJECT

 public:
  PanelColores(const SuiteInstalada& suite, PreferenciasZEL& preferencias, const TextosZEL& textos,
               QWidget* frmPrefe);

  // As the screen opens: the titles named, the boxes and swatches filled, the chosen mode's
  // frames shown. Returns the height of FrmPrefe.
  double Abre(const DisenoPreferencias::Disposicion& d);
  // The slider titles from the captions as they read now (also after a language change).
  void NombraComponentes();
  const NombresColor& Nombres() const { return nombres_; }
  const ModosColor& Modos() const { return modos_; }

  // The boxes show what the preferences hold; the swatches follow the boxes.
  void MuestraCajas(const QList<int>& cajas);
  void PintaMuestras();
  // The palette and Syntonic swatches from the colour tables.
  void PintaPaletas();
  // Double click on Frame5 with the slider where it stands: the palette below it when the
  // table turns unfolded. Returns FrmPrefe's new height, 0 when nothing moves.
  double Frame5_DblClick(double topFrmDesliza, double altoFrmDesliza);

 signals:
  // A click on Prefe(i) or its label LblP(i), on a group label LblJuntos(g).
  void prefeClic(int i);
  void juntosClic(int g);
  // OptColor hides the slider and the sounds; OptAna the slider only.
  void ocultaDeslizador(bool tambienSonidos);
  void altoFrmPrefe(double alto);
  // A box edited and left: the size is taken from the boxes, swatches and preview redone.
  void cajaEditada(int i);
  // Enter in a box: swatches, scale, menu layout and preview anew.
  void introEnCaja(int i);
  // The text of colour box i was not a number: the box shows its component again.
  void componenteRechazado(int i, const QByteArray& texto);
  // The colours or the mode changed: the preview is to be drawn again.
  void redibuja();

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  QGroupBox* marco(QWidget* padre, const QString& nombre, const DisenoMenu::Rect& r);
  void creaMarcoColor(QGroupBox* modo, int i, const QString& nombre, int primera, QWidget*& muestra,
                      int grupo);
  void creaPaletas();
  // The inside of the colour frames and palettes, at the design or the compact size.
  void ColocaInteriores(bool compacto);
  void OptColor_Click(int indice);
  void OptAna_Click(int indice);
  void AplicaVista(const ModosColor::Vista& v);
  ModosColor::Medidas medidas(double altoDesliza) const;
  void Copia(bool syntonic, int t);
  void VerColor(const ColorRGB& c);
  void Prefe_Sale(int i);
  // The box's text as the component it holds; false when the text was refused.
  void TomaComponente(int i);

  const SuiteInstalada& suite_;
  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
  QWidget* frmPrefe_;
  ModosColor modos_;
  NombresColor nombres_;
  DisenoPreferencias::Disposicion d_;
  QHash<QObject*, std::function<void()>> clics_;

  QGroupBox* Frame4 = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 3> OptColor{};
  std::array<QRadioButton*, 2> OptAna{};
  QGroupBox* FrmAnaglifo = nullptr;
  QGroupBox* FrmAnaSuma = nullptr;
  QGroupBox* FrmNormal = nullptr;
  QGroupBox* FrmSyntonic = nullptr;
  std::array<QGroupBox*, 6> Frame6{};
  std::array<QGroupBox*, 3> FrmColNor{};
  std::array<QGroupBox*, 3> FrmSyn{};
  std::array<QLineEdit*, 40> Prefe{};
  std::array<QLabel*, 40> LblP{};
  std::array<QWidget*, 9> PFC{};
  std::array<QWidget*, 3> PFS{};
  std::array<QLabel*, 6> LblJuntos{};
  QGroupBox* FrmColorNormal = nullptr;
  std::array<QLabel*, Preferencias::kFilasNormal> ColNor{};
  QWidget* ShN = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* CmdVerNor = nullptr;
  QPushButton* CmdOKNorm = nullptr;
  QGroupBox* ColorSyntonic = nullptr;
  std::array<QLabel*, Preferencias::kUltColorSynMax + 1> ColSyn{};
  std::array<QLabel*, Preferencias::kUltColorSynMax + 1> LbSyn{};
  QWidget* ShS = nullptr;
  QPushButton* CmdVerSyn = nullptr;
  QPushButton* CmdOKSyn = nullptr;
  // The full-window view of a picked colour.
  QWidget* Syntonic = nullptr;
  bool compacto_ = false;  // the frames' inside as the compact panel has it
};
