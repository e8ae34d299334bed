/*
 * Builds the preferences screen, hidden, and routes the signals of its panels to each other. The
 * constructor creates the title bar, the toolbar and the five panels, wires them through Conecta
 * and ConectaSonidos, and hides the screen. Coloca must store a menu layout before
 * MuestraPreferencias is called. MuestraPreferencias derives the preferences layout from that
 * layout and the form size, keeps it in d_ and opens each panel. Changes to colours or sound texts
 * coming from one panel are passed on to the others and end in a repaint of the preview through
 * DibujaCampo.
 */
#include "shell/ui/PantallaPreferencias.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/DisenoDeslizador.h"
#include "shell/ui/Colocacion.h"
#include "shell/ui/CuadroImagen.h"
#include "shell/ui/PanelColores.h"
#include "shell/ui/PanelDeslizador.h"
#include "shell/ui/PanelSonidos.h"
#include "shell/ui/PanelTamano.h"
#include "shell/ui/Piezas.h"
#include "shell/ui/VistaCampo.h"

using namespace Colocacion;
using Piezas::botonImagen;

PantallaPreferencias::PantallaPreferencias(const SuiteInstalada& suite, PreferenciasZEL& preferencias,
                                           const TextosZEL& textos, QWidget* padre)
    : QWidget(padre) {
  setObjectName("PantallaPreferencias");

  Gestion = new QWidget(this);
  Gestion->setObjectName("Gestion");
  ponRect(Gestion, 80, 240, DisenoMenu::kAnchoFrmID, DisenoPreferencias::kAltoGestion);
  LabelPrefe = Piezas::titulo(Gestion, "LabelPrefe", QStringLiteral("Preferencias"));
  // Title clicks go through eventFilter, where only a Ctrl+left click shows the export button.
  LabelPrefe->installEventFilter(this);
  CmdGrabaComandos = new QPushButton(QStringLiteral("Graba Comandos"), Gestion);
  CmdGrabaComandos->setObjectName("CmdGrabaComandos");
  ponRect(CmdGrabaComandos, 5040, 90, 1935, 435);
  // The export button starts hidden; MuestraPreferencias and the OK button hide it again.
  CmdGrabaComandos->hide();
  connect(CmdGrabaComandos, &QPushButton::clicked, this, &PantallaPreferencias::grabaComandos);

  FrmID = Piezas::panel(this, "FrmID");
  ponRect(FrmID, 240, 860, DisenoMenu::kAnchoFrmID, 6000);
  Botones2 = Piezas::panel(FrmID, "Botones2");
  ponRect(Botones2, 0, 240, DisenoMenu::kAnchoBotones2, DisenoMenu::kAltoBotones);
  // The four image buttons are passed positions counting back from the toolbar width in steps of
  // 855, so CmdValeP comes last and CmdBinaural first.
  CmdBinaural = botonImagen(Botones2, "CmdBinaural", "ImgBina1", DisenoMenu::kAnchoBotones2 - 4 * 855);
  CmdMetro = botonImagen(Botones2, "CmdMetro", "ImgMetro0", DisenoMenu::kAnchoBotones2 - 3 * 855);
  CmdAyudaP = botonImagen(Botones2, "CmdAyudaP", "ImgAyuda0", DisenoMenu::kAnchoBotones2 - 2 * 855);
  CmdValeP = botonImagen(Botones2, "CmdValeP", "ImgVale0", DisenoMenu::kAnchoBotones2 - 855);

  FrmPrefe = Piezas::panel(this, "FrmPrefe");
  colores_ = new PanelColores(suite, preferencias, textos, FrmPrefe);
  tamano_ = new PanelTamano(suite, preferencias, textos, FrmPrefe);
  campo_ = new VistaCampo(preferencias, this);
  // The slider takes its colour names from colores_, so the colour panel must be built first.
  deslizador_ = new PanelDeslizador(preferencias, textos, colores_->Nombres(), this);
  sonidos_ = new PanelSonidos(suite, preferencias, this);
  // Conecta connects signals of every panel, so it must run after all of them exist.
  Conecta();

  // OK hides the export button and the slider and closes the sounds before asking for the menu
  // back, so none of them remains shown.
  connect(CmdValeP, &CuadroImagen::pulsado, this, [this] {
    CmdGrabaComandos->hide();
    deslizador_->hide();
    sonidos_->Cierra();
    emit vuelveMenu();
  });
  connect(CmdAyudaP, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(4); });
  // The screen stays hidden until MuestraPreferencias shows it.
  hide();
}

