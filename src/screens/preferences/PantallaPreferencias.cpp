/*
 * Builds and drives the preferences screen: the title strip, the toolbar with four image buttons
 * and their hover captions, the FrmPrefe panel with its save, defaults and language controls, and
 * the colour, size, slider, sounds and preview widgets it owns. Coloca stores the menu layout, and
 * MuestraPreferencias derives the screen layout from it and the window size, then opens each part
 * and draws the preview. Conecta routes the parts' signals. Clicks open the slider at a place
 * computed then, slider writes redisplay boxes, swatches and preview, and Enter in a box runs
 * Recalcula, which rescales and asks the menu to relayout. CmdValeP saves on leaving and returns
 * to the menu.
 */
#include "screens/preferences/PantallaPreferencias.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/interfaz/Twips.h"
#include "preferences/DisenoDeslizador.h"
#include "preferences/EdicionPrefe.h"
#include "preferences/EscalaPantalla.h"
#include "preferences/GuardaPreferencias.h"
#include "preferences/TextosPreferencias.h"
#include "screens/preferences/PanelColores.h"
#include "screens/preferences/PanelDeslizador.h"
#include "screens/preferences/PanelSonidos.h"
#include "screens/preferences/PanelTamano.h"
#include "screens/preferences/VistaCampo.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"
#include "window/ui/Piezas.h"

using namespace Colocacion;
using Piezas::botonImagen;
namespace DP = DisenoPreferencias;

namespace {

// A named text button at rectangle r; the caller connects its click.
QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto, const DisenoMenu::Rect& r) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  ponRect(b, r);
  return b;
}

}  // namespace

