/*
 * Builds and drives the colour part of the preferences screen: the mode and anaglyph-kind options,
 * three-box RGB frames with swatches for each mode, the normal and Syntonic palettes, and a
 * full-window view of a picked colour. The constructor makes the widgets once at design size, with
 * the mode frames and palettes hidden; Abre then names, places, fills and shows them, and
 * ColocaInteriores switches their insides between design and compact size. Clicks on labels,
 * boxes, swatches and palette rows all reach one event filter, which runs the action stored for
 * that widget in clics_. Mode, pick, copy and height decisions are left to ModosColor, box text is
 * written back into the preferences' Prefe table, and results leave as signals.
 */
#include "screens/preferences/PanelColores.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Numeros.h"
#include "platform/Texto1252.h"
#include "preferences/DisenoColores.h"
#include "preferences/EdicionPrefe.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;
namespace DC = DisenoColores;

namespace {

// The object name of element i of the control array base, as Controles builds it.
QString nombre(const char* base, int i) { return QString::fromLatin1(Controles::Elemento(base, i)); }

// A swatch is a framed label whose background ponFondo fills with its colour; the pointing cursor
// is all it gets here, and callers wire its click through clics_.
QLabel* muestra(QWidget* padre, const QString& n, const DisenoMenu::Rect& r) {
  auto* l = new QLabel(padre);
  l->setObjectName(n);
  l->setAutoFillBackground(true);
  l->setFrameShape(QFrame::Box);
  l->setCursor(Qt::PointingHandCursor);
  ponRect(l, r);
  return l;
}

// The marker around a picked swatch: a frame over it, transparent inside.
QWidget* marcador(QWidget* padre, const char* n) {
  auto* m = new QFrame(padre);
  m->setObjectName(QString::fromLatin1(n));
  // Mouse events pass through the marker, so a click on the framed swatch still reaches the swatch
  // underneath.
  m->setAttribute(Qt::WA_TransparentForMouseEvents);
  m->setStyleSheet(
      QStringLiteral("QFrame { border: 3px solid black; outline: 1px solid white; "
                     "background: transparent; }"));
  // Hidden until a swatch is picked.
  m->hide();
  return m;
}

// The caption of a group box or button in the preferences' single-byte text form; any other widget
// gives an empty caption.
QByteArray rotulo(const QWidget* w) {
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return Texto1252::desdeUnicode(g->title());
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return Texto1252::desdeUnicode(b->text());
  return {};
}

// A colour of the preferences as a widget paints it, each component within 0 to 255.
QColor pintura(const ColorRGB& c) {
  const ColorRGB a = ColorRGB::Separa(c.valor());
  return QColor(a.R, a.G, a.B);
}
QColor pintura(int valor) { return pintura(ColorRGB::Separa(valor)); }

}  // namespace

