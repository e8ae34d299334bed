/*
 * The new-patient box: an ID field, a name field, and buttons to add or cancel, inside a group
 * frame. There is also a short-lived notice for a patient who is already registered. Its four
 * openers differ in whether they re-place the box, clear the fields, recolour it or prefill the
 * current ID. DNI2_Intro filters a typed ID into the current patient. CmdIncluye_Click registers
 * the patient through AltaPaciente and updates the current patient from its result. The top set by
 * Coloca is kept for later openings.
 */
#include "screens/patients/CajaNuevoPaciente.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "patients/AltaPaciente.h"
#include "patients/FiltraID.h"
#include "patients/TextosGestion.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace {

// Bold unless asked otherwise; the labels use this default.
QFont letra(double puntos, bool negrita = true) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

QLabel* rotulo(QWidget* padre, const QString& nombre, const QString& texto, double l, double t, double w,
               double h) {
  auto* r = new QLabel(texto, padre);
  r->setObjectName(nombre);
  r->setFont(letra(10));
  ponRect(r, l, t, w, h);
  return r;
}

}  // namespace

CajaNuevoPaciente::CajaNuevoPaciente(const SuiteInstalada& suite, PacientesYDiario& registro,
                                     PacienteYDoctor& actual, const TextosZEL& textos, MensajesZEL& mensajes,
                                     QWidget* padre)
    : QFrame(padre),
      suite_(suite),
      registro_(registro),
      actual_(actual),
      textos_(textos),
      mensajes_(mensajes) {
  setObjectName(Controles::NuevoPaciente);
  setFrameShape(QFrame::Box);
  // A light border, so the box stands out on a background of its own colour.
  ponTexto(this, QColor(120, 150, 200));
  ponRect(this, 60, 2436, 7095, 3375);

  FrmNuevo = new QGroupBox(QStringLiteral("Nuevo paciente"), this);
  FrmNuevo->setObjectName(Controles::FrmNuevo);
  FrmNuevo->setFont(letra(11));
  ponRect(FrmNuevo, 120, 60, 6855, 3195);

  auto* l81 = rotulo(FrmNuevo, Controles::Elemento(Controles::Label8, 1),
                     QStringLiteral("Complete los datos y pulse Incluye"), 240, 420, 6375, 330);
  l81->setFont(letra(10, false));
  rotulo(FrmNuevo, Controles::Elemento(Controles::Label3, 1), QStringLiteral("ID: "), 240, 930, 1020, 375);
  DNI2 = new QLineEdit(FrmNuevo);
  DNI2->setObjectName("DNI2");
  DNI2->setFont(letra(12));
  ponRect(DNI2, 1320, 840, 2535, 465);
  // The event filter catches Enter in DNI2 (see eventFilter).
  DNI2->installEventFilter(this);
  rotulo(FrmNuevo, Controles::Elemento(Controles::Lbl, 0), QStringLiteral("Nombre"), 240, 1530, 1020, 375);
  Nombre2 = new QLineEdit(FrmNuevo);
  Nombre2->setObjectName("Nombre2");
  Nombre2->setFont(letra(12, false));
  ponRect(Nombre2, 1320, 1440, 5295, 465);
  auto* l82 =
      rotulo(FrmNuevo, Controles::Elemento(Controles::Label8, 2),
             QStringLiteral("El ID puede tener hasta 9 letras, números, - o _"), 240, 2010, 6375, 330);
  l82->setFont(letra(9, false));

  CmdIncluye = new QPushButton(QStringLiteral("Incluye"), FrmNuevo);
  CmdIncluye->setObjectName(Controles::CmdIncluye);
  CmdIncluye->setFont(letra(10));
  ponRect(CmdIncluye, 1320, 2490, 1935, 495);
  CmdCancelN = new QPushButton(QStringLiteral("Cancela"), FrmNuevo);
  CmdCancelN->setObjectName(Controles::CmdCancelN);
  CmdCancelN->setFont(letra(10));
  ponRect(CmdCancelN, 3480, 2490, 1935, 495);
  connect(CmdIncluye, &QPushButton::clicked, this, &CajaNuevoPaciente::CmdIncluye_Click);
  connect(CmdCancelN, &QPushButton::clicked, this, &CajaNuevoPaciente::CmdCancelN_Click);

  // The notice covers the top of the group frame, over the instruction line and the ID field.
  YaEsta = new QFrame(this);
  YaEsta->setObjectName("YaEsta");
  YaEsta->setFrameShape(QFrame::Box);
  ponFondo(YaEsta, QColor(255, 255, 192));
  ponRect(YaEsta, 240, 480, 6615, 855);
  auto* Label11 = new QLabel(QStringLiteral("El paciente ya existe en la base de datos"), YaEsta);
  Label11->setObjectName(Controles::Label11);
  Label11->setFont(letra(11));
  Label11->setAlignment(Qt::AlignCenter);
  ponTexto(Label11, QColor(0, 0, 192));
  ponRect(Label11, 60, 60, 6495, 735);
  YaEsta->hide();
  // Single-shot: the notice disappears one second after the last time it was shown.
  RelojYaesta = new QTimer(YaEsta);
  RelojYaesta->setObjectName("RelojYaesta");
  RelojYaesta->setInterval(1000);
  RelojYaesta->setSingleShot(true);
  connect(RelojYaesta, &QTimer::timeout, this, [this] {
    YaEsta->setEnabled(false);
    YaEsta->hide();
  });
  // Hidden until one of the openers is called.
  hide();
}