PantallaPreferencias::PantallaPreferencias(const SuiteInstalada& suite, const PacienteYDoctor& actual,
                                           PreferenciasZEL& preferencias, const TextosZEL& textos,
                                           MensajesZEL& mensajes, QWidget* padre)
    : QWidget(padre),
      suite_(suite),
      actual_(actual),
      preferencias_(preferencias),
      textos_(textos),
      mensajes_(mensajes) {
  setObjectName("PantallaPreferencias");

  Gestion = new QWidget(this);
  Gestion->setObjectName("Gestion");
  ponRect(Gestion, 80, 240, DisenoMenu::kAnchoFrmID, DP::kAltoGestion);
  LabelPrefe = Piezas::titulo(Gestion, Controles::LabelPrefe, QStringLiteral("Preferencias"));
  LabelPrefe->installEventFilter(this);
  CmdGrabaComandos = new QPushButton(QStringLiteral("Graba Comandos"), Gestion);
  CmdGrabaComandos->setObjectName("CmdGrabaComandos");
  ponRect(CmdGrabaComandos, DP::kCmdGrabaComandos);
  // Shown only by a Ctrl+left click on the title, and hidden again on each opening and on leaving.
  CmdGrabaComandos->hide();
  connect(CmdGrabaComandos, &QPushButton::clicked, this, &PantallaPreferencias::grabaComandos);

  FrmID = Piezas::panel(this, Controles::FrmID);
  ponRect(FrmID, 240, 860, DisenoMenu::kAnchoFrmID, 6000);
  Botones2 = Piezas::panel(FrmID, Controles::Botones2);
  ponRect(Botones2, 0, 240, DisenoMenu::kAnchoBotones2, DisenoMenu::kAltoBotones);
  Botones2->setMouseTracking(true);
  CmdValeP = botonImagen(Botones2, "CmdValeP", "ImgVale0", DP::kLeftBotonBotones2[0]);
  CmdBinaural = botonImagen(Botones2, "CmdBinaural", "ImgBina1", DP::kLeftBotonBotones2[1]);
  CmdMetro = botonImagen(Botones2, "CmdMetro", "ImgMetro0", DP::kLeftBotonBotones2[2]);
  CmdAyudaP = botonImagen(Botones2, "CmdAyudaP", "ImgAyuda0", DP::kLeftBotonBotones2[3]);
  // Each number is both the caption's control index and its slot in LbM; CentraRotulos uses the
  // same four pairs.
  for (auto [hint, b] :
       {std::pair<int, CuadroImagen*>{4, CmdValeP}, {16, CmdBinaural}, {10, CmdMetro}, {3, CmdAyudaP}}) {
    auto* l = new QLabel(FrmID);
    l->setObjectName(Controles::Elemento(Controles::LbM, hint));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    f.setBold(true);
    l->setFont(f);
    ponTexto(l, Qt::white);
    l->hide();
    LbM[hint] = l;
    // Every caption is hidden first, so only the hovered button's caption shows, raised over the
    // toolbar.
    connect(b, &CuadroImagen::ratonEncima, this, [this, rotulo = hint] {
      OcultaRotulos();
      LbM[rotulo]->show();
      LbM[rotulo]->raise();
    });
  }

  FrmPrefe = Piezas::panel(this, Controles::FrmPrefe);
  // Lets eventFilter see the Ctrl+right click that shows the picture.
  FrmPrefe->installEventFilter(this);
  CmdGuardaPrefe =
      boton(FrmPrefe, Controles::CmdGuardaPrefe, QStringLiteral("Guarda Preferencias"), DP::kCmdGuardaPrefe);
  CmdDefecto =
      boton(FrmPrefe, Controles::CmdDefecto, QStringLiteral("Preferencias por Defecto"), DP::kCmdDefecto);
  Frame8 = new QGroupBox(FrmPrefe);
  Frame8->setObjectName(Controles::Frame8);
  Frame8->setAutoFillBackground(true);
  LblIdioma = new QLabel(QStringLiteral("Español"), Frame8);
  LblIdioma->setObjectName(Controles::LblIdioma);
  LblIdioma->setAutoFillBackground(true);
  LblIdioma->setAlignment(Qt::AlignCenter);
  LblIdioma->setCursor(Qt::PointingHandCursor);
  QFont letraIdioma = LblIdioma->font();
  letraIdioma.setPointSize(12);
  letraIdioma.setBold(true);
  LblIdioma->setFont(letraIdioma);
  ponRect(LblIdioma, DP::kLblIdioma);
  LblIdioma->installEventFilter(this);
  ListIdioma = new ListaElegible<QListWidget>(Frame8);
  ListIdioma->setObjectName("ListIdioma");
  ponRect(ListIdioma, DP::kListIdioma);
  // The names fit the list's width: no row may push a scroll bar over the rows.
  ListIdioma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListIdioma->hide();
  ListIdioma->alElegir = [this](int fila) { ListIdioma_Click(fila); };

  // Colours come before the slider, which takes its component names; preview, slider and sounds
  // are children of the screen, not of FrmPrefe.
  colores_ = new PanelColores(suite, preferencias, textos, FrmPrefe);
  tamano_ = new PanelTamano(preferencias, textos, FrmPrefe);
  campo_ = new VistaCampo(preferencias, this);
  deslizador_ = new PanelDeslizador(preferencias, textos, colores_->Nombres(), this);
  sonidos_ = new PanelSonidos(suite, preferencias, this);

  // A picture of our own, shown at the top right of the window by a right click with Ctrl.
  Foto = new QFrame(this);
  Foto->setObjectName("Foto");
  IFoto = new CuadroImagen(QStringLiteral("Foto"), Foto);
  IFoto->setObjectName("IFoto");
  ponRect(IFoto, 0, 0, 4800, 3600);
  Foto->hide();
  // Clicking the picture hides its frame again.
  connect(IFoto, &CuadroImagen::pulsado, Foto, &QWidget::hide);
  // Runs after every part exists, since the connections capture them.
  Conecta();
  hide();
}

// MuestraPreferencias lays out from menu_, so this must run before it.
void PantallaPreferencias::Coloca(const DisenoMenu::Disposicion& d) { menu_ = d; }

// Form sizes are the parent window's pixel size converted to twips.
double PantallaPreferencias::AnchoForm() const { return Twips::desdePixeles(parentWidget()->width()); }
double PantallaPreferencias::AltoForm() const { return Twips::desdePixeles(parentWidget()->height()); }