PanelColores::PanelColores(const SuiteInstalada& suite, PreferenciasZEL& preferencias,
                           const TextosZEL& textos, QWidget* frmPrefe)
    : QObject(frmPrefe), suite_(suite), preferencias_(preferencias), textos_(textos), frmPrefe_(frmPrefe) {
  Frame4 = marco(frmPrefe, Controles::Frame4, {});
  Frame4->setTitle(QStringLiteral("Color"));
  const char* modos[3] = {"Normal", "Anaglifo", "Syntonic"};
  for (int i = 0; i < 3; ++i) {
    OptColor[i] = new QRadioButton(QString::fromLatin1(modos[i]), Frame4);
    OptColor[i]->setObjectName(nombre(Controles::OptColor, i));
    ponRect(OptColor[i], DC::OpcionColor(i));
    connect(OptColor[i], &QRadioButton::clicked, this, [this, i] { OptColor_Click(i); });
  }
  Frame1 = marco(Frame4, Controles::Frame1, DC::kFrame1);
  const char* clases[2] = {"Aditivo", "Sustractivo"};
  for (int i = 0; i < 2; ++i) {
    OptAna[i] = new QRadioButton(QString::fromLatin1(clases[i]), Frame1);
    OptAna[i]->setObjectName(nombre(Controles::OptAna, i));
    ponRect(OptAna[i], DC::OpcionAnaglifo(i));
    connect(OptAna[i], &QRadioButton::clicked, this, [this, i] { OptAna_Click(i); });
  }
  // These first checks hold before any preferences are read; Abre then shows the view that
  // ModosColor holds.
  OptAna[ModosColor::kSustractivo]->setChecked(true);
  OptColor[ModosColor::kNormal]->setChecked(true);

  FrmAnaglifo = marco(frmPrefe, Controles::FrmAnaglifo, {});
  FrmAnaSuma = marco(frmPrefe, Controles::FrmAnaSuma, {});
  FrmNormal = marco(frmPrefe, Controles::FrmNormal, {});
  FrmSyntonic = marco(frmPrefe, "FrmSyntonic", {});
  FrmAnaglifo->setTitle(QStringLiteral("Sustractivo"));
  FrmAnaSuma->setTitle(QStringLiteral("Aditivo"));
  FrmNormal->setTitle(QStringLiteral("Color Normal"));
  FrmSyntonic->setTitle(QStringLiteral("Syntonic"));
  // Back, red and green filter of each anaglyph kind: Frame6(3), (1), (5) subtractive and
  // Frame6(0), (2), (4) additive, as the boxes 4 to 21 go.
  const int frame6[6] = {3, 1, 5, 0, 2, 4};
  const char* captions[3] = {"Fondo", "Rojo", "Verde"};
  // Example: k = 4 goes into FrmAnaSuma at position 1, the red filter, named Frame6(2), with boxes
  // 16 to 18 and LblJuntos(4); the six frames together cover boxes 4 to 21.
  for (int k = 0; k < 6; ++k) {
    QWidget* m = nullptr;
    creaMarcoColor(k < 3 ? FrmAnaglifo : FrmAnaSuma, k % 3, nombre(Controles::Frame6, frame6[k]), 4 + 3 * k,
                   m, k);
    // creaMarcoColor hands back only the swatch; its parent is the new group box, which is how the
    // frame itself is recovered.
    Frame6[frame6[k]] = static_cast<QGroupBox*>(m->parentWidget());
    Frame6[frame6[k]]->setTitle(QString::fromLatin1(captions[k % 3]));
    PFC[k] = m;
    m->setObjectName(nombre("PFC", k));
  }
  const char* normales[3] = {"Fondo", "Texto", "Marco"};
  // Normal frame t holds boxes 22+3t to 24+3t and Syntonic frame t boxes 31+3t to 33+3t, e.g. t =
  // 2 gives 28 to 30 and 37 to 39; a click on the frame or its swatch copies the picked palette
  // colour into that target.
  for (int t = 0; t < 3; ++t) {
    QWidget* m = nullptr;
    creaMarcoColor(FrmNormal, t, nombre(Controles::FrmColNor, t + 1), 22 + 3 * t, m, -1);
    FrmColNor[t] = static_cast<QGroupBox*>(m->parentWidget());
    FrmColNor[t]->setTitle(QString::fromLatin1(normales[t]));
    PFC[6 + t] = m;
    m->setObjectName(nombre("PFC", 6 + t));
    clics_[FrmColNor[t]] = [this, t] { Copia(false, t); };
    clics_[m] = [this, t] { Copia(false, t); };

    creaMarcoColor(FrmSyntonic, t, nombre("FrmSyn", t + 1), 31 + 3 * t, m, -1);
    FrmSyn[t] = static_cast<QGroupBox*>(m->parentWidget());
    FrmSyn[t]->setTitle(QString::fromLatin1(normales[t]));
    PFS[t] = m;
    m->setObjectName(nombre("PFS", t + 1));
    clics_[FrmSyn[t]] = [this, t] { Copia(true, t); };
    clics_[m] = [this, t] { Copia(true, t); };
  }
  creaPaletas();

  // The view is a child of the top-level window rather than FrmPrefe, so VerColor can stretch it
  // over the whole window; its event filter closes it on a click.
  Syntonic = new QWidget(frmPrefe->window());
  Syntonic->setObjectName("Syntonic");
  Syntonic->setAutoFillBackground(true);
  Syntonic->installEventFilter(this);
  Syntonic->hide();
  // The mode frames and palettes stay hidden until AplicaVista shows the ones the chosen mode
  // needs.
  for (QWidget* w : {static_cast<QWidget*>(FrmAnaglifo), static_cast<QWidget*>(FrmAnaSuma),
                     static_cast<QWidget*>(FrmNormal), static_cast<QWidget*>(FrmSyntonic),
                     static_cast<QWidget*>(FrmColorNormal), static_cast<QWidget*>(ColorSyntonic)})
    w->hide();
}

