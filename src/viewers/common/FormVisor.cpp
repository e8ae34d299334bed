/*
 * Builds and runs a viewer's window: five picture buttons with hover captions, the ID and
 * workbook-name frames, an optional check box, the title, a fixed-pitch list and a help picture.
 * The viewer's model and its workbook layout come in through the pieces. The constructor only
 * builds the controls and sets the folders. A single-shot timer then loads the language, applies
 * the texts, places the controls and reads the first listing. Each button handler hides the help,
 * shows a message panel, calls the viewer or the export, and reports failures in a message box.
 */
#include "viewers/common/FormVisor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/interfaz/PanelMensaje.h"
#include "platform/interfaz/TraduccionQt.h"
#include "platform/interfaz/Twips.h"
#include "viewers/common/DisenoCabecera.h"
#include "viewers/common/ExportacionLibro.h"
#include "viewers/common/ImprimeListado.h"
#include "viewers/common/LetraListado.h"

namespace {

// The five buttons in index order: name, picture, design caption of the hover label.
struct Boton {
  const char* nombre;
  const char* imagen;
  const char* texto;
};
// The order matches the enum below, which the handlers use as indices into Botones, TexCmd and
// Image1.
constexpr Boton kBotones[5] = {
    {"CmdLee", "ImgLee", " Lee datos "},      {"CmdImprime", "ImgPrint", " Imprime "},
    {"CmdCopia", "ImgExcel", " Crea Excel "}, {"CmdAyuda", "ImgAyuda", " Ayuda "},
    {"CmdFin", "ImgFin", " Men\xc3\xba "},
};
enum { kLee, kImprime, kCopia, kAyuda, kFin };

// Positions and sizes in twips.
constexpr int kLadoBoton = 840;
// This is the step between the buttons' left edges. It also sets Frame1's width and where the ID
// frame starts.
constexpr int kPasoBoton = 1020;
// The top of the list in twips, which is also the top of the help picture.
constexpr int kArribaListado = 2280;
constexpr int kIzquierdaListado = 240;

// Gives a button's picture by state: 0 at rest and 1 while the pointer is over it. For example,
// "ImgLee" and 1 give ":/imagenes/ImgLee1.svg".
QString rutaImagen(const char* nombre, int indice) {
  return QStringLiteral(":/imagenes/%1%2.svg").arg(QLatin1String(nombre)).arg(indice);
}

// Texts kept as Windows-1252 bytes go through here before any widget shows them.
QString aTexto(const QByteArray& t) { return Texto1252::aUnicode(t); }

// The viewers' panel: a light field in a dark box with a grey edge; it stays up when clicked.
PanelMensaje::Aspecto aspectoMensaje() {
  PanelMensaje::Aspecto a;
  a.margen = 120;
  a.anchoCampo = 6360;
  a.altoCampo = 1560;
  a.izquierdaLineas = 120;
  a.arribaLineas = 160;
  a.pasoLineas = 440;
  a.altoLineas = 400;
  a.fondo = QColor(7, 25, 45);
  a.fondoCampo = QColor(255, 255, 224);
  a.texto = QColor(7, 25, 45);
  a.borde = QColor(200, 200, 200);
  a.cierraConClic = false;
  a.nombreLineas = QStringLiteral("Lineas%1");
  return a;
}

}  // namespace

// visor_ is initialised from *modelo_. C++ initialises members in declaration order, so modelo_
// must be declared before visor_ or visor_ would bind to an empty pointer.
FormVisor::FormVisor(PiezasVisor piezas, const QString& carpetaPrograma, QWidget* padre)
    : QWidget(padre), modelo_(std::move(piezas.modelo)), libro_(std::move(piezas.libro)), visor_(*modelo_) {
  const DescripcionVisor& d = modelo_->descripcion();
  TraduccionQt::SigueIdioma();
  setObjectName(QLatin1String(d.nombreVentana));
  setFont(QFont(QStringLiteral("Arial"), 9));
  setWindowTitle(aTexto(d.captionDiseno));
  // Mouse tracking makes mouseMoveEvent fire without a button held, so moving over the window's
  // background hides the button captions.
  setMouseTracking(true);
  setAutoFillBackground(true);
  creaBotones();
  creaCampos();
  creaListado();
  // These are the design texts, shown until Carga_Timer replaces them with the language texts.
  // creaCampos and creaListado must run first because they create these labels.
  Etiqueta->setText(aTexto(d.etiquetaDiseno));
  Nombre->setText(aTexto(d.nombreDiseno));
  // The panel is created after every control, so Qt stacks it above them.
  Mensaje = new PanelMensaje(this, aspectoMensaje());

  // The timer is single-shot at 20 ms, so the language load runs from the event loop after the
  // window is shown.
  Carga.setSingleShot(true);
  Carga.setInterval(20);
  connect(&Carga, &QTimer::timeout, this, &FormVisor::Carga_Timer);

  // Window load: folders and today; the rest runs on the first tick.
  visor_.CargaCarpetas(carpetaPrograma);
  // The folders are already set when the tick comes. LeeNIdioma, CargaIdioma and CargaAyuda all
  // depend on them.
  Carga.start();
}

