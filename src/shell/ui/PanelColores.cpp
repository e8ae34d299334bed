/*
 * Holds the preferences form's colour-mode frame Frame4 and anaglyph frame FrmAnaglifo, which the
 * constructor gets from Piezas::panel; Abre places both from the layout and shows FrmAnaglifo only
 * while the stored anaglyph mode is on.
 */
#include "shell/ui/PanelColores.h"

#include <QFrame>

#include "shell/ui/Colocacion.h"
#include "shell/ui/Piezas.h"

using namespace Colocacion;

PanelColores::PanelColores(const SuiteInstalada& suite, PreferenciasZEL& preferencias,
                           const TextosZEL& textos, QWidget* frmPrefe)
    : QObject(frmPrefe), suite_(suite), preferencias_(preferencias), textos_(textos) {
  Frame4 = Piezas::panel(frmPrefe, "Frame4");
  FrmAnaglifo = Piezas::panel(frmPrefe, "FrmAnaglifo");
  // Hidden from the start, so the anaglyph frame never shows before the first Abre.
  FrmAnaglifo->hide();
}

void PanelColores::Abre(const DisenoPreferencias::Disposicion& d) {
  ponRect(Frame4, d.Frame4);
  ponRect(FrmAnaglifo, d.FrmAnaglifo);
  Frame4->show();
  // Visibility is read again on each opening, so a mode change shows at the next Abre.
  FrmAnaglifo->setVisible(preferencias_.Valores.ModoAnaglifo);
}