QGroupBox* PanelColores::marco(QWidget* padre, const QString& n, const DisenoMenu::Rect& r) {
  auto* g = new QGroupBox(padre);
  g->setObjectName(n);
  g->setAutoFillBackground(true);
  ponRect(g, r);
  return g;
}

// One RGB frame in modo at design position i, with labels and boxes primera to primera+2; its
// swatch is passed back through m, and a group index of 0 or more adds the LblJuntos label that
// moves components together.
void PanelColores::creaMarcoColor(QGroupBox* modo, int i, const QString& n, int primera, QWidget*& m,
                                  int grupo) {
  QGroupBox* g = marco(modo, n, DC::MarcoColor(i));
  g->installEventFilter(this);
  const char* componentes[3] = {"R", "G", "B"};
  for (int c = 0; c < 3; ++c) {
    const int b = primera + c;
    LblP[b] = new QLabel(QString::fromLatin1(componentes[c]), g);
    LblP[b]->setObjectName(nombre(Controles::LblP, b));
    LblP[b]->setCursor(Qt::PointingHandCursor);
    ponRect(LblP[b], DC::EtiquetaComponente(c));
    Prefe[b] = new QLineEdit(g);
    Prefe[b]->setObjectName(nombre(Controles::Prefe, b));
    Prefe[b]->setAlignment(Qt::AlignRight);
    ponRect(Prefe[b], DC::CajaComponente(c));
    Prefe[b]->installEventFilter(this);
    LblP[b]->installEventFilter(this);
    // The Syntonic boxes have no slider title: typing is their way in.
    if (b <= 30) {
      // Boxes 4 to 30 open the slider through prefeClic, from the box or its label.
      clics_[LblP[b]] = [this, b] { emit prefeClic(b); };
      clics_[Prefe[b]] = [this, b] { emit prefeClic(b); };
    }
  }
  // The swatch is left unnamed; callers name it once it returns.
  m = muestra(g, QString(), DC::kMuestra);
  m->installEventFilter(this);
  // Normal and Syntonic frames pass -1 and get no group label.
  if (grupo < 0) return;
  // Groups 0 and 3 are the back frames, whose label moves all three components; the red and green
  // frames' labels move only G and B.
  LblJuntos[grupo] = new QLabel(QString::fromLatin1(grupo % 3 == 0 ? "R+G+B" : "G+B"), g);
  LblJuntos[grupo]->setObjectName(nombre("LblJuntos", grupo));
  LblJuntos[grupo]->setAlignment(Qt::AlignCenter);
  LblJuntos[grupo]->setCursor(Qt::PointingHandCursor);
  ponRect(LblJuntos[grupo], DC::kJuntos);
  LblJuntos[grupo]->installEventFilter(this);
  clics_[LblJuntos[grupo]] = [this, grupo] { emit juntosClic(grupo); };
}

