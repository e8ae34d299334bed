#include "shell/ui/PantallaGestion.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "shell/ui/Colocacion.h"
#include "shell/ui/CuadroImagen.h"

using namespace Colocacion;

namespace {

QWidget* panel(QWidget* padre, const char* nombre) {
  auto* w = new QWidget(padre);
  w->setObjectName(QString::fromLatin1(nombre));
  w->setAutoFillBackground(true);
  return w;
}

CuadroImagen* botonImagen(QWidget* barra, const char* nombre, const char* imagen, double left) {
  auto* b = new CuadroImagen(QString::fromLatin1(imagen), barra);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setCursor(Qt::PointingHandCursor);
  ponRect(b, left, 120, 735, 735);
  return b;
}

QLabel* titulo(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(15.75);
  f.setBold(true);
  l->setFont(f);
  ponTexto(l, Qt::white);
  ponRect(l, 120, 60, 5400, 495);
  return l;
}

}  // namespace

PantallaGestion::PantallaGestion(QWidget* padre) : QWidget(padre) {
  setObjectName("PantallaGestion");

  Gestion = new QWidget(this);
  Gestion->setObjectName("Gestion");
  ponRect(Gestion, 80, 240, DisenoMenu::kAnchoFrmID, 615);
  LabelGestion = titulo(Gestion, "LabelGestion", QStringLiteral("Gestión de pacientes"));
  LabelPrefe = titulo(Gestion, "LabelPrefe", QStringLiteral("Preferencias"));
  LabelPrefe->installEventFilter(this);
  CmdGrabaComandos = new QPushButton(QStringLiteral("Graba Comandos"), Gestion);
  CmdGrabaComandos->setObjectName("CmdGrabaComandos");
  ponRect(CmdGrabaComandos, 5040, 90, 1935, 435);
  CmdGrabaComandos->hide();
  connect(CmdGrabaComandos, &QPushButton::clicked, this, &PantallaGestion::grabaComandos);

  FrmID = panel(this, "FrmID");
  ponRect(FrmID, 240, 860, DisenoMenu::kAnchoFrmID, 6000);
  Botones1 = panel(FrmID, "Botones1");
  ponRect(Botones1, 0, 240, DisenoMenu::kAnchoBotones1, DisenoMenu::kAltoBotones);
  CmdAyuda = botonImagen(Botones1, "CmdAyuda", "ImgAyuda0", DisenoMenu::kAnchoBotones1 - 2 * 855);
  CmdVale = botonImagen(Botones1, "CmdVale", "ImgVale0", DisenoMenu::kAnchoBotones1 - 855);
  Botones2 = panel(FrmID, "Botones2");
  ponRect(Botones2, 0, 240, DisenoMenu::kAnchoBotones2, DisenoMenu::kAltoBotones);
  CmdAyudaP = botonImagen(Botones2, "CmdAyudaP", "ImgAyuda0", DisenoMenu::kAnchoBotones2 - 2 * 855);
  CmdValeP = botonImagen(Botones2, "CmdValeP", "ImgVale0", DisenoMenu::kAnchoBotones2 - 855);
  Botones3 = panel(FrmID, "Botones3");
  ponRect(Botones3, 0, 240, DisenoMenu::kAnchoBotones3, DisenoMenu::kAltoBotones);
  CmdAyuda2 = botonImagen(Botones3, "CmdAyuda2", "ImgAyuda0", DisenoMenu::kAnchoBotones3 - 2 * 855);
  Botones3->hide();
  Tdoctor1 = new QLabel(FrmID);
  Tdoctor1->setObjectName("Tdoctor1");
  Tdoctor1->hide();

  FrmGestion = panel(this, "FrmGestion");
  FrmPrefe = panel(this, "FrmPrefe");

  connect(CmdVale, &CuadroImagen::pulsado, this, &PantallaGestion::vuelveMenu);
  connect(CmdValeP, &CuadroImagen::pulsado, this, &PantallaGestion::vuelveMenu);
  connect(CmdAyuda, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(13); });
  connect(CmdAyuda2, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(16); });
  connect(CmdAyudaP, &CuadroImagen::pulsado, this, [this] { emit ayudaPulsada(4); });
  hide();
}

void PantallaGestion::Coloca(const DisenoMenu::Disposicion& d) {
  ponLugar(FrmID, d.FrmID.Left, d.FrmID.Top);
  ponLugar(Botones1, d.LeftBotones1, d.TopBotones);
  ponLugar(Botones2, d.LeftBotones2, d.TopBotones);
  ponLugar(Botones3, d.LeftBotones3, d.TopBotones);
  ponLugar(Gestion, d.Gestion.Left, d.Gestion.Top);
  ponLugar(FrmPrefe, d.LeftFrmPrefe, d.TopFrmPrefe);
}

void PantallaGestion::Ajusta(double anchoForm, double altoForm) {
  setGeometry(parentWidget()->rect());
  ponRect(FrmID, izquierda(FrmID), arriba(FrmID), DisenoMenu::kAnchoFrmID, altoForm - arriba(FrmID) - 240);
  // The right panel of patient management stands where the window's load put it.
  const double leftGestion = 240 + DisenoMenu::kAnchoFrmID + 120;
  ponRect(FrmGestion, leftGestion, 240, anchoForm - leftGestion - 240, altoForm - 240 - 240);
  ponRect(FrmPrefe, izquierda(FrmPrefe), arriba(FrmPrefe), anchoForm - izquierda(FrmPrefe) - 240,
          altoForm - arriba(FrmPrefe) - 240);
}

void PantallaGestion::MuestraGestion(double anchoForm, double altoForm) {
  Ajusta(anchoForm, altoForm);
  for (QWidget* w : {Gestion, static_cast<QWidget*>(LabelGestion), FrmID, FrmGestion, Botones1}) w->show();
  for (QWidget* w : {static_cast<QWidget*>(LabelPrefe), static_cast<QWidget*>(CmdGrabaComandos), FrmPrefe,
                     Botones2, Botones3})
    w->hide();
  ponLugar(Tdoctor1, izquierda(Tdoctor1), 1520);
  show();
}

void PantallaGestion::MuestraPreferencias(double anchoForm, double altoForm) {
  Ajusta(anchoForm, altoForm);
  for (QWidget* w : {Gestion, static_cast<QWidget*>(LabelPrefe), FrmID, FrmPrefe, Botones2}) w->show();
  for (QWidget* w : {static_cast<QWidget*>(LabelGestion), static_cast<QWidget*>(CmdGrabaComandos), FrmGestion,
                     Botones1, Botones3})
    w->hide();
  show();
}

bool PantallaGestion::enPreferencias() const { return isVisible() && FrmPrefe->isVisible(); }

bool PantallaGestion::eventFilter(QObject* objeto, QEvent* ev) {
  if (objeto == LabelPrefe && ev->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(ev);
    CmdGrabaComandos->setVisible(m->button() == Qt::LeftButton && m->modifiers() == Qt::ControlModifier);
    return true;
  }
  return QWidget::eventFilter(objeto, ev);
}