FormVisor::~FormVisor() = default;

void FormVisor::creaBotones() {
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::Box);
  // Frame1 is 5 × 1020 + 180 = 5280 twips wide. The last button starts at 180 + 4 × 1020 = 4260
  // and ends at 5100, which leaves 180 of margin.
  Frame1->setGeometry(Twips::rectangulo(240, 120, 5 * kPasoBoton + 180, 1560));
  for (int i = 0; i < 5; ++i) {
    const int x = 180 + i * kPasoBoton;
    // A frame picture sits behind each button, 60 twips larger on every side. It is created before
    // its button, so the button lies above it.
    Image1[i] = new QLabel(Frame1);
    Image1[i]->setObjectName(QStringLiteral("Image1_%1").arg(i));
    Image1[i]->setGeometry(Twips::rectangulo(x - 60, 120, kLadoBoton + 120, kLadoBoton + 120));
    Image1[i]->setPixmap(Imagen(QStringLiteral(":/imagenes/MarcoBoton.svg")).pixmap(Image1[i]->size()));
    Image1[i]->setScaledContents(true);

    QToolButton* b = new QToolButton(Frame1);
    b->setObjectName(QLatin1String(kBotones[i].nombre));
    b->setGeometry(Twips::rectangulo(x, 180, kLadoBoton, kLadoBoton));
    b->setIcon(Imagen(rutaImagen(kBotones[i].imagen, 0)));
    // The icon is 6 pixels smaller than the button in each direction, 3 pixels on each side.
    b->setIconSize(b->size() - QSize(6, 6));
    b->setAutoRaise(true);
    b->setMouseTracking(true);
    // The form watches the button's enter, move and leave events to swap its picture and show its
    // caption.
    b->installEventFilter(this);
    Botones[i] = b;

    // Captions start as design texts and stay hidden until the pointer is over their button.
    // AplicaTextos later sets the language texts.
    TexCmd[i] = new QLabel(QString::fromUtf8(kBotones[i].texto), Frame1);
    TexCmd[i]->setObjectName(QStringLiteral("TexCmd%1").arg(i));
    TexCmd[i]->setFont(QFont(QStringLiteral("Arial"), 9));
    TexCmd[i]->setAlignment(Qt::AlignCenter);
    TexCmd[i]->setGeometry(Twips::rectangulo(x - 120, 1140, kLadoBoton + 240, 300));
    TexCmd[i]->hide();
  }
  connect(Botones[kLee], &QToolButton::clicked, this, &FormVisor::LeeDatos);
  connect(Botones[kImprime], &QToolButton::clicked, this, &FormVisor::CmdImprime_Click);
  connect(Botones[kCopia], &QToolButton::clicked, this, &FormVisor::CmdCopia_Click);
  connect(Botones[kAyuda], &QToolButton::clicked, this, &FormVisor::CmdAyuda_Click);
  connect(Botones[kFin], &QToolButton::clicked, this, &FormVisor::TerminaVisor);
}