void PantallaPreferencias::MuestraPreferencias(double anchoForm, double altoForm) {
  const DP::Disposicion d = DP::MuestraPreferencias(menu_, anchoForm, altoForm);
  // Kept for later placements: the slider, the language list and the preview all read d_.
  d_ = d;
  setGeometry(parentWidget()->rect());
  ponRect(Gestion, d.Gestion);
  ponRect(CmdGrabaComandos, d.CmdGrabaComandos);
  ponRect(FrmID, d.FrmID);
  ponLugar(Botones2, d.LeftBotones2, d.TopBotones);
  deslizador_->Abre(d);
  sonidos_->Abre(d);
  ponRect(CmdGuardaPrefe, d.CmdGuardaPrefe);
  ponRect(CmdDefecto, d.CmdDefecto);
  ponRect(Frame8, d.Frame8);
  ponRect(LblIdioma, d.LblIdioma);
  ponRect(ListIdioma, d.ListIdioma);
  // Any language list left open is closed, with the label back in its place.
  ListIdioma->hide();
  LblIdioma->show();
  // The panel is as high as the frames of the colour mode shown.
  ponRect(FrmPrefe, d.FrmPrefe.Left, d.FrmPrefe.Top, d.FrmPrefe.Width, colores_->Abre(d));
  tamano_->Abre(d);
  OcultaRotulos();
  // Runs after both colour and size frames have placed their boxes, so swatches and any refusal
  // refer to the boxes just shown.
  ActualizaPrefe();
  CmdGrabaComandos->hide();
  Foto->hide();
  // Captions are centred under buttons whose toolbar was placed above.
  CentraRotulos();
  for (QWidget* w : {Gestion, static_cast<QWidget*>(LabelPrefe), static_cast<QWidget*>(FrmID),
                     static_cast<QWidget*>(Botones2), static_cast<QWidget*>(FrmPrefe)})
    w->show();
  campo_->Abre(d);
  show();
  // Cleared just before the preview's first drawing of this opening.
  preferencias_.Valores.SinDibujar = false;
  DibujaCampo();
}

void PantallaPreferencias::CentraRotulo(int hint, const QWidget* b) {
  QLabel* l = LbM[hint];
  // The text is reloaded in the current language and the label resized, so its new width drives
  // the centring.
  l->setText(Texto1252::aUnicode(textos_.rotulo(Controles::Elemento(Controles::LbM, hint))));
  l->adjustSize();
  ponLugar(l, qRound(DisenoMenu::CentraRotulo(izquierda(Botones2), izquierda(b), ancho(b), ancho(l))),
           arriba(Botones2) + alto(Botones2));
}

void PantallaPreferencias::OcultaRotulos() {
  // Only four slots of LbM are filled; the others stay null.
  for (QLabel* l : LbM)
    if (l) l->hide();
}

void PantallaPreferencias::Conecta() {
  // The slider opens below the anaglyph frames for a colour, centred on the panel.
  const auto lugarPrefe = [this] {
    return DisenoDeslizador::LugarPrefe(
        {izquierda(FrmPrefe), arriba(FrmPrefe), ancho(FrmPrefe), alto(FrmPrefe)}, d_.FrmAnaglifo,
        d_.FrmDesliza);
  };
  connect(colores_, &PanelColores::prefeClic, this, [this, lugarPrefe](int i) {
    // Opening the slider for a colour box, colour group or size hides the sounds frame first.
    sonidos_->hide();
    deslizador_->AbrePrefe(i, lugarPrefe());
  });
  connect(colores_, &PanelColores::juntosClic, this, [this, lugarPrefe](int g) {
    sonidos_->hide();
    deslizador_->AbreGrupo(g, lugarPrefe());
  });
  connect(tamano_, &PanelTamano::tamanoClic, this, [this, lugarPrefe](int i) {
    sonidos_->hide();
    deslizador_->AbreTamano(i, lugarPrefe());
  });
  // The flag tells whether the sounds frame hides along with the slider.
  connect(colores_, &PanelColores::ocultaDeslizador, this, [this](bool tambienSonidos) {
    deslizador_->hide();
    if (tambienSonidos) sonidos_->hide();
  });
  connect(colores_, &PanelColores::altoFrmPrefe, this,
          [this](double h) { ponRect(FrmPrefe, izquierda(FrmPrefe), arriba(FrmPrefe), ancho(FrmPrefe), h); });
  // A box left: the size from its boxes, the swatches and the preview.
  connect(colores_, &PanelColores::cajaEditada, this, [this] {
    ActualizaPrefe();
    DibujaCampo();
  });
  connect(tamano_, &PanelTamano::cajaEditada, this, [this] {
    ActualizaPrefe();
    DibujaCampo();
  });
  connect(colores_, &PanelColores::introEnCaja, this, &PantallaPreferencias::Recalcula);
  connect(tamano_, &PanelTamano::introEnCaja, this, &PantallaPreferencias::Recalcula);
  // The message names caption Label1(i) and the value now held for that box.
  connect(tamano_, &PanelTamano::tamanoRechazado, this, [this](int i, const QByteArray& texto) {
    AvisaRechazo(texto, textos_.rotulo(Controles::Elemento(Controles::Label1, i)),
                 static_cast<int>(TextosPreferencias::Regla::Tamano), preferencias_.Valores.Prefe[i]);
  });
  connect(colores_, &PanelColores::componenteRechazado, this, [this](int i, const QByteArray& texto) {
    AvisaRechazo(texto, i < 31 ? colores_->Nombres().NombresComponente[static_cast<size_t>(i)] : QByteArray(),
                 static_cast<int>(TextosPreferencias::Regla::Componente), preferencias_.Valores.Prefe[i]);
  });
  connect(colores_, &PanelColores::redibuja, this, &PantallaPreferencias::DibujaCampo);
  connect(deslizador_, &PanelDeslizador::prefeEscrita, this, [this](const QList<int>& cajas) {
    colores_->MuestraCajas(cajas);
    if (cajas.contains(0) || cajas.contains(1)) {
      // The size follows its box at once, so the ruler follows the knob and a save writes
      // the size the box shows.
      tamano_->MuestraTamano();
      ActualizaPrefe();
    } else {
      colores_->PintaMuestras();
    }
    DibujaCampo();
  });
  // Lets eventFilter catch a double click on the size frame.
  tamano_->installEventFilter(this);

  connect(CmdValeP, &CuadroImagen::pulsado, this, &PantallaPreferencias::CmdValeP_Click);
  connect(CmdAyudaP, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(4); });
  connect(CmdGuardaPrefe, &QPushButton::clicked, this, &PantallaPreferencias::CmdGuardaPrefe_Click);
  connect(CmdDefecto, &QPushButton::clicked, this, &PantallaPreferencias::CmdDefecto_Click);
  ConectaSonidos();
}