void PanelColores::creaPaletas() {
  FrmColorNormal = marco(frmPrefe_, Controles::FrmColorNormal, {});
  FrmColorNormal->setTitle(QStringLiteral("Color Normal"));
  for (int j = 0; j < Preferencias::kFilasNormal; ++j) {
    ColNor[j] = muestra(FrmColorNormal, nombre("ColNor", j), DC::MuestraNormal(j));
    ColNor[j]->installEventFilter(this);
    // A row click lets ModosColor take the pick, puts the marker over that swatch at the current
    // size, raises it above the swatch and enables View.
    clics_[ColNor[j]] = [this, j] {
      modos_.ColNor_Click(j);
      ponRect(ShN, DC::MuestraNormal(j, compacto_));
      ShN->show();
      ShN->raise();
      CmdVerNor->setEnabled(true);
    };
  }
  ShN = marcador(FrmColorNormal, "ShN");
  Label7 =
      new QLabel(QStringLiteral("Seleccione un color pulsando en el cuadro y en el destino"), FrmColorNormal);
  Label7->setObjectName(Controles::Label7);
  ponRect(Label7, DC::kPista);
  CmdVerNor = new QPushButton(QStringLiteral("View"), FrmColorNormal);
  CmdVerNor->setObjectName(Controles::CmdVerNor);
  ponRect(CmdVerNor, DC::kVer);
  CmdVerNor->setEnabled(false);
  // View fills the whole window with the picked colour as ModosColor reads it from the
  // preferences.
  connect(CmdVerNor, &QPushButton::clicked, this,
          [this] { VerColor(modos_.ColorVistaNormal(preferencias_.Valores)); });
  // "Cerrar" has no operation of its own: a button that does nothing is not shown.
  CmdOKNorm = new QPushButton(QStringLiteral("Cerrar"), FrmColorNormal);
  CmdOKNorm->setObjectName(Controles::CmdOKNorm);
  CmdOKNorm->hide();

  ColorSyntonic = marco(frmPrefe_, Controles::ColorSyntonic, {});
  ColorSyntonic->setTitle(QStringLiteral("Colores de Syntonic"));
  // The table runs from 0 to kUltColorSynMax inclusive, so these arrays hold kUltColorSynMax + 1
  // entries; each row has a swatch and a name label.
  for (int j = 0; j <= Preferencias::kUltColorSynMax; ++j) {
    ColSyn[j] = muestra(ColorSyntonic, nombre("ColSyn", j), DC::MuestraSyntonic(j));
    ColSyn[j]->installEventFilter(this);
    clics_[ColSyn[j]] = [this, j] {
      modos_.ColSyn_Click(j);
      ponRect(ShS, DC::MuestraSyntonic(j, compacto_));
      ShS->show();
      ShS->raise();
      CmdVerSyn->setEnabled(true);
    };
    LbSyn[j] = new QLabel(ColorSyntonic);
    LbSyn[j]->setObjectName(nombre("LbSyn", j));
    LbSyn[j]->setAlignment(Qt::AlignCenter);
    ponRect(LbSyn[j], DC::NombreSyntonic(j));
  }
  ShS = marcador(ColorSyntonic, "ShS");
  CmdVerSyn = new QPushButton(QStringLiteral("Ver"), ColorSyntonic);
  CmdVerSyn->setObjectName("CmdVerSyn");
  ponRect(CmdVerSyn, DC::kVer);
  CmdVerSyn->setEnabled(false);
  connect(CmdVerSyn, &QPushButton::clicked, this,
          [this] { VerColor(modos_.ColorVistaSyntonic(preferencias_.Valores)); });
  // CmdOKSyn, like CmdOKNorm, is made but kept hidden.
  CmdOKSyn = new QPushButton(QStringLiteral("Cerrar"), ColorSyntonic);
  CmdOKSyn->setObjectName("CmdOKSyn");
  CmdOKSyn->hide();
}

void PanelColores::ColocaInteriores(bool compacto) {
  // Repeated calls at the same size do nothing; compacto_ starts false and the constructor already
  // placed everything at design size, so a first call with false moves nothing.
  if (compacto == compacto_) return;
  compacto_ = compacto;
  // Places one frame, its three labels and boxes from primera, and its swatch at the chosen size.
  const auto coloca = [compacto, this](QWidget* marco, int i, int primera, QWidget* muestra) {
    ponRect(marco, DC::MarcoColor(i, compacto));
    for (int c = 0; c < 3; ++c) {
      ponRect(LblP[primera + c], DC::EtiquetaComponente(c, compacto));
      ponRect(Prefe[primera + c], DC::CajaComponente(c, compacto));
    }
    ponRect(muestra, DC::Muestra(compacto));
  };
  for (int k = 0; k < 6; ++k) {
    // The parent of PFC[k] is the Frame6 box built for k, so the anaglyph frames are reached
    // through their swatches.
    coloca(PFC[k]->parentWidget(), k % 3, 4 + 3 * k, PFC[k]);
    ponRect(LblJuntos[k], DC::Juntos(compacto));
  }
  for (int t = 0; t < 3; ++t) {
    coloca(FrmColNor[t], t, 22 + 3 * t, PFC[6 + t]);
    coloca(FrmSyn[t], t, 31 + 3 * t, PFS[t]);
  }
  for (int j = 0; j < Preferencias::kFilasNormal; ++j) ponRect(ColNor[j], DC::MuestraNormal(j, compacto));
  for (int j = 0; j <= Preferencias::kUltColorSynMax; ++j) {
    ponRect(ColSyn[j], DC::MuestraSyntonic(j, compacto));
    ponRect(LbSyn[j], DC::NombreSyntonic(j, compacto));
  }
  ponRect(Label7, DC::Pista(compacto));
  ponRect(CmdVerNor, DC::Ver(compacto));
  ponRect(CmdVerSyn, DC::Ver(compacto));
  // A marker framed its swatch at the other size: the pick stays, its frame goes.
  ShN->hide();
  ShS->hide();
}