void FormVisor::creaCampos() {
  // The ID frame's left edge is 240 + 5 × 1020 + 420 = 5760, which is 240 to the right of Frame1's
  // end at 5520.
  const int izquierda = 240 + 5 * kPasoBoton + 420;
  FrameID = new QFrame(this);
  // Viewers name this frame differently, so its object name comes from the description.
  FrameID->setObjectName(QString::fromLatin1(modelo_->descripcion().marcoID));
  FrameID->setFrameShape(QFrame::Box);
  FrameID->setGeometry(Twips::rectangulo(izquierda, 120, 1800, 1560));
  Label2 = new QLabel(QStringLiteral("ID"), FrameID);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setGeometry(Twips::rectangulo(120, 240, 1560, 360));
  ID0 = new QLineEdit(FrameID);
  ID0->setObjectName(QStringLiteral("ID0"));
  ID0->setAlignment(Qt::AlignCenter);
  ID0->setGeometry(Twips::rectangulo(120, 720, 1560, 480));

  Frame2 = new QFrame(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setFrameShape(QFrame::Box);
  // Frame2 starts at 5760 + 2040 = 7800, which is DisenoCabecera::kLeftFrame2. Its design width is
  // 4800, and ColocaControles may narrow it.
  Frame2->setGeometry(Twips::rectangulo(izquierda + 2040, 120, 4800, 1560));
  Label1 = new QLabel(QStringLiteral("Nombre de fichero Excel:"), Frame2);
  Label1->setObjectName(QStringLiteral("Label1"));
  // This is 4800 − 2 × 180 = 4440: the same inner margin that ColocaControles keeps when Frame2
  // shrinks.
  Label1->setGeometry(Twips::rectangulo(180, 240, 4440, 360));
  Nombre = new QLineEdit(Frame2);
  Nombre->setObjectName(QStringLiteral("Nombre"));
  Nombre->setGeometry(Twips::rectangulo(180, 720, 4440, 480));

  // Only viewers whose description asks for the check box get one. Every later use tests ChkSigno
  // before touching it.
  if (modelo_->descripcion().tieneSigno) {
    ChkSigno = new QCheckBox(aTexto(modelo_->captionSigno()), this);
    ChkSigno->setObjectName(QStringLiteral("ChkSigno"));
    // It starts at 5760 + 7080 = 12840, which is DisenoCabecera's default LeftChk, until
    // ColocaControles places it for the window's width.
    ChkSigno->setGeometry(Twips::rectangulo(izquierda + 7080, DisenoCabecera::kTopChk, 5400, 480));
    connect(ChkSigno, &QCheckBox::clicked, this, &FormVisor::ChkSigno_Click);
  }
}

void FormVisor::creaListado() {
  Etiqueta = new QLabel(this);
  Etiqueta->setObjectName(QStringLiteral("Etiqueta"));
  QFont titulo(QStringLiteral("Arial"), 14);
  titulo.setBold(true);
  Etiqueta->setFont(titulo);
  Etiqueta->setGeometry(Twips::rectangulo(DisenoCabecera::kLeftEtiqueta, DisenoCabecera::kTopEtiqueta,
                                          DisenoCabecera::kAnchoEtiqueta, DisenoCabecera::kAltoEtiqueta));

  Listado = new QListWidget(this);
  Listado->setObjectName(QStringLiteral("Listado"));
  QFont fija(QStringLiteral("Courier New"));
  fija.setPointSizeF(11.25);
  fija.setStyleHint(QFont::TypeWriter);  // a fixed-pitch face where Courier New is missing
  fija.setFixedPitch(true);
  Listado->setFont(fija);
  // One line of one font each: the list need not measure its rows one by one.
  Listado->setUniformItemSizes(true);
  // Design size is 12000 × 6000 twips. ColocaControles stretches the list to the window.
  Listado->setGeometry(Twips::rectangulo(kIzquierdaListado, kArribaListado, 12000, 6000));

  Ayuda = new QLabel(this);
  Ayuda->setObjectName(QStringLiteral("Ayuda"));
  Ayuda->hide();
  // The filter hides the help when the picture is clicked.
  Ayuda->installEventFilter(this);
}

// The order here matters. The language number comes first, then the language files, then, for some
// viewers, the help picture. Any failure ends the viewer with a message in the language in force.
// Only when all succeed are the texts applied, the controls placed and the list read.
void FormVisor::Carga_Timer() {
  Carga.stop();
  if (Resultado r = visor_.LeeNIdioma(); !r) {
    TerminaConAviso(
        Idioma::Elige("No se puede leer el número de idioma del fichero Comunes.\n%1\nAbra ZEL Test y pulse "
                      "Guarda Preferencias, que vuelve a escribir este fichero, o reinstale la suite.",
                      "The language number cannot be read from the file Comunes.\n%1\nOpen ZEL Test and "
                      "press Save Preferences, which writes this file again, or reinstall the suite.")
            .arg(r.mensaje));
    return;
  }
  Resultado r = visor_.CargaIdioma();
  // Where the description loads help with the language, a missing picture counts as a language
  // failure and ends the viewer.
  if (r && modelo_->descripcion().ayudaConIdioma) {
    CargaAyuda();
    if (Ayuda->pixmap().isNull())
      r = Resultado::Error(
          CodigoError::FicheroIlegible,
          Idioma::Elige("No se puede leer la imagen de ayuda %1", "The help picture %1 cannot be read")
              .arg(QDir::toNativeSeparators(visor_.DirProgramas + QStringLiteral("/AExcel.JPG"))));
  }
  if (!r) {
    // The viewer's own failure text is used when it has one. Otherwise the generic message with
    // the cause is shown.
    const QByteArray t = visor_.TextoFalloIdioma();
    TerminaConAviso(t.isEmpty()
                        ? Idioma::Elige("No se pueden leer los ficheros de idioma.\n%1\nReinstale la suite.",
                                        "The language files cannot be read.\n%1\nReinstall the suite.")
                              .arg(r.mensaje)
                        : aTexto(t));
    return;
  }
  AplicaTextos();
  // The default workbook name replaces the design one only now that the texts are loaded.
  Nombre->setText(aTexto(visor_.NombreDefecto()));
  if (!modelo_->descripcion().ayudaConIdioma) CargaAyuda();
  // This runs after the help is loaded, because the picture's scale depends on its size. It also
  // runs after AplicaTextos, because the check box's width depends on its caption. It must run
  // before LeeDatos, whose font fit uses the list's final width.
  ColocaControles();
  LeeDatos();
  ID0->setFocus();
}

void FormVisor::AplicaTextos() {
  Etiqueta->setText(aTexto(visor_.Etiqueta));
  for (int i = 0; i < 5; ++i) TexCmd[i]->setText(aTexto(visor_.TexCmd[i]));
  setWindowTitle(aTexto(visor_.Caption));
  Label1->setText(aTexto(visor_.Label1));
  if (ChkSigno) ChkSigno->setText(aTexto(modelo_->captionSigno()));
}

void FormVisor::CargaAyuda() {
  // A missing picture leaves the help box empty: the button then shows nothing.
  imagenAyuda_ = QPixmap(visor_.DirProgramas + QStringLiteral("/AExcel.JPG"));
  Ayuda->setPixmap(imagenAyuda_);
  Ayuda->resize(imagenAyuda_.isNull() ? QSize(0, 0) : imagenAyuda_.size());
}

void FormVisor::ColocaControles() {
  // The help picture sits 320 twips from the left, at the list's top.
  Ayuda->move(Twips::aPixeles(DisenoCabecera::kLeftAyuda), Listado->y());
  if (!imagenAyuda_.isNull()) {
    // For example, take a 19200 × 14400 twip window, a list top of 2280 and a 15000 × 12000 twip
    // picture. The ratios are 18640/15000 ≈ 1.24 and 11880/12000 = 0.99, so the scale is 0.99.
    const double escala = DisenoCabecera::EscalaAyuda(
        Twips::desdePixeles(width()), Twips::desdePixeles(height()), Twips::desdePixeles(Listado->y()),
        Twips::desdePixeles(imagenAyuda_.width()), Twips::desdePixeles(imagenAyuda_.height()));
    const QSize t = escala < 1 ? (QSizeF(imagenAyuda_.size()) * escala).toSize() : imagenAyuda_.size();
    Ayuda->setPixmap(escala < 1 ? imagenAyuda_.scaled(t, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                : imagenAyuda_);
    Ayuda->resize(t);
  }
  // The list is sized from the outer frame, which includes the window's borders and title. This
  // leaves 480 twips at the right and 800 at the bottom, and the size is held at 0 on a tiny
  // window.
  const QRect exterior = frameGeometry();
  Listado->resize(std::max(0, exterior.width() - Listado->x() - Twips::aPixeles(480)),
                  std::max(0, exterior.height() - Listado->y() - Twips::aPixeles(800)));
  const QScreen* s = screen();
  // The panel is centred on the screen, or on the window itself when it has no screen.
  Mensaje->centra(s ? s->geometry() : rect());
  const DisenoCabecera::Cabecera c = DisenoCabecera::ColocaCabecera(
      Twips::desdePixeles(width()), ChkSigno ? Twips::desdePixeles(ChkSigno->sizeHint().width()) : 0);
  Frame2->resize(Twips::aPixeles(c.AnchoFrame2), Frame2->height());
  // Label1 and Nombre keep 180 twips inside each side of Frame2, whatever width it gets.
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Nombre)})
    w->resize(Twips::aPixeles(c.AnchoFrame2 - 2 * DisenoCabecera::kMargenFrame2), w->height());
  if (ChkSigno)
    ChkSigno->setGeometry(Twips::aPixeles(c.LeftChk), Twips::aPixeles(c.TopChk), Twips::aPixeles(c.AnchoChk),
                          ChkSigno->height());
  Etiqueta->resize(Twips::aPixeles(c.AnchoEtiqueta), Etiqueta->height());
  // The list's width has just changed, so the font is fitted again.
  AjustaLetraListado();
}