// Only stores the layout; nothing moves until MuestraPreferencias.
void PantallaPreferencias::Coloca(const DisenoMenu::Disposicion& d) { menu_ = d; }

void PantallaPreferencias::MuestraPreferencias(double anchoForm, double altoForm) {
  // menu_ must already hold a layout from Coloca; the screen's places are derived from it and the
  // form size.
  const DisenoPreferencias::Disposicion d =
      DisenoPreferencias::MuestraPreferencias(menu_, anchoForm, altoForm);
  // The screen always covers its whole parent.
  setGeometry(parentWidget()->rect());
  ponRect(Gestion, d.Gestion);
  ponRect(FrmID, d.FrmID);
  ponLugar(Botones2, d.LeftBotones2, d.TopBotones);
  // d_ is kept for the slider and sound placements that the connected lambdas compute later.
  d_ = d;
  // The slider and sounds open first; FrmPrefe takes its height only from the value returned by
  // colores_->Abre.
  deslizador_->Abre(d);
  sonidos_->Abre(d);
  // The panel is as high as the frames of the colour mode shown.
  ponRect(FrmPrefe, d.FrmPrefe.Left, d.FrmPrefe.Top, d.FrmPrefe.Width, colores_->Abre(d));
  tamano_->Abre(d);
  // The swatches are painted once the colour and size panels have opened with the new layout.
  colores_->PintaMuestras();
  CmdGrabaComandos->hide();
  // The casts give the initializer list a single element type, QWidget*.
  for (QWidget* w : {Gestion, static_cast<QWidget*>(LabelPrefe), static_cast<QWidget*>(FrmID),
                     static_cast<QWidget*>(Botones2), static_cast<QWidget*>(FrmPrefe)})
    w->show();
  campo_->Abre(d);
  show();
}

void PantallaPreferencias::Conecta() {
  // The slider opens below the anaglyph frames for a colour, centred on the panel.
  const auto lugarPrefe = [this] {
    return DisenoDeslizador::LugarPrefe(
        {izquierda(FrmPrefe), arriba(FrmPrefe), ancho(FrmPrefe), alto(FrmPrefe)}, d_.FrmAnaglifo,
        d_.FrmDesliza);
  };
  connect(colores_, &PanelColores::prefeClic, this, [this, lugarPrefe](int i) {
    // Opening the slider for one colour or for a group hides the sound panel first.
    sonidos_->hide();
    deslizador_->AbrePrefe(i, lugarPrefe());
  });
  connect(colores_, &PanelColores::juntosClic, this, [this, lugarPrefe](int g) {
    sonidos_->hide();
    deslizador_->AbreGrupo(g, lugarPrefe());
  });
  // The flag decides whether the sound panel is hidden along with the slider.
  connect(colores_, &PanelColores::ocultaDeslizador, this, [this](bool tambienSonidos) {
    deslizador_->hide();
    if (tambienSonidos) sonidos_->hide();
  });
  // The colour panel can report a new height for FrmPrefe; its place and width stay as they are.
  connect(colores_, &PanelColores::altoFrmPrefe, this,
          [this](double h) { ponRect(FrmPrefe, izquierda(FrmPrefe), arriba(FrmPrefe), ancho(FrmPrefe), h); });
  // Editing a box and pressing Enter in one both repaint the swatches and then the preview.
  connect(colores_, &PanelColores::cajaEditada, this, [this] {
    colores_->PintaMuestras();
    DibujaCampo();
  });
  connect(colores_, &PanelColores::introEnCaja, this, [this] {
    colores_->PintaMuestras();
    DibujaCampo();
  });
  connect(colores_, &PanelColores::redibuja, this, &PantallaPreferencias::DibujaCampo);
  // A slider move writes into the colour boxes: they are shown first, then the swatches and the
  // preview are repainted.
  connect(deslizador_, &PanelDeslizador::prefeEscrita, this, [this](const QList<int>& cajas) {
    colores_->MuestraCajas(cajas);
    colores_->PintaMuestras();
    DibujaCampo();
  });
  // Double clicks on the size panel are handled in eventFilter.
  tamano_->installEventFilter(this);
  ConectaSonidos();
}