void PantallaPreferencias::ConectaSonidos() {
  // Toolbar buttons go straight to the sounds frame's handlers.
  connect(CmdMetro, &CuadroImagen::pulsado, sonidos_, &PanelSonidos::CmdMetro_Click);
  connect(CmdBinaural, &CuadroImagen::pulsado, sonidos_, &PanelSonidos::CmdBinaural_Click);
  // Hovering these three hides the binaural list; CmdBinaural is not among them, so hovering it
  // leaves the list open.
  for (CuadroImagen* b : {CmdMetro, CmdAyudaP, CmdValeP})
    connect(b, &CuadroImagen::ratonEncima, sonidos_, &PanelSonidos::OcultaBinaurales);
  connect(sonidos_, &PanelSonidos::binauralCambiado, this,
          [this](bool sonando) { CmdBinaural->ponImagen(sonando ? "ImgBina0" : "ImgBina1"); });
  connect(sonidos_, &PanelSonidos::ocultaDeslizador, deslizador_, &QWidget::hide);
  // The slider edits the texts of the sound boxes and writes them back at every move.
  connect(sonidos_, &PanelSonidos::soniCambiadas, deslizador_, &PanelDeslizador::PonSoni);
  connect(sonidos_, &PanelSonidos::soniClic, this, [this](int i) {
    // The slider is given the boxes' current texts before it opens, so it starts from what they
    // show.
    deslizador_->PonSoni(sonidos_->Soni());
    deslizador_->AbreSonido(i, DisenoDeslizador::LugarSonido(
                                   {izquierda(sonidos_), arriba(sonidos_), ancho(sonidos_), alto(sonidos_)},
                                   d_.FrmDesliza, AnchoForm()));
  });
  // The sounds frame rereads every box and emits soniCambiadas, which only stores the texts in the
  // slider, so the exchange stops there.
  connect(deslizador_, &PanelDeslizador::soniEscrita, sonidos_, &PanelSonidos::PonSoni);
  connect(campo_, &VistaCampo::campoPulsado, sonidos_, &PanelSonidos::Campo_MouseDown);
}

// After a language change the component names, toolbar captions and size unit label are redone in
// it.
void PantallaPreferencias::CambiaIdioma() {
  colores_->NombraComponentes();
  CentraRotulos();
  tamano_->MuestraTamano();
}

void PantallaPreferencias::CentraRotulos() {
  for (auto [hint, b] :
       {std::pair<int, QWidget*>{4, CmdValeP}, {16, CmdBinaural}, {10, CmdMetro}, {3, CmdAyudaP}})
    CentraRotulo(hint, b);
}

