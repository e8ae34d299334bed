/*
 * Builds patient management's left panel with two button bars at the same place, the main one
 * shown and the editor one hidden, plus a hidden user label. Vale emits vuelveMenu, and each help
 * button emits ayudaPulsada with its own starting number, 13 or 16. A doctor change on the current
 * patient object rewrites the hidden label. Abre places everything again from the management
 * layout.
 */
#include "shell/ui/PanelPacientes.h"

#include <QLabel>

#include "platform/Texto1252.h"
#include "shell/ui/Colocacion.h"
#include "shell/ui/CuadroImagen.h"
#include "shell/ui/Piezas.h"

using namespace Colocacion;
using Piezas::botonImagen;

PanelPacientes::PanelPacientes(const SuiteInstalada& suite, PacientesYDiario& registro,
                               PacienteYDoctor& actual, const TextosZEL& textos, QWidget* padre)
    : QFrame(padre), suite_(suite), registro_(registro), actual_(actual), textos_(textos) {
  setObjectName("FrmID");
  setAutoFillBackground(true);
  ponRect(this, 240, 860, DisenoMenu::kAnchoFrmID, 6000);

  Botones1 = Piezas::panel(this, "Botones1");
  ponRect(Botones1, 0, 240, DisenoMenu::kAnchoBotones1, DisenoMenu::kAltoBotones);
  // Left positions count back from the bar's width in steps of 855: help sits two steps from the
  // right edge and Vale one step.
  CmdAyuda = botonImagen(Botones1, "CmdAyuda", "ImgAyuda0", DisenoMenu::kAnchoBotones1 - 2 * 855);
  CmdVale = botonImagen(Botones1, "CmdVale", "ImgVale0", DisenoMenu::kAnchoBotones1 - 855);
  Botones3 = Piezas::panel(this, "Botones3");
  ponRect(Botones3, 0, 240, DisenoMenu::kAnchoBotones3, DisenoMenu::kAltoBotones);
  CmdAyuda2 = botonImagen(Botones3, "CmdAyuda2", "ImgAyuda0", DisenoMenu::kAnchoBotones3 - 2 * 855);
  Botones3->hide();
  Tdoctor1 = new QLabel(this);
  Tdoctor1->setObjectName("Tdoctor1");
  Tdoctor1->hide();

  connect(CmdVale, &CuadroImagen::pulsado, this, &PanelPacientes::vuelveMenu);
  connect(CmdAyuda, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(13); });
  connect(CmdAyuda2, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(16); });
  // The user label follows the shared current patient object without needing a call from the
  // screen.
  connect(&actual_, &PacienteYDoctor::doctorCambiado, this, &PanelPacientes::PonDoctor);
}

void PanelPacientes::Abre(const DisenoGestion::Disposicion& d) {
  ponRect(this, d.FrmID);
  ponLugar(Botones1, d.LeftBotones1, d.TopBotones);
  ponLugar(Botones3, d.LeftBotones3, d.TopBotones);
  Botones1->show();
  // Each opening starts from the main bar, even if the editor bar was up before.
  Botones3->hide();
  // Only the label's top changes; its current left is kept.
  ponLugar(Tdoctor1, izquierda(Tdoctor1), d.TopTdoctor1);
  show();
}

void PanelPacientes::PonDoctor(const QByteArray& rotulo) {
  Tdoctor1->setText(Texto1252::aUnicode(rotulo));
  // The text stays current while the label stays hidden.
  Tdoctor1->hide();
}