double PanelColores::Abre(const DisenoPreferencias::Disposicion& d) {
  d_ = d;
  // Captions are read first, so the slider titles follow the language as it is now.
  NombraComponentes();
  ColocaInteriores(d.Compacto);
  ponRect(Frame4, d.Frame4);
  // All four mode frames share the one rectangle d.FrmAnaglifo; AplicaVista decides which of them
  // is visible.
  for (QWidget* w : {FrmAnaglifo, FrmAnaSuma, FrmNormal, FrmSyntonic}) ponRect(w, d.FrmAnaglifo);
  // The palettes lie below the slider's place.
  ponRect(FrmColorNormal, d.Paleta);
  ponRect(ColorSyntonic, d.Paleta);
  Frame4->show();
  // An empty list refills every box, 4 to 39, from the preferences.
  MuestraCajas({});
  PintaPaletas();
  // The Syntonic frames, which the window's theme does not name, look like the normal ones.
  FrmSyntonic->setPalette(FrmNormal->palette());
  for (int t = 0; t < 3; ++t) FrmSyn[t]->setPalette(FrmColNor[t]->palette());
  ColorSyntonic->setPalette(FrmColorNormal->palette());
  // Visibility is applied last, so it follows the mode held in modos_ rather than the hiding done
  // at construction.
  AplicaVista(modos_.vista());
  // Reopened, the panel has the height of its mode without the slider below it.
  return modos_.AltoFrmPrefe(medidas(0));
}

void PanelColores::PintaPaletas() {
  const Preferencias& p = preferencias_.Valores;
  for (int j = 0; j < Preferencias::kFilasNormal; ++j) {
    // Example: with UltColorNormal = 5, rows 0 to 8 are painted and enabled, and later rows are
    // disabled.
    const bool usada = j <= p.UltColorNormal + 3;
    // Rows after the palette and its three Color0 colours keep their design look.
    if (usada) ponFondo(ColNor[j], pintura(p.ColoresNormal[j]));
    ColNor[j]->setEnabled(usada);
  }
  for (int j = 0; j <= Preferencias::kUltColorSynMax; ++j) {
    // Syntonic rows past UltColorSyn are hidden together with their names, not disabled.
    const bool usada = j <= p.UltColorSyn;
    ColSyn[j]->setVisible(usada);
    LbSyn[j]->setVisible(usada);
    if (usada) {
      ponFondo(ColSyn[j], pintura(p.ColoresSyn[j]));
      LbSyn[j]->setText(Texto1252::aUnicode(p.NombresSyn[j]));
    }
  }
}

// The current tops and heights of the mode frame and both palettes, plus the slider height the
// caller passes, from which ModosColor works out FrmPrefe's height.
ModosColor::Medidas PanelColores::medidas(double altoDesliza) const {
  ModosColor::Medidas m;
  m.TopFrmAnaglifo = arriba(FrmAnaglifo);
  m.AltoFrmAnaglifo = alto(FrmAnaglifo);
  m.TopFrmColorNormal = arriba(FrmColorNormal);
  m.AltoFrmColorNormal = alto(FrmColorNormal);
  m.TopColorSyntonic = arriba(ColorSyntonic);
  m.AltoColorSyntonic = alto(ColorSyntonic);
  m.AltoFrmDesliza = altoDesliza;
  return m;
}