void CajaNuevoPaciente::Coloca(const DisenoMenu::Disposicion& d) {
  // The top is kept for Situa, which reuses it on later openings.
  top_ = d.TopNuevoPaciente;
  ponLugar(this, d.LeftNuevoPaciente, d.TopNuevoPaciente);
}

// Keeps the current left and restores the top from the last layout.
void CajaNuevoPaciente::Situa() { ponLugar(this, izquierda(this), top_); }

// Prefills the current ID and moves the focus to the name field.
void CajaNuevoPaciente::AbreNuevoPaciente() {
  Situa();
  show();
  raise();
  PonDNI2(actual_.IDActual());
  Nombre2->clear();
  Nombre2->setFocus();
}

void CajaNuevoPaciente::AbreDesdeMenu() {
  Situa();
  LimpiaCajas();
  // Only the menu opening recolours the box, using theme colour 6.
  PonColor(color(suite_.ColoresTema[6]));
  show();
  raise();
  DNI2->setFocus();
}

// Neither re-placed nor refocused; it only refreshes the ID and shows the box.
void CajaNuevoPaciente::MuestraConID() {
  PonDNI2(actual_.IDActual());
  // A new ID: the name of the last patient must not stand ready for it.
  Nombre2->clear();
  show();
  raise();
}

// Keeps the place and colour it had before and starts with empty fields.
void CajaNuevoPaciente::AbreDesdeGestion() {
  LimpiaCajas();
  show();
  raise();
  DNI2->setFocus();
}

void CajaNuevoPaciente::DNI2_Intro() {
  EstadoPaciente p = actual_.Paciente();
  p.IDActual = TextoDNI2();
  // The ID is filtered against registro_.Pacientes, and the box then shows the filtered form.
  FiltraID(p, suite_.Regla, registro_.Pacientes);
  actual_.CambiaPaciente(p);
  PonDNI2(p.IDActual);
  // The focus moves on only for a valid ID, so an invalid one can be corrected in place.
  if (p.IDValido) Nombre2->setFocus();
}

void CajaNuevoPaciente::CmdIncluye_Click() {
  const QByteArray nombre = TextoNombre2();
  const AltaPaciente a = AltaPaciente::IncluyePaciente(registro_.Registro, suite_.Regla, TextoDNI2(), nombre);
  EstadoPaciente p = actual_.Paciente();
  p.IDActual = a.ID;
  // Whether the ID is valid depends only on AltaPaciente returning a non-empty ID.
  p.IDValido = !a.ID.isEmpty();
  p.PacienteExiste = a.estado == AltaPaciente::Estado::YaRegistrado;
  if (a.estado == AltaPaciente::Estado::YaRegistrado) p.NombreActual = a.NombreRegistrado;
  actual_.CambiaPaciente(p);
  // With an empty ID, the field keeps what was typed.
  if (a.estado != AltaPaciente::Estado::IDVacio) PonDNI2(a.ID);

  switch (a.estado) {
    case AltaPaciente::Estado::IDVacio:
      break;
    case AltaPaciente::Estado::YaRegistrado:
      MuestraYaEsta();
      break;
    case AltaPaciente::Estado::Fallo:
      CuadroMensaje::muestra(window(), TextosGestion::MensajeFallo(a.error, Idioma::EnVigor()),
                             QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                             CuadroMensaje::Icono::Error);
      break;
    case AltaPaciente::Estado::Incluido:
      hide();
      // Messages 17 and 18 report the addition, and the box closes first.
      mensajes_.MuestraMensaje(textos_.Men[17], textos_.Men[18]);
      // The new patient is the current one, ready to be tested.
      emit pacienteIncluido(a.ID, a.Nombre);
      // The current patient is read again after the signal. Changes made by directly connected
      // slots are therefore kept, and only the ID, name and existence are set over them.
      p = actual_.Paciente();
      p.IDActual = a.ID;
      p.NombreActual = a.Nombre;
      p.PacienteExiste = true;
      actual_.CambiaPaciente(p);
      break;
  }
  // Emitted after each press of Incluye, whatever the outcome.
  emit incluyeTerminado();
}

void CajaNuevoPaciente::CmdCancelN_Click() {
  // Cancelling also clears the current ID.
  actual_.CambiaID("");
  hide();
}

void CajaNuevoPaciente::PonColor(const QColor& fondo) {
  ponFondo(this, fondo);
  // The group frame takes the same background, so the box shows a single colour.
  ponFondo(FrmNuevo, fondo);
}

// The fields show Windows-1252 texts as Unicode and give them back converted to Windows-1252.
void CajaNuevoPaciente::PonDNI2(const QByteArray& id) { DNI2->setText(Texto1252::aUnicode(id)); }
QByteArray CajaNuevoPaciente::TextoDNI2() const { return Texto1252::desdeUnicode(DNI2->text()); }
QByteArray CajaNuevoPaciente::TextoNombre2() const { return Texto1252::desdeUnicode(Nombre2->text()); }

void CajaNuevoPaciente::LimpiaCajas() {
  DNI2->clear();
  Nombre2->clear();
}

void CajaNuevoPaciente::MuestraYaEsta() {
  YaEsta->setEnabled(true);
  YaEsta->show();
  YaEsta->raise();
  // Starting again while the timer runs restarts the one second.
  RelojYaesta->start();
}

bool CajaNuevoPaciente::eventFilter(QObject* objeto, QEvent* ev) {
  // Return and Enter in DNI2 run DNI2_Intro and are consumed; every other event goes on to QFrame.
  if (objeto == DNI2 && ev->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(ev)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      DNI2_Intro();
      return true;
    }
  }
  return QFrame::eventFilter(objeto, ev);
}