void PantallaPreferencias::ConectaSonidos() {
  connect(CmdMetro, &CuadroImagen::pulsado, sonidos_, &PanelSonidos::CmdMetro_Click);
  connect(CmdBinaural, &CuadroImagen::pulsado, sonidos_, &PanelSonidos::CmdBinaural_Click);
  // Hovering any toolbar button except CmdBinaural hides the binaural controls.
  for (CuadroImagen* b : {CmdMetro, CmdAyudaP, CmdValeP})
    connect(b, &CuadroImagen::ratonEncima, sonidos_, &PanelSonidos::OcultaBinaurales);
  // The icon is ImgBina0 while the binaural sound plays, ImgBina1 otherwise.
  connect(sonidos_, &PanelSonidos::binauralCambiado, this,
          [this](bool sonando) { CmdBinaural->ponImagen(sonando ? "ImgBina0" : "ImgBina1"); });
  connect(sonidos_, &PanelSonidos::ocultaDeslizador, deslizador_, &QWidget::hide);
  // The slider edits the texts of the sound boxes and writes them back at every move.
  connect(sonidos_, &PanelSonidos::soniCambiadas, deslizador_, &PanelDeslizador::PonSoni);
  // A click on a sound box first loads the current sound texts into the slider, then opens it at a
  // place derived from the sound panel's geometry and d_.FrmDesliza.
  connect(sonidos_, &PanelSonidos::soniClic, this, [this](int i) {
    deslizador_->PonSoni(sonidos_->Soni());
    deslizador_->AbreSonido(
        i, DisenoDeslizador::LugarSonido(
               {izquierda(sonidos_), arriba(sonidos_), ancho(sonidos_), alto(sonidos_)}, d_.FrmDesliza));
  });
  // Together with soniCambiadas this links the slider and the sound panel both ways.
  connect(deslizador_, &PanelDeslizador::soniEscrita, sonidos_, &PanelSonidos::PonSoni);
  // Preview clicks reach the sound panel as the click's height and the preview's height.
  connect(campo_, &VistaCampo::campoPulsado, sonidos_, &PanelSonidos::Campo_MouseDown);
}

void PantallaPreferencias::NombraComponentes() { colores_->NombraComponentes(); }

// update only schedules a repaint of the preview.
void PantallaPreferencias::DibujaCampo() { campo_->update(); }

void PantallaPreferencias::MarcaComandosGrabados() {
  // repaint paints the button at once instead of waiting for the event loop.
  ponFondo(CmdGrabaComandos, QColor(255, 255, 192));
  CmdGrabaComandos->repaint();
}

bool PantallaPreferencias::eventFilter(QObject* objeto, QEvent* ev) {
  if (objeto == LabelPrefe && ev->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(ev);
    // Any other press on the title hides the button again; the modifiers must be exactly Control,
    // so Ctrl+Shift+left also hides it.
    CmdGrabaComandos->setVisible(m->button() == Qt::LeftButton && m->modifiers() == Qt::ControlModifier);
    // Every mouse press on the title is consumed.
    return true;
  }
  if (objeto == tamano_ && ev->type() == QEvent::MouseButtonDblClick) {
    // The slider's top and height go to the colour panel; a result of 0 or less leaves FrmPrefe's
    // height unchanged.
    if (const double h = colores_->Frame5_DblClick(arriba(deslizador_), alto(deslizador_)); h > 0)
      ponRect(FrmPrefe, izquierda(FrmPrefe), arriba(FrmPrefe), ancho(FrmPrefe), h);
    // Double clicks on the size panel are consumed whatever the result.
    return true;
  }
  // All other events go to the base filter.
  return QWidget::eventFilter(objeto, ev);
}
