/*
 * Builds and runs the main menu screen. The constructor creates the header controls, the ten menu
 * buttons and the module logos once, and Aplica later re-places and re-captions them from a
 * DisenoMenu layout. Choices leave as signals: a menu button, or a digit key typed into the key
 * catcher Entra, first copies the ID box's text into the current patient and then emits
 * entradaElegida with its index. An event filter handles the ID box's Enter, Escape and focus
 * loss, and turns left releases on the title, the new-patient caption and the date into actions.
 * The shield is painted directly by paintEvent from the stored escudo_ rectangle.
 */
#include "shell/ui/PantallaMenu.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/interfaz/ImagenSvg.h"
#include "platform/interfaz/Twips.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace {

// Every menu text is bold; only the family and the point size vary.
QFont letra(const char* familia, double puntos) {
  QFont f(QString::fromLatin1(familia));
  f.setPointSizeF(puntos);
  f.setBold(true);
  return f;
}

// Captions have translucent backgrounds, so the menu or button behind them shows through; their
// text colour is set through ponTexto.
QLabel* rotulo(QWidget* padre, const char* nombre, const QString& texto, const QFont& f, const QColor& c,
               Qt::Alignment a = Qt::AlignCenter) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setFont(f);
  l->setAlignment(a);
  ponTexto(l, c);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

// Indexed names in the form used by the controls, e.g. indice("CmdMenu", 3) gives "CmdMenu(3)".
QString indice(const char* nombre, int i) {
  return QStringLiteral("%1(%2)").arg(QString::fromLatin1(nombre)).arg(i);
}

}  // namespace

PantallaMenu::PantallaMenu(const SuiteInstalada& suite, PacienteYDoctor& actual, QWidget* padre)
    : QWidget(padre), suite_(suite), actual_(actual) {
  setObjectName("FrmMenu");
  setAutoFillBackground(true);
  // Creation order matters for stacking: in Qt, children created later lie above earlier ones, so
  // the menu buttons and logos cover header widgets they overlap.
  CreaCabecera();
  CreaBotones();
  CreaLogos();
  // Patient and doctor changes on the shared object keep the ID box and the user caption in step.
  connect(&actual_, &PacienteYDoctor::pacienteCambiado, this, &PantallaMenu::PonTDNI2);
  connect(&actual_, &PacienteYDoctor::doctorCambiado, this, &PantallaMenu::PonDoctor);
}