void PantallaPreferencias::ActualizaPrefe() {
  Preferencias& p = preferencias_.Valores;
  // Each refusal becomes its own dialog, shown after the boxes and swatches already display the
  // sizes in force.
  const QList<EdicionPrefe::Rechazo> rechazos = EdicionPrefe::ActualizaPrefe(p);
  // The size boxes show the sizes in force, in the machine's form.
  tamano_->MuestraTamano();
  colores_->PintaMuestras();
  for (const EdicionPrefe::Rechazo& r : rechazos)
    AvisaRechazo(r.texto, textos_.rotulo(Controles::Elemento(Controles::Label1, r.caja)),
                 static_cast<int>(TextosPreferencias::Regla::Tamano), p.Prefe[r.caja]);
}

void PantallaPreferencias::AvisaRechazo(const QByteArray& texto, const QByteArray& rotulo, int regla,
                                        const QByteArray& vigente) {
  // The rule travels as an int and is cast back to TextosPreferencias::Regla here.
  CuadroMensaje::muestra(
      window(),
      TextosPreferencias::ValorRechazado(texto, rotulo, static_cast<TextosPreferencias::Regla>(regla),
                                         vigente, Idioma::EnVigor()),
      QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Informacion);
}

void PantallaPreferencias::DibujaCampo() {
  // The preview gets the stored layout, the form size in twips and whether the colour mode is
  // additive.
  campo_->DibujaCampo(d_, AnchoForm(), AltoForm(), colores_->Modos().Aditivo());
}

void PantallaPreferencias::Recalcula() {
  // Enter in a box: the sizes and swatches, the scale, the layout at that scale, the preview.
  ActualizaPrefe();
  // The button size is recomputed from the new sizes before recolocaMenu, so the menu relays out
  // at that scale.
  preferencias_.TamBoton =
      EscalaPantalla::CalculaEscala(AnchoForm(), AltoForm(), preferencias_.Valores).TamBoton;
  emit recolocaMenu();
  DibujaCampo();
}

void PantallaPreferencias::CmdDefecto_Click() {
  Preferencias& p = preferencias_.Valores;
  // Kept to tell afterwards whether the defaults changed the language.
  const qint16 idiomaAntes = p.NIdioma;
  p.PonSyntonicDefecto();
  // The three colours of Color0 follow the palette wherever it now ends.
  std::array<ColorRGB, 3> color0{};
  // Saved before the palette resets and put back after its new end; with UltColorNormal 5 before
  // and 9 after, entries 6 to 8 move to 10 to 12.
  for (int k = 0; k < 3; ++k) color0[k] = p.ColoresNormal[p.UltColorNormal + 1 + k];
  p.PonPaletaDefecto();
  for (int k = 0; k < 3; ++k) p.ColoresNormal[p.UltColorNormal + 1 + k] = color0[k];
  p.PonPreferenciasDefecto();
  // The file key is replaced only when the installation supplies an initial key.
  if (!suite_.Instalacion.ClaveInicial.isEmpty())
    preferencias_.ClaveFichero = suite_.Instalacion.ClaveInicial;
  colores_->PintaPaletas();
  colores_->MuestraCajas({});
  tamano_->MuestraTamano();
  ActualizaPrefe();
  DibujaCampo();
  p.SinDibujar = false;
  // The defaults choose language 0: its texts are loaded at once, as from the language list,
  // so that the screen, its messages and the files and viewers that take the number agree.
  if (p.NIdioma != idiomaAntes) emit idiomaElegido();
}

void PantallaPreferencias::CmdGuardaPrefe_Click() {
  const GuardaPreferencias::Informe i = GuardaPreferencias::GuardaTodo(
      suite_.Carpetas.DirPref, preferencias_.Valores, actual_.CodigoDoctor, suite_.Hoy);
  const QString texto = TextosPreferencias::MensajeGrabacion(i, textos_.Men.value(14), Idioma::EnVigor());
  if (!i.fatal) {
    AvisaFatal(texto);
    return;
  }
  // With failures listed, the report shows as an error and the saved message is not shown.
  if (!i.fallos.isEmpty()) {
    CuadroMensaje::muestra(window(), texto, QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                           CuadroMensaje::Icono::Error);
    return;
  }
  // Otherwise message entry 3 appears in the message strip.
  mensajes_.MuestraMensaje(textos_.Men.value(3));
}

void PantallaPreferencias::AvisaFatal(const QString& texto) {
  // After the dialog the screen asks for the program to end.
  CuadroMensaje::muestra(window(), texto, QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                         CuadroMensaje::Icono::Error);
  emit terminaPrograma();
}