void PanelColores::NombraComponentes() {
  NombresColor::Rotulos r;
  // Frame6(3), (1) and (5) are the subtractive back, red and green frames, so the subtractive
  // captions name the anaglyph components.
  r.Frame6Fondo = rotulo(Frame6[3]);
  r.Frame6Rojo = rotulo(Frame6[1]);
  r.Frame6Verde = rotulo(Frame6[5]);
  for (int t = 0; t < 3; ++t) r.FrmColNor[t] = rotulo(FrmColNor[t]);
  // OptAna(1) is Sustractivo and OptAna(0) Aditivo, in the order they were created.
  r.OptAnaSustractivo = rotulo(OptAna[1]);
  r.OptAnaAditivo = rotulo(OptAna[0]);
  r.OptColorNormal = rotulo(OptColor[0]);
  nombres_.NombraComponentes(r);
  // The Syntonic frames carry the captions of the normal ones and the mode's name.
  for (int t = 0; t < 3; ++t) FrmSyn[t]->setTitle(FrmColNor[t]->title());
  FrmSyntonic->setTitle(OptColor[ModosColor::kSyntonic]->text());
  // View on the Syntonic table takes the caption of the normal View button.
  CmdVerSyn->setText(CmdVerNor->text());
}

void PanelColores::MuestraCajas(const QList<int>& cajas) {
  const Preferencias& p = preferencias_.Valores;
  if (cajas.isEmpty()) {
    // Boxes 0 to 3 are never created, so both branches keep to 4 to 39, and listed indices outside
    // that range are skipped.
    for (int b = 4; b < 40; ++b) Prefe[b]->setText(QString::fromLatin1(p.Prefe[b]));
  } else {
    for (int b : cajas)
      if (b >= 4 && b < 40) Prefe[b]->setText(QString::fromLatin1(p.Prefe[b]));
  }
}

void PanelColores::PintaMuestras() {
  Preferencias& p = preferencias_.Valores;
  // As the preview takes them: a box without a whole number counts 0, the rest is held
  // within 0 to 255.
  const std::array<int, EdicionPrefe::kMuestras> muestras = EdicionPrefe::ColoresMuestras(p);
  // Each of the first kMuestras entries of PFC takes the preview colour at the same index; the
  // Syntonic swatches take their colours from boxes 31, 34 and 37.
  for (int k = 0; k < EdicionPrefe::kMuestras; ++k) ponFondo(PFC[k], pintura(muestras[k]));
  for (int t = 0; t < 3; ++t) ponFondo(PFS[t], pintura(EdicionPrefe::ColorDeCajas(p, 31 + 3 * t)));
  p.SinDibujar = false;
}

void PanelColores::AplicaVista(const ModosColor::Vista& v) {
  FrmNormal->setVisible(v.FrmNormal);
  FrmColorNormal->setVisible(v.FrmColorNormal);
  FrmAnaglifo->setVisible(v.FrmAnaglifo);
  FrmAnaSuma->setVisible(v.FrmAnaSuma);
  FrmSyntonic->setVisible(v.FrmSyntonic);
  ColorSyntonic->setVisible(v.ColorSyntonic);
  // Both anaglyph kind options are enabled or disabled together, as the view says.
  for (QRadioButton* o : OptAna) o->setEnabled(v.OptAnaHabilitado);
}

void PanelColores::OptColor_Click(int indice) {
  emit ocultaDeslizador(true);
  // A new mode drops the visible pick: both View buttons are disabled and both markers hidden
  // until a palette swatch is clicked again.
  CmdVerNor->setEnabled(false);
  CmdVerSyn->setEnabled(false);
  ShN->hide();
  ShS->hide();
  AplicaVista(modos_.OptColor_Click(indice, preferencias_.Valores));
  // Unlike Abre, the height here counts the slider at its layout height d_.FrmDesliza.Height.
  emit altoFrmPrefe(modos_.AltoFrmPrefe(medidas(d_.FrmDesliza.Height)));
  emit redibuja();
}

void PanelColores::OptAna_Click(int indice) {
  emit ocultaDeslizador(false);
  AplicaVista(modos_.OptAna_Click(indice));
  emit redibuja();
}

