/*
 * The ID-change box: a frame with the current ID, a field for the new one, and buttons to change
 * or cancel. Abre places and resets the box. CmdCambia_Click passes both IDs and any confirmed
 * merge to CambioID, then moves the current patient to the returned ID. A warning keeps the box
 * open and turns the button yellow, so a second press for the same ID is sent as a confirmed
 * merge. The referenced suite, register, patient, texts and messages must outlive the box.
 */
#include "screens/patients/CajaCambioID.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "patients/CambioID.h"
#include "patients/FiltraID.h"
#include "patients/TextosGestion.h"
#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "suite/PruebasSuite.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace {

// Button colours: light blue when the box is opened from the button, light yellow otherwise, and
// yellow once the merge warning shows.
const QColor kAzulClaro(192, 192, 255), kAmarilloClaro(255, 255, 192), kAmarillo(255, 255, 0);

QFont letra(double puntos, bool negrita) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

// A 10-point Arial label, placed in twips.
QLabel* rotulo(QWidget* padre, const char* nombre, const QString& texto, double l, double t, double w,
               double h, bool negrita = false) {
  auto* r = new QLabel(texto, padre);
  r->setObjectName(QString::fromLatin1(nombre));
  r->setFont(letra(10, negrita));
  ponRect(r, l, t, w, h);
  return r;
}

}  // namespace

CajaCambioID::CajaCambioID(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                           const TextosZEL& textos, MensajesZEL& mensajes, QWidget* padre)
    : QFrame(padre),
      suite_(suite),
      registro_(registro),
      actual_(actual),
      textos_(textos),
      mensajes_(mensajes) {
  setObjectName("Cambia");
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  ponFondo(this, QColor(58, 52, 92));
  ponTexto(this, QColor(120, 150, 200));
  ponRect(this, 0, 0, 6855, 2700);

  // The title is set to 11 points after rotulo's default of 10.
  rotulo(this, Controles::Label80, QStringLiteral("Utilidad de cambio de identificador ID"), 180, 120, 6495,
         330, true)
      ->setFont(letra(11, true));
  rotulo(this, Controles::Label81, QStringLiteral("Se cambiará el ID en todas las pruebas y sesiones"), 180,
         480, 6495, 330);
  rotulo(this, Controles::Label84, QStringLiteral("ID actual"), 180, 1020, 1560, 375);
  // ID1 is a label, so the old ID can only come from Abre.
  ID1 = rotulo(this, "ID1", QString(), 1800, 960, 2280, 435, true);
  ID1->setFont(letra(12, true));
  ID1->setAlignment(Qt::AlignCenter);
  ID1->setAutoFillBackground(true);
  ponFondo(ID1, QColor(233, 237, 244));
  ponTexto(ID1, QColor(0, 0, 0));
  rotulo(this, Controles::Label85, QStringLiteral("ID nuevo"), 180, 1560, 1560, 375);
  ID2 = new QLineEdit(this);
  ID2->setObjectName("ID2");
  ID2->setFont(letra(12, true));
  ID2->setAlignment(Qt::AlignCenter);
  ponRect(ID2, 1800, 1500, 2280, 435);

  CmdCambia = new QPushButton(QStringLiteral("Cambia"), this);
  CmdCambia->setObjectName(Controles::CmdCambia);
  CmdCambia->setFont(letra(10, true));
  CmdCambia->setAutoFillBackground(true);
  ponRect(CmdCambia, 4380, 960, 2115, 435);
  CmdCancelC = new QPushButton(QStringLiteral("Cancela"), this);
  CmdCancelC->setObjectName(Controles::CmdCancelC);
  CmdCancelC->setFont(letra(10, true));
  ponRect(CmdCancelC, 4380, 1500, 2115, 435);

  // The warning stands on a light strip: its theme colour is a dark blue.
  Label82 = rotulo(this, Controles::Label82, QStringLiteral("El ID nuevo ya existe en la base de nombres"),
                   180, 2100, 6495, 420, true);
  Label82->setAutoFillBackground(true);
  Label82->setAlignment(Qt::AlignCenter);
  ponFondo(Label82, kAmarilloClaro);
  Label82->hide();

  connect(CmdCambia, &QPushButton::clicked, this, &CajaCambioID::CmdCambia_Click);
  connect(CmdCancelC, &QPushButton::clicked, this, &CajaCambioID::CmdCancelC_Click);
  // The box stays hidden until Abre.
  hide();
}

void CajaCambioID::PonColorBoton(const QColor& c) {
  QPalette p = CmdCambia->palette();
  p.setColor(QPalette::Button, c);
  // The text is kept black, so it stays readable on all three button colours.
  p.setColor(QPalette::ButtonText, Qt::black);
  CmdCambia->setPalette(p);
}

void CajaCambioID::Abre(Desde desde, double left, double top) {
  // A merge confirmed in an earlier opening must not carry over to this one.
  FusionConfirmada.clear();
  PonColorBoton(desde == Desde::Boton ? kAzulClaro : kAmarilloClaro);
  ponLugar(this, left, top);
  Label82->hide();
  show();
  raise();
  ID1->setText(Texto1252::aUnicode(actual_.IDActual()));
  ID2->clear();
  ID2->setFocus();
}

void CajaCambioID::CmdCambia_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  emit ayudaOcultada();
  // The old ID is read back from the label and converted to Windows-1252, the same form Abre wrote
  // into it.
  const QByteArray viejo = Texto1252::desdeUnicode(ID1->text());
  const QList<QString> carpetas = PruebasSuite::CarpetasResultados(suite_.Carpetas.RutaResultados);
  // FusionConfirmada holds the new ID whose warning was already shown. When it matches the ID
  // typed now, the change is passed on as a confirmed merge.
  const CambioID c = CambioID::CambiaID(registro_.Registro, suite_.Regla, carpetas, viejo,
                                        Texto1252::desdeUnicode(ID2->text()), FusionConfirmada);
  QApplication::restoreOverrideCursor();
  // An empty result returns before cambiaTerminado is emitted, and the current patient is left
  // alone.
  if (c.IDNuevo.isEmpty()) return;
  // Every other state moves the current patient to the returned ID, filtered against the
  // register's tables, including a warning or a failure.
  EstadoPaciente p = actual_.Paciente();
  p.IDActual = c.IDNuevo;
  FiltraID(p, suite_.Regla, registro_.Registro.Tablas());
  actual_.CambiaPaciente(p);

  switch (c.estado) {
    case CambioID::Estado::SinCambio:
      break;
    case CambioID::Estado::Aviso:
      Label82->show();
      // Remembers the warned ID, so the next press for it merges.
      FusionConfirmada = c.IDNuevo;
      PonColorBoton(kAmarillo);
      break;
    case CambioID::Estado::Fallo:
      Label82->hide();
      CuadroMensaje::muestra(
          window(),
          TextosGestion::MensajeFallo(c.error, Idioma::EnVigor(), TextosGestion::Operacion::CambioID),
          QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Error);
      break;
    case CambioID::Estado::Cambiado:
      Label82->hide();
      // Messages 12 and 13 report the change. The box closes before idCambiado, so the list is
      // refreshed with the box gone.
      mensajes_.MuestraMensaje(textos_.Men[12], textos_.Men[13]);
      hide();
      emit idCambiado();
      break;
  }
  emit cambiaTerminado();
}

// FusionConfirmada is not cleared here; the next Abre clears it.
void CajaCambioID::CmdCancelC_Click() {
  hide();
  Label82->hide();
}