// Finds the longest line in characters and measures an 'M' at the design point size. LetraListado
// then gives the point size at which that many characters fit the list's room. The font is set
// only when it differs from the current one.
void FormVisor::AjustaLetraListado() {
  qsizetype mayor = 0;
  for (const QByteArray& l : lineas_) mayor = std::max(mayor, l.size());
  QFont f = Listado->font();
  f.setPointSizeF(LetraListado::kPuntosDiseno);
  const double anchoCaracter = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M'));
  // The lines' room: the list less its frame, its vertical scroll bar and the rows' margins.
  const double util = Listado->width() - 2 * Listado->frameWidth() -
                      Listado->verticalScrollBar()->sizeHint().width() - 2 * Listado->spacing() - 8;
  f.setPointSizeF(LetraListado::PuntosQueCaben(mayor, anchoCaracter, util));
  if (f != Listado->font()) Listado->setFont(f);
}

void FormVisor::LeeDatos() {
  Ayuda->hide();
  if (modelo_->descripcion().lecturaEnDosLineas)
    Mensaje->MuestraMensaje(visor_.Mensajes[1], visor_.Mensajes[3], PanelMensaje::Cierre::Llamador);
  else
    Mensaje->MuestraMensaje(visor_.Mensajes[1], PanelMensaje::Cierre::Llamador);
  // The reading panel closes only when called, so it stays up for the whole fill until oculta
  // below.
  LlenaListado();
  Mensaje->oculta();
  // Said once the reading message is gone.
  if (!visor_.HayCarpetaResultados()) Avisa(visor_.MensajeSinCarpeta());
}