void PanelColores::Copia(bool syntonic, int t) {
  Preferencias& p = preferencias_.Valores;
  // When ModosColor reports no copy, the boxes, marker and signals stay as they are.
  if (!(syntonic ? modos_.CopiaColorSyntonic(t, p) : modos_.CopiaColorNormal(t, p))) return;
  (syntonic ? ShS : ShN)->hide();
  // Example: Syntonic target t = 1 refreshes boxes 34 to 36 and reports box 34 as edited.
  const int primera = (syntonic ? 31 : 22) + 3 * t;
  MuestraCajas({primera, primera + 1, primera + 2});
  emit cajaEditada(primera);
}

void PanelColores::VerColor(const ColorRGB& c) {
  QWidget* ventana = frmPrefe_->window();
  // The view takes the window's rectangle at each call, so it covers the window at its current
  // size.
  Syntonic->setGeometry(ventana->rect());
  ponFondo(Syntonic, pintura(c));
  Syntonic->show();
  Syntonic->raise();
}

void PanelColores::TomaComponente(int i) {
  QByteArray& caja = preferencias_.Valores.Prefe[i];
  const QByteArray texto = Texto1252::desdeUnicode(Prefe[i]->text());
  // AcotaComponente gets the typed text and the stored value and returns what the box keeps; the
  // box is rewritten so it shows exactly what was stored.
  caja = ModosColor::AcotaComponente(texto, caja);
  Prefe[i]->setText(QString::fromLatin1(caja));
  // An emptied box only shows its component again; any other text without a number is
  // refused in words.
  if (!texto.trimmed().isEmpty() && !Numeros::leeDecimal(texto)) emit componenteRechazado(i, texto);
}

void PanelColores::Prefe_Sale(int i) {
  // The box is stored before cajaEditada goes out, so listeners read the new value.
  TomaComponente(i);
  emit cajaEditada(i);
}

double PanelColores::Frame5_DblClick(double topFrmDesliza, double altoFrmDesliza) {
  const auto d = modos_.Frame5_DblClick(topFrmDesliza, altoFrmDesliza, alto(FrmColorNormal));
  // With no result from ModosColor the palette stays, and 0 tells the caller FrmPrefe's height is
  // unchanged.
  if (!d) return 0;
  // Only the palette's top moves; its left stays.
  ponLugar(FrmColorNormal, izquierda(FrmColorNormal), d->TopFrmColorNormal);
  return d->AltoFrmPrefe;
}

bool PanelColores::eventFilter(QObject* objeto, QEvent* ev) {
  // Any mouse press on the colour view closes it and is swallowed.
  if (objeto == Syntonic && ev->type() == QEvent::MouseButtonPress) {
    Syntonic->hide();
    return true;
  }
  if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && ev->type() == QEvent::KeyPress) {
    const int i = static_cast<int>(std::find(Prefe.begin(), Prefe.end(), caja) - Prefe.begin());
    const auto* k = static_cast<QKeyEvent*>(ev);
    // Escape empties the box but still passes the key on; the emptied box is taken when it loses
    // focus.
    if (k->key() == Qt::Key_Escape) {
      caja->clear();
      return false;
    }
    // Return or Enter stores the box at once and is swallowed, so the box does not handle the key
    // itself.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      TomaComponente(i);
      emit introEnCaja(i);
      return true;
    }
    return false;
  }
  // Every box left is taken, also one emptied by Esc, which its own signal of an edit
  // finished would not report.
  if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && ev->type() == QEvent::FocusOut) {
    const auto i = std::find(Prefe.begin(), Prefe.end(), caja) - Prefe.begin();
    // A box outside 4 to 39 is ignored.
    if (i >= 4 && i < 40) Prefe_Sale(static_cast<int>(i));
    return false;
  }
  // Only a left press runs a stored action; other buttons go on to the base filter.
  if (ev->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton) {
    if (auto it = clics_.find(objeto); it != clics_.end()) {
      (*it)();
      // A box still takes the click to place its cursor.
      return !qobject_cast<QLineEdit*>(objeto);
    }
  }
  return QObject::eventFilter(objeto, ev);
}
