/*
 * Builds the pop-up month calendar once and keeps it hidden. MuestraAgenda toggles it, placing it
 * by the date box and resetting the month to the suite's today. DibujaMes repaints the month by
 * applying what Calendario::DibujaMes returns to the 31 day labels built in advance. The month
 * buttons step AnioAgenda and MesAgenda through Calendario::PasaMes and then redraw.
 */
#include "shell/ui/PanelAgenda.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/Idioma.h"
#include "platform/Reloj.h"
#include "platform/Texto1252.h"
#include "shell/Calendario.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace {

// Every label and button of the calendar uses bold Arial; only the point size varies.
QFont arial(double puntos) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(true);
  return f;
}

QLabel* rotulo(QWidget* padre, const QString& nombre, double puntos) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setFont(arial(puntos));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// The two month buttons differ only in text and left offset; both share the same top and the same
// square size.
QPushButton* botonMes(QWidget* padre, const char* nombre, const char* texto, double left) {
  auto* b = new QPushButton(QString::fromLatin1(texto), padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setFont(arial(14.25));
  ponFondo(b, color(16761024));
  ponRect(b, left, 240, 495, 495);
  return b;
}

}  // namespace

PanelAgenda::PanelAgenda(const SuiteInstalada& suite, const TextosZEL& textos,
                         const PreferenciasZEL& preferencias, QWidget* ventana)
    : QFrame(ventana), suite_(suite), textos_(textos), preferencias_(preferencias) {
  setObjectName("Agenda");
  setFrameShape(QFrame::Box);
  ponFondo(this, palette().color(QPalette::Button));
  ponRect(this, Calendario::kAgenda);

  LblHora = rotulo(this, "LblHora", 14.25);
  ponTexto(LblHora, color(12582912));
  ponRect(LblHora, 1560, 240, 1125, 330);

  FrmCalendar = new QFrame(this);
  FrmCalendar->setObjectName("FrmCalendar");
  FrmCalendar->setFrameShape(QFrame::Box);
  FrmCalendar->setFrameShadow(QFrame::Sunken);
  ponRect(FrmCalendar, 240, 600, 3855, 3735);

  CmdMesMenos = botonMes(FrmCalendar, "CmdMesMenos", "<", 240);
  CmdMesMas = botonMes(FrmCalendar, "CmdMesMas", ">", 3120);
  connect(CmdMesMenos, &QPushButton::clicked, this, [this] { PasaMes(-1); });
  connect(CmdMesMas, &QPushButton::clicked, this, [this] { PasaMes(1); });

  LblMes = rotulo(FrmCalendar, "LblMes", 14.25);
  ponTexto(LblMes, color(12582912));
  ponRect(LblMes, 720, 300, 2415, 375);

  MesP = new QWidget(FrmCalendar);
  MesP->setObjectName("MesP");
  ponFondo(MesP, palette().color(QPalette::Base));
  ponRect(MesP, 200, 840, 3495, 2300);

  // Headings step 480 across, so heading i starts at 480·i; heading 6 starts at 2880.
  for (int i = 0; i <= 6; ++i) {
    LblS[i] = rotulo(MesP, Controles::Elemento(Controles::LblS, i), 9.75);
    ponRect(LblS[i], 480.0 * i, 0, 495, 375);
    // The weekday headings and the time take their clicks: only the listed parts close.
    LblS[i]->installEventFilter(this);
  }
  LblHora->installEventFilter(this);
  // All 31 day labels are built once, hidden at the origin. DibujaMes only moves, colours and
  // shows or hides them by Calendario's Visible flag.
  for (int d = 1; d <= 31; ++d) {
    QLabel* l = rotulo(MesP, QStringLiteral("Dias(%1)").arg(d), 12);
    l->setText(QString::number(d));
    ponRect(l, 0, 0, 495, 375);
    l->hide();
    Dias[static_cast<std::size_t>(d - 1)] = l;
  }
  // Starts hidden; MuestraAgenda is the way in.
  hide();
}

void PanelAgenda::MuestraAgenda(const DisenoMenu::Rect& CFecha) {
  // A call while the calendar is open only hides it and returns. The next opening resets the month
  // to today, so any stepping is lost.
  setVisible(!isVisible());
  if (!isVisible()) return;
  ponRect(this, Calendario::ColocaAgenda(CFecha));
  // Today comes from the suite's text fields, not the clock; a text that is not a number converts
  // to 0.
  AnioAgenda = static_cast<std::int16_t>(suite_.AnioHoy.toInt());
  MesAgenda = static_cast<std::int16_t>(suite_.MesHoy.toInt());
  DiaAgenda = static_cast<std::int16_t>(suite_.DiaHoy.toInt());
  DibujaMes();
  // The time is set once on opening; nothing here refreshes it while the calendar stays open.
  const QTime t = Reloj::ahora().time();
  LblHora->setText(QString::fromLatin1(Calendario::TextoHora(t.hour(), t.minute())));
}

void PanelAgenda::PasaMes(int paso) {
  Calendario::PasaMes(AnioAgenda, MesAgenda, paso);
  DibujaMes();
}

void PanelAgenda::DibujaMes() {
  // The marked date is the suite's year and month with DiaAgenda. From it and the language in
  // force, Calendario gives each day its colours, place and visibility.
  const Calendario::Mes m = Calendario::DibujaMes(
      AnioAgenda, MesAgenda, {suite_.AnioHoy.toInt(), suite_.MesHoy.toInt(), DiaAgenda}, Idioma::EnVigor());
  // SemanaDomingo reflects the last month drawn.
  SemanaDomingo = m.SemanaDomingo;
  LblMes->setText(Texto1252::aUnicode(Calendario::TextoMes(textos_.Meses, MesAgenda, AnioAgenda)));
  for (int d = 1; d <= 31; ++d) {
    const Calendario::Dia& dia = m.Dias[static_cast<std::size_t>(d - 1)];
    QLabel* l = Dias[static_cast<std::size_t>(d - 1)];
    ponTexto(l, color(dia.Texto));
    ponFondo(l, color(dia.Fondo));
    ponLugar(l, dia.Left, dia.Top);
    l->setVisible(dia.Visible);
  }
  // Only MesP's height changes with the month (AltoMesP); its place and width stay fixed.
  ponRect(MesP, 200, 840, 3495, m.AltoMesP);
}

void PanelAgenda::mousePressEvent(QMouseEvent* ev) {
  // Agenda, FrmCalendar, LblMes, MesP and the days: the press reaches here and closes.
  hide();
  ev->accept();
}

// Swallowing press, release and double-click on the filtered labels keeps them from reaching this
// panel's mousePressEvent through the parent.
bool PanelAgenda::eventFilter(QObject* objeto, QEvent* ev) {
  if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease ||
      ev->type() == QEvent::MouseButtonDblClick)
    return true;
  return QFrame::eventFilter(objeto, ev);
}