void FormVisor::LlenaListado() {
  Botones[kCopia]->setEnabled(true);
  Botones[kImprime]->setEnabled(true);
  Listado->clear();
  QFont f = Listado->font();
  f.setBold(true);
  Listado->setFont(f);
  // Each unreadable file gets its own message box during the fill, in front of the reading panel.
  lineas_ = visor_.LlenaListado(TextoDe(ID0), Signo(), [this](const QByteArray& nombre, const Resultado&) {
    Avisa(visor_.MensajeFichero(nombre));
  });
  QStringList textos;
  textos.reserve(lineas_.size());
  for (const QByteArray& l : lineas_) textos.append(aTexto(l));
  Listado->addItems(textos);
  // The longest line may have changed, so the font is fitted to the new lines.
  AjustaLetraListado();
}

// Refills the list with the check box's new state. The reading message is always two lines here,
// whichever form LeeDatos uses.
void FormVisor::ChkSigno_Click() {
  Ayuda->hide();
  Mensaje->MuestraMensaje(visor_.Mensajes[1], visor_.Mensajes[3], PanelMensaje::Cierre::Llamador);
  LlenaListado();
  Mensaje->oculta();
  // Said once the reading message is gone.
  if (!visor_.HayCarpetaResultados()) Avisa(visor_.MensajeSinCarpeta());
}

void FormVisor::CmdImprime_Click() {
  Ayuda->hide();
  // The print header comes from the model, built from the title and the workbook name as typed.
  const QByteArray cabecera = modelo_->cabeceraImpresion(visor_.Etiqueta, TextoDe(Nombre));
  if (Resultado r = ImprimeListado(cabecera, lineas_); !r) {
    Avisa(r.mensaje);
    return;
  }
  // This is shown only when printing succeeded.
  Mensaje->MuestraMensaje(visor_.Mensajes[8], visor_.Mensajes[9]);
}

