#pragma once

#include <QByteArray>
#include <optional>

#include "preferences/ColorRGB.h"
#include "preferences/Preferencias.h"

// The colour modes of the examination screen and the palettes: which frames of the colour
// panel a mode shows and the panel's height then, the palette colour picked and copied into
// a target, and the rule that keeps a colour box whole and within 0 to 255.
//
// The Syntonic mode shows its boxes (31 to 39, FrmSyntonic) and its table of named colours
// (ColorSyntonic), from which a colour is picked and copied into the Syntonic back, text or
// frame colour as a normal one is; the preview keeps the colours of the mode chosen before.
class ModosColor {
 public:
  // OptColor and OptAna.
  static constexpr int kNormal = 0, kAnaglifo = 1, kSyntonic = 2;
  static constexpr int kAditivo = 0, kSustractivo = 1;

  // The frames of the colour panel that show.
  struct Vista {
    bool FrmNormal = false, FrmColorNormal = false;
    bool FrmAnaglifo = false, FrmAnaSuma = false;
    bool FrmSyntonic = false, ColorSyntonic = false;
    bool OptAnaHabilitado = false;
    friend bool operator==(const Vista&, const Vista&) = default;
  };

  // Places of the frames that set the panel's height, in twips.
  struct Medidas {
    double TopFrmAnaglifo = 0, AltoFrmAnaglifo = 0;
    double TopFrmColorNormal = 0, AltoFrmColorNormal = 0;
    double TopColorSyntonic = 0, AltoColorSyntonic = 0;
    double AltoFrmDesliza = 0;
  };

  // Click of OptColor(indice): the mode, the frames it shows; ModoAnaglifo is set for the
  // normal and anaglyph modes and kept for the Syntonic one. A pending pick is dropped with
  // its marker.
  Vista OptColor_Click(int indice, Preferencias& p);
  // Click of OptAna(indice): the anaglyph kind.
  Vista OptAna_Click(int indice);
  Vista vista() const;
  bool Aditivo() const { return OptAna == kAditivo; }
  // The height of FrmPrefe in the chosen mode.
  double AltoFrmPrefe(const Medidas& m) const;

  // Click of ColNor(i) and ColSyn(i): a colour picked, waiting for its target.
  void ColNor_Click(int indice);
  void ColSyn_Click(int indice);
  // The picked colour into the three boxes of target t (0 back, 1 text, 2 frame) of the
  // normal (22 to 30) or Syntonic (31 to 39) mode; false when nothing was picked.
  bool CopiaColorNormal(int t, Preferencias& p);
  bool CopiaColorSyntonic(int t, Preferencias& p);
  // The colour of the full-window view: the swatch picked last.
  ColorRGB ColorVistaNormal(const Preferencias& p) const;
  ColorRGB ColorVistaSyntonic(const Preferencias& p) const;

  // Double click of Frame5: the palette's new top inside FrmPrefe and FrmPrefe's new
  // height when the table has turned unfolded; nothing when it has turned folded.
  struct Despliegue {
    double TopFrmColorNormal = 0;
    double AltoFrmPrefe = 0;
  };
  std::optional<Despliegue> Frame5_DblClick(double topFrmDesliza, double altoFrmDesliza,
                                            double altoFrmColorNormal);

  // A typed colour component as the box keeps it: a whole number from 0 to 255 (halves to
  // even, held at the ends); a text without a number gives back `anterior`.
  static QByteArray AcotaComponente(const QByteArray& texto, const QByteArray& anterior);

  int OptColor = kNormal;
  int OptAna = kSustractivo;
  bool ColorPendiente = false;
  qint16 ColorElegido = 0;
  bool SynPendiente = false;
  qint16 SynElegido = 0;
  bool TablaDesplegada = false;
};