void PantallaPreferencias::CmdValeP_Click() {
  // The image button takes no focus: the box being typed in is left first, as a click
  // elsewhere leaves it, so that what it shows is what is written.
  if (QWidget* foco = window()->focusWidget(); foco && isAncestorOf(foco)) foco->clearFocus();
  // Every transient part closes before saving; Cierra stops the metronome but leaves a binaural
  // sound playing.
  CmdGrabaComandos->hide();
  deslizador_->hide();
  OcultaRotulos();
  Foto->hide();
  sonidos_->Cierra();
  ListIdioma->hide();
  LblIdioma->show();
  const GuardaPreferencias::Informe i =
      GuardaPreferencias::GuardaAlSalir(suite_.Carpetas.DirPref, preferencias_.Valores, suite_.Hoy);
  if (!i.fatal) {
    AvisaFatal(TextosPreferencias::MensajeGrabacion(i, textos_.Men.value(14), Idioma::EnVigor()));
    return;
  }
  // The button scale is recomputed from the saved sizes before the menu takes over.
  preferencias_.TamBoton =
      EscalaPantalla::CalculaEscala(AnchoForm(), AltoForm(), preferencias_.Valores).TamBoton;
  emit vuelveMenu();
}

void PantallaPreferencias::LblIdioma_Click() {
  // Rebuilt at each opening from the current language's texts, each row at the fixed row height.
  ListIdioma->clear();
  for (const QByteArray& nombre : textos_.ListIdioma) {
    auto* fila = new QListWidgetItem(Texto1252::aUnicode(nombre), ListIdioma);
    fila->setSizeHint(QSize(0, Twips::aPixeles(DP::kFilaIdioma)));
  }
  // The current language is selected only when its number indexes a row.
  if (preferencias_.Valores.NIdioma >= 0 && preferencias_.Valores.NIdioma < ListIdioma->count())
    ListIdioma->setCurrentRow(preferencias_.Valores.NIdioma);
  // The layout gives the left edge; the top is fixed.
  ponLugar(ListIdioma, d_.ListIdioma.Left, DP::kTopListIdioma);
  ListIdioma->show();
  ListIdioma->raise();
  LblIdioma->hide();
}

void PantallaPreferencias::ListIdioma_Click(int fila) {
  // A negative row or the language already in force only closes the list.
  if (fila >= 0 && fila != preferencias_.Valores.NIdioma) {
    preferencias_.Valores.NIdioma = static_cast<qint16>(fila);
    emit idiomaElegido();
  }
  ListIdioma->hide();
  LblIdioma->show();
}

void PantallaPreferencias::MuestraFoto() {
  // Placed from the form width, the panel's top and the picture's size.
  ponRect(Foto, DP::LugarFoto(AnchoForm(), arriba(FrmPrefe), ancho(IFoto), alto(IFoto)));
  Foto->show();
  Foto->raise();
}

void PantallaPreferencias::MarcaComandosGrabados() {
  // The pale yellow marks that the commands were recorded; repaint shows it at once.
  ponFondo(CmdGrabaComandos, QColor(255, 255, 192));
  CmdGrabaComandos->repaint();
}

bool PantallaPreferencias::eventFilter(QObject* objeto, QEvent* ev) {
  if (ev->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(ev);
    if (objeto == LabelPrefe) {
      // Only a left click with Ctrl alone shows the button; any other click on the title hides it,
      // and the click is swallowed.
      CmdGrabaComandos->setVisible(m->button() == Qt::LeftButton && m->modifiers() == Qt::ControlModifier);
      return true;
    }
    if (objeto == LblIdioma && m->button() == Qt::LeftButton) {
      LblIdioma_Click();
      return true;
    }
    // Ctrl alone with the right button: no Shift, no Alt.
    if (objeto == FrmPrefe && m->button() == Qt::RightButton && m->modifiers() == Qt::ControlModifier) {
      MuestraFoto();
      return true;
    }
  }
  if (objeto == tamano_ && ev->type() == QEvent::MouseButtonDblClick) {
    // The colour panel works out a new panel height from the slider's place; zero or less leaves
    // it, and the double click is swallowed either way.
    if (const double h = colores_->Frame5_DblClick(arriba(deslizador_), alto(deslizador_)); h > 0)
      ponRect(FrmPrefe, izquierda(FrmPrefe), arriba(FrmPrefe), ancho(FrmPrefe), h);
    return true;
  }
  return QWidget::eventFilter(objeto, ev);
}

// A single help spot: the help button's rectangle in window coordinates.
QList<QRect> PantallaPreferencias::LugaresAyuda() const { return {lugarEnVentana(CmdAyudaP)}; }