void FormVisor::CmdCopia_Click() {
  Ayuda->hide();
  // The Menú button is off during the export, so its click cannot close the window midway. It is
  // turned back on after both outcomes.
  Botones[kFin]->setEnabled(false);
  Mensaje->MuestraMensaje(visor_.Mensajes[2], visor_.Mensajes[3], PanelMensaje::Cierre::Llamador);
  // Repainting now draws the message before the export holds the event loop.
  repaint();
  const QByteArray nombre = TextoDe(Nombre);
  // The workbook still gets its headers; the message says why it holds no row.
  if (libro_->filasListado() < 0 && !visor_.HayCarpetaResultados()) Avisa(visor_.MensajeSinCarpeta());
  ExportacionLibro exportacion(visor_, *libro_);
  const Resultado r = exportacion.CmdCopia(
      nombre, TextoDe(ID0), Signo(),
      [this](const QByteArray& n, const Resultado&) { Avisa(visor_.MensajeFichero(n)); },
      [this] { Mensaje->oculta(); });
  if (r) {
    Mensaje->MuestraMensaje(visor_.Mensajes[4]);
  } else {
    // The in-progress lines would stay up with nothing to close them.
    Mensaje->oculta();
    Avisa(visor_.MensajeLibro(nombre));
  }
  Botones[kFin]->setEnabled(true);
}

void FormVisor::CmdAyuda_Click() {
  if (Ayuda->isVisible()) {
    Ayuda->hide();
  } else {
    Ayuda->show();
    // Raising the picture puts it above the list, which it overlaps.
    Ayuda->raise();
  }
}

void FormVisor::TerminaVisor() { close(); }

void FormVisor::TerminaConAviso(const QString& texto) {
  // The window still shows its design captions, in Spanish: behind the message, in the
  // language in force, it shows only the program's name. It stays shown, so that closing
  // it ends the program.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->hide();
  setWindowTitle(QCoreApplication::applicationName());
  Avisa(texto);
  TerminaVisor();
}

// Shows only the caption at `indice`; -1 hides all five.
void FormVisor::MuestraTexCmd(int indice) {
  for (int i = 0; i < 5; ++i) TexCmd[i]->setVisible(i == indice);
}

void FormVisor::mouseMoveEvent(QMouseEvent* e) {
  MuestraTexCmd(-1);
  QWidget::mouseMoveEvent(e);
}

// A press on the help picture hides it and is consumed. For a button, entering or moving over it
// shows its caption and picture 1, and leaving restores picture 0. Button events always go on to
// the base class, so clicks still reach the buttons.
bool FormVisor::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == Ayuda && e->type() == QEvent::MouseButtonPress) {
    Ayuda->hide();
    return true;
  }
  for (int i = 0; i < 5; ++i) {
    if (objeto != Botones[i]) continue;
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
      MuestraTexCmd(i);
      Botones[i]->setIcon(Imagen(rutaImagen(kBotones[i].imagen, 1)));
    } else if (e->type() == QEvent::Leave) {
      Botones[i]->setIcon(Imagen(rutaImagen(kBotones[i].imagen, 0)));
    }
  }
  return QWidget::eventFilter(objeto, e);
}

void FormVisor::Avisa(const QByteArray& texto) { Avisa(aTexto(texto)); }

void FormVisor::Avisa(const QString& texto) {
  CuadroMensaje::muestra(this, texto, QCoreApplication::applicationName());
}

// This is false for a viewer without the check box.
bool FormVisor::Signo() const { return ChkSigno && ChkSigno->isChecked(); }

// Icons are cached by resource path, so the hover swaps do not load the SVG again each time.
QIcon FormVisor::Imagen(const QString& recurso) {
  auto i = imagenes_.find(recurso);
  if (i == imagenes_.end()) i = imagenes_.insert(recurso, QIcon(recurso));
  return *i;
}

// Turns a line edit's text into Windows-1252 bytes, the form that the viewer and the export take.
QByteArray FormVisor::TextoDe(const QLineEdit* caja) const { return Texto1252::desdeUnicode(caja->text()); }