void PantallaMenu::CreaCabecera() {
  auto* PID = new QWidget(this);
  PID->setObjectName("PID");
  ponRect(PID, DisenoMenu::kPID);
  PID0_ = new CuadroImagen("Boton", PID);
  PID0_->setObjectName("PID0");
  // The button image fills the whole PID box and lies under the label and the ID box created after
  // it.
  ponRect(PID0_, 0, 0, DisenoMenu::kPID.Width, DisenoMenu::kPID.Height);
  auto* LblDNI2 =
      rotulo(PID, "LblDNI2", "ID:", letra("Arial", 18), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
  ponRect(LblDNI2, 280, 240, 495, 495);
  TDNI2 = new QLineEdit(PID);
  TDNI2->setObjectName("TDNI2");
  TDNI2->setFont(letra("Tahoma", 18));
  TDNI2->setAlignment(Qt::AlignCenter);
  ponRect(TDNI2, 840, 200, 2175, 585);
  // The filter handles Enter, Escape and focus loss in the ID box; see eventFilter.
  TDNI2->installEventFilter(this);

  Nuevo = new CuadroImagen("", this);
  Nuevo->setObjectName("Nuevo");
  ponRect(Nuevo, DisenoMenu::kNuevo);
  Image1_ = new CuadroImagen("Boton", Nuevo);
  Image1_->setObjectName("Image1(0)");
  ponRect(Image1_, 0, 0, DisenoMenu::kNuevo.Width, DisenoMenu::kNuevo.Height);
  Label10 =
      rotulo(Nuevo, Controles::Label10, QStringLiteral("Nuevo paciente"), letra("Arial", 15.75), Qt::white);
  ponRect(Label10, 285, 240, 2775, 495);
  // The caption lies over the button image and takes the clicks on its text, so the filter makes
  // those clicks act like the button.
  Label10->installEventFilter(this);
  // Both ways in, the image and the caption, clear the ID box before signalling a new patient.
  connect(Image1_, &CuadroImagen::pulsado, this, [this] {
    TDNI2->clear();
    emit nuevoPulsado();
  });

  Tdoctor = rotulo(this, "Tdoctor", "", letra("Tahoma", 18), QColor(255, 255, 192));
  // Only placed here; its size comes from adjustSize once PonDoctor sets a text.
  ponLugar(Tdoctor, DisenoMenu::kLeftTdoctor, DisenoMenu::kTopTdoctor);

  Titulo = rotulo(this, "Titulo", "", letra("Tahoma", 18), QColor(224, 224, 224));
  ponRect(Titulo, DisenoMenu::kTitulo);
  // A click on the title shows or hides the text-size panel.
  Titulo->installEventFilter(this);

  CmdAyuda3 = new CuadroImagen("ImgAyuda0", this);
  CmdAyuda3->setObjectName("CmdAyuda3");
  CmdAyuda3->setCursor(Qt::PointingHandCursor);
  ponRect(CmdAyuda3, DisenoMenu::kCmdAyuda3);
  connect(CmdAyuda3, &CuadroImagen::pulsado, this, &PantallaMenu::ayudaPulsada);

  CFecha = new QWidget(this);
  CFecha->setObjectName("CFecha");
  ponFondo(CFecha, QColor(0, 0, 255));
  ponRect(CFecha, DisenoMenu::kCFecha);
  TFecha = rotulo(CFecha, "TFecha", "", letra("Arial", 15.75), QColor(255, 255, 192));
  ponLugar(TFecha, 90, 120);
  // A click on the date emits fechaPulsada through the filter.
  TFecha->installEventFilter(this);

  PTexto = new QWidget(this);
  PTexto->setObjectName("PTexto");
  // The panel keeps the system's face colour and its value black text: the dark menu
  // colours it would otherwise take leave the value unreadable.
  ponFondo(PTexto, QApplication::palette().color(QPalette::Button));
  ponRect(PTexto, DisenoMenu::kPTexto);
  HSTexto = new QScrollBar(Qt::Horizontal, PTexto);
  HSTexto->setObjectName("HSTexto");
  // Text sizes run from 8 to 100 and start at 18, the same value as TTexto's first text.
  HSTexto->setRange(8, 100);
  HSTexto->setValue(18);
  ponRect(HSTexto, 120, 120, 1215, 495);
  TTexto = new QLabel("18", PTexto);
  TTexto->setObjectName("TTexto");
  TTexto->setFont(letra("Arial", 18));
  TTexto->setAlignment(Qt::AlignCenter);
  ponTexto(TTexto, Qt::black);
  ponLugar(TTexto, 1680, 120);
  TTexto->adjustSize();
  // Each move of the bar rewrites and resizes the readout before signalling; listeners read the
  // value through ValorTexto.
  connect(HSTexto, &QScrollBar::valueChanged, this, [this](int v) {
    TTexto->setText(QString::number(v));
    TTexto->adjustSize();
    emit tamanoTextoCambiado();
  });
  // Hidden at first; only the title click toggles it.
  PTexto->hide();

  Entra = new QLineEdit(this);
  Entra->setObjectName("Entra");
  ponRect(Entra, DisenoMenu::kEntra);
  // The filter turns digit keys typed here into menu choices.
  Entra->installEventFilter(this);
}

void PantallaMenu::CreaBotones() {
  // Ten buttons, 0 to 9, one for each digit key.
  for (int i = 0; i <= 9; ++i) {
    CmdMenu[i] = new CuadroImagen("Boton", this);
    CmdMenu[i]->setObjectName(indice("CmdMenu", i));
    CmdMenu[i]->setCursor(Qt::PointingHandCursor);
    // The temporary Latin-1 name lives until rotulo returns, and rotulo makes its own QString from
    // it.
    LbCmdA[i] = rotulo(CmdMenu[i], indice("LbCmdA", i).toLatin1().constData(), "", letra("Arial", 15.75),
                       Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    // The caption passes its clicks on to its button.
    LbCmdA[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    // i is captured by value, so each button emits its own index, and the typed ID is taken before
    // the signal.
    connect(CmdMenu[i], &CuadroImagen::pulsado, this, [this, i] {
      TomaTDNI2();
      emit entradaElegida(i);
    });
  }
}

void PantallaMenu::CreaLogos() {
  // Slots run from 1 to kUltModulo; index 0 of the logo and name arrays stays empty.
  for (int i = 1; i <= TablaModulos::kUltModulo; ++i) {
    LogoPrograma[i] = new CuadroImagen(QStringLiteral("LogoPrograma%1").arg(i), this);
    LogoPrograma[i]->setObjectName(indice("LogoPrograma", i));
    LogoPrograma[i]->setCursor(Qt::PointingHandCursor);
    LogoPrograma[i]->hide();
    LbProg[i] = rotulo(this, indice("LbProg", i).toLatin1().constData(), "", letra("Arial", 14.25),
                       palette().color(QPalette::HighlightedText));
    LbProg[i]->hide();
    connect(LogoPrograma[i], &CuadroImagen::pulsado, this, [this, i] { emit logoPulsado(i); });
    // Hovering a logo shows only that module's name: the others are hidden first and this one is
    // raised above nearby controls.
    connect(LogoPrograma[i], &CuadroImagen::ratonEncima, this, [this, i] {
      OcultaNombresModulo();
      LbProg[i]->show();
      LbProg[i]->raise();
    });
  }
}

QSizeF PantallaMenu::MideRotulo(double tamLetra, const QByteArray& etiqueta) const {
  // Caption 0's font is used so the measure matches what Aplica sets; only the point size changes,
  // and the pixel size is turned into twips.
  QFont f = LbCmdA[0]->font();
  f.setPointSizeF(tamLetra);
  const QSize s = QFontMetrics(f).size(Qt::TextSingleLine, Texto1252::aUnicode(etiqueta));
  return {Twips::desdePixeles(s.width()), Twips::desdePixeles(s.height())};
}

void PantallaMenu::Aplica(const DisenoMenu::Disposicion& d, const QList<QByteArray>& etiquetas,
                          const QColor& fondo) {
  // Background, frame place, shield rectangle and key catcher all come from the new layout before
  // the buttons are placed.
  ponFondo(this, fondo);
  ponRect(this, d.FrmMenu);
  escudo_ = d.Escudo;
  ponRect(Entra, d.Entra);

  for (int i = 0; i <= 9; ++i) {
    ponRect(CmdMenu[i], d.CmdMenu[i]);
    QFont f = LbCmdA[i]->font();
    f.setPointSizeF(d.TamLetra);
    LbCmdA[i]->setFont(f);
    // Missing labels become empty captions: with seven labels, buttons 7 to 9 show none.
    LbCmdA[i]->setText(Texto1252::aUnicode(i < etiquetas.size() ? etiquetas[i] : QByteArray()));
    LbCmdA[i]->adjustSize();
    // Every caption shares the left, top and height of the first one.
    const QSize s = LbCmdA[i]->size();
    // For i = 0 the height read is the one just adjusted, so caption 0 must be handled first in
    // the loop for the others to copy it.
    LbCmdA[i]->setGeometry(Twips::aPixeles(d.LeftRotulo), Twips::aPixeles(d.TopRotulo), s.width(),
                           LbCmdA[0]->height());
  }
  // Every button goes back to Boton, with none highlighted.
  PintaCaras(-1);
  PID0_->ponImagen("Boton");
  Image1_->ponImagen("Boton");

  ponRect(CmdAyuda3, d.CmdAyuda3);
  Titulo->setText(QStringLiteral("Zel Test 4.0"));
  ponRect(Titulo, d.Titulo);
  Titulo->show();
  ponRect(PTexto, d.PTexto);
  ponRect(CFecha, d.CFecha);
  ponLugar(Tdoctor, DisenoMenu::kLeftTdoctor, d.TopTdoctor);
  // Raised so the user caption stays above the buttons and logos created after it.
  Tdoctor->raise();
  // The logos keep clear of the buttons, whose place follows the scale and the window.
  rejilla_ = DisenoMenu::Rejilla(d);
  // Order matters: rejilla_ is stored before MuestraLogos reads it, and the logos are placed again
  // only once MuestraLogos has run before.
  if (logosMostrados_) MuestraLogos();
  update();
}

void PantallaMenu::PintaCaras(int elegido) {
  // PintaCaras(3) gives button 3 Boton2 and the rest Boton; -1 matches no button.
  for (int i = 0; i <= 9; ++i) CmdMenu[i]->ponImagen(i == elegido ? "Boton2" : "Boton");
}

int PantallaMenu::ValorTexto() const { return HSTexto->value(); }

QList<QRect> PantallaMenu::LugaresAyuda() const { return {lugarEnVentana(CmdAyuda3)}; }

void PantallaMenu::EnfocaEntra() {
  if (Entra->isVisible()) Entra->setFocus();
}

void PantallaMenu::AdelantaEscudo(double anchoForm, double altoForm) const {
  // Computes the shield rectangle for that window size and has ImagenSvg prepare a drawing of its
  // pixel size at this screen's pixel ratio.
  const DisenoMenu::Rect e = DisenoMenu::Escudo(anchoForm, altoForm);
  ImagenSvg::Adelanta(CuadroImagen::recurso("Escudo"),
                      Twips::rectangulo(e.Left, e.Top, e.Width, e.Height).size(), devicePixelRatioF());
}

void PantallaMenu::MuestraLogos() {
  // The flag is set first so that every later Aplica places the logos again.
  logosMostrados_ = true;
  // Placement starts from Nuevo's left, top and height, keeps clear of the stored button grid,
  // stays within the screen height, and leaves room under each logo for a name as tall as
  // LbProg(1).
  ColocaLogos(suite_.Modulos.ColocaLogos(izquierda(Nuevo), arriba(Nuevo), alto(Nuevo), rejilla_, alto(this),
                                         Twips::desdePixeles(LbProg[1]->sizeHint().height())));
}

double PantallaMenu::AltoDoctor() const { return Twips::desdePixeles(Tdoctor->sizeHint().height()); }

void PantallaMenu::ColocaLogos(const QList<TablaModulos::Lugar>& lugares) {
  // All logos are hidden first and only the listed ones return, so a module missing from the list
  // stays hidden.
  for (int i = 1; i <= TablaModulos::kUltModulo; ++i) LogoPrograma[i]->hide();
  for (const TablaModulos::Lugar& l : lugares) {
    // l.fila picks the module's slot; each logo is a square of side Lado, with its name placed
    // separately.
    ponRect(LogoPrograma[l.fila], l.Left, l.Top, l.Lado, l.Lado);
    LbProg[l.fila]->setText(Texto1252::aUnicode(suite_.Modulos.ProgramasModulo[l.fila]));
    LbProg[l.fila]->adjustSize();
    ponLugar(LbProg[l.fila], l.LeftNombre, l.TopNombre);
    LogoPrograma[l.fila]->show();
  }
}

void PantallaMenu::OcultaNombresModulo() {
  for (int i = 1; i <= TablaModulos::kUltModulo; ++i) LbProg[i]->hide();
}

void PantallaMenu::PonDoctor(const QByteArray& r) {
  Tdoctor->setText(Texto1252::aUnicode(r));
  Tdoctor->adjustSize();
}

void PantallaMenu::PonFecha(const QByteArray& hoy) {
  TFecha->setText(Texto1252::aUnicode(hoy));
  TFecha->adjustSize();
}

void PantallaMenu::PonTDNI2(const AvisoPaciente& aviso) {
  // Only notices that ask for it overwrite the ID box; the others leave what was typed in place.
  if (aviso.MuestraID()) TDNI2->setText(Texto1252::aUnicode(aviso.ahora.IDActual));
}

void PantallaMenu::TomaTDNI2() {
  // The ID boxes show what the menu took.
  actual_.CambiaID(Texto1252::desdeUnicode(TDNI2->text()));
}

void PantallaMenu::paintEvent(QPaintEvent* ev) {
  QWidget::paintEvent(ev);
  // No shield is drawn until Aplica stores a rectangle with a positive width.
  if (escudo_.Width <= 0) return;
  const QRect r = Twips::rectangulo(escudo_.Left, escudo_.Top, escudo_.Width, escudo_.Height);
  const QPixmap dibujo = ImagenSvg::dibujada(CuadroImagen::recurso("Escudo"), r.size(), devicePixelRatioF());
  // Nothing is drawn if the image could not be rendered.
  if (dibujo.isNull()) return;
  QPainter p(this);
  p.drawPixmap(r.topLeft(), dibujo);
}

void PantallaMenu::mousePressEvent(QMouseEvent* ev) {
  // Only a press on the screen itself, not on one of its captions.
  if (!childAt(ev->position().toPoint())) {
    emit clicLibre();
    // Focus goes back to the key catcher so digit keys choose entries again.
    Entra->setFocus();
  }
  QWidget::mousePressEvent(ev);
}

bool PantallaMenu::eventFilter(QObject* objeto, QEvent* ev) {
  if (objeto == Entra && ev->type() == QEvent::KeyPress) {
    const QString t = static_cast<QKeyEvent*>(ev)->text();
    // Only a single digit character counts: typing 4 emits entradaElegida(4), and any other key
    // goes on to Entra.
    if (t.size() == 1 && t[0] >= u'0' && t[0] <= u'9') {
      TomaTDNI2();
      emit entradaElegida(t[0].unicode() - u'0');
      // Consumed, so the digit never appears in Entra.
      return true;
    }
    return false;
  }
  if (objeto == TDNI2) {
    if (ev->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(ev)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Enter only signals the text; unlike a menu choice, it does not call TomaTDNI2.
        emit tdni2Intro(Texto1252::desdeUnicode(TDNI2->text()));
        return true;
      }
      if (k == Qt::Key_Escape) {
        // Escape clears both the box and the current patient's ID.
        TDNI2->clear();
        actual_.CambiaID("");
        return true;
      }
    } else if (ev->type() == QEvent::FocusOut) {
      // Leaving the box for another control of the window; not a switch to another window.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
        emit tdni2PierdeFoco(Texto1252::desdeUnicode(TDNI2->text()));
    }
    // Every other event, typing included, reaches the box as usual.
    return false;
  }
  // Only a left-button release acts: the date signals, the title toggles the text-size panel, and
  // Label10 starts a new patient.
  if ((objeto == Titulo || objeto == Label10 || objeto == TFecha) &&
      ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(ev)->button() == Qt::LeftButton) {
    if (objeto == TFecha) {
      emit fechaPulsada();
    } else if (objeto == Titulo) {
      PTexto->setVisible(!PTexto->isVisible());
    } else {
      TDNI2->clear();
      emit nuevoPulsado();
    }
    return true;
  }
  // Presses on these three are swallowed, so only the release decides and the press reaches
  // nothing else.
  if ((objeto == Titulo || objeto == Label10 || objeto == TFecha) && ev->type() == QEvent::MouseButtonPress)
    return true;
  // Events of all other objects go to the base filter.
  return QWidget::eventFilter(objeto, ev);
}
