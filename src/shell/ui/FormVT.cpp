#include "shell/ui/FormVT.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "patients/AltaPaciente.h"
#include "patients/CompruebaPaciente.h"
#include "patients/DiarioCambios.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/interfaz/PanelMensaje.h"
#include "platform/interfaz/Twips.h"
#include "shell/Arranque.h"
#include "shell/ExportaComandos.h"
#include "shell/FiltraID.h"
#include "shell/MenuPrincipal.h"
#include "shell/ui/AyudaDiapositivas.h"
#include "shell/ui/CajaNuevoPaciente.h"
#include "shell/ui/Colocacion.h"
#include "shell/ui/CuadroImagen.h"
#include "shell/ui/Diapositiva.h"
#include "shell/ui/PanelClave.h"
#include "shell/ui/PantallaGestion.h"
#include "shell/ui/PantallaMenu.h"

using namespace Colocacion;

namespace {

QString u(const QByteArray& t) { return Texto1252::aUnicode(t); }

}  // namespace

FormVT::FormVT(const QString& raiz, QWidget* padre) : QWidget(padre) {
  setObjectName("FormVT");
  setWindowTitle(QStringLiteral("ZEL Test"));

  // From the bottom of the window up: the screens, the new-patient box, the PIN pad, the
  // message panel, the help slides, the cover.
  menu_ = new PantallaMenu(this);
  menu_->hide();
  gestion_ = new PantallaGestion(this);
  nuevo_ = new CajaNuevoPaciente(this);
  mensaje_ = new PanelMensaje(this);
  clave_ = new PanelClave(e_, mensaje_, this);
  mensaje_->raise();
  ayuda_ = new AyudaDiapositivas(e_.Diapositivas, this);

  Portada = new QWidget(this);
  Portada->setObjectName("Portada");
  ponFondo(Portada, color(Tema::kPortadaDiseno));
  Portada->setMouseTracking(true);
  Portada->installEventFilter(this);

  RelojInicio = new QTimer(this);
  RelojInicio->setObjectName("RelojInicio");
  RelojInicio->setInterval(20);
  connect(RelojInicio, &QTimer::timeout, this, &FormVT::RelojInicio_Timer);

  Conecta();
  Form_Load(raiz);
}

void FormVT::Conecta() {
  connect(menu_, &PantallaMenu::entradaElegida, this, &FormVT::EligeEntrada);
  connect(menu_, &PantallaMenu::nuevoPulsado, this, &FormVT::Label10_Click);
  connect(menu_, &PantallaMenu::ayudaPulsada, this, [this] { ayuda_->PulsaAyuda(0); });
  connect(menu_, &PantallaMenu::clicLibre, this, [this] {
    const int i = e_.Diapositivas.DiapositivaActual;
    if (i >= 0 && i < ayuda_->cuenta()) ayuda_->Ayuda[i]->hide();
    e_.Diapositivas.OcultaAyuda();
    menu_->Entra->setFocus();
  });
  connect(menu_, &PantallaMenu::logoPulsado, this, &FormVT::ArrancaModulo);
  connect(menu_, &PantallaMenu::tdni2Intro, this, &FormVT::TDNI2_Intro);
  connect(menu_, &PantallaMenu::tdni2Escape, this, [this] {
    menu_->TDNI2->clear();
    e_.IDActual.clear();
  });
  connect(menu_, &PantallaMenu::tdni2PierdeFoco, this, &FormVT::TDNI2_PierdeFoco);
  connect(menu_->HSTexto, &QScrollBar::valueChanged, this, [this] {
    if (iniciado_) MuestraMenu();
  });

  connect(nuevo_, &CajaNuevoPaciente::dni2Intro, this, &FormVT::DNI2_Intro);
  connect(nuevo_, &CajaNuevoPaciente::incluyePulsado, this, &FormVT::CmdIncluye_Click);
  connect(nuevo_, &CajaNuevoPaciente::cancelaPulsado, this, &FormVT::CmdCancelN_Click);
  connect(mensaje_, &PanelMensaje::relojCumplido, nuevo_, &QWidget::hide);

  connect(clave_, &PanelClave::comprobada, this, &FormVT::ClaveComprobada);
  connect(clave_, &PanelClave::acceso, this, [this](bool destino) {
    menu_->hide();
    destino ? MuestraGestion() : MuestraPreferencias();
  });
  connect(clave_, &PanelClave::escape, this, &FormVT::MuestraMenu);
  connect(clave_, &PanelClave::cancelada, menu_, &QWidget::show);

  connect(gestion_, &PantallaGestion::vuelveMenu, this, &FormVT::VuelveMenu);
  connect(gestion_, &PantallaGestion::ayudaPulsada, this, [this](int inicio) { ayuda_->PulsaAyuda(inicio); });
  connect(gestion_, &PantallaGestion::grabaComandos, this, &FormVT::CmdGrabaComandos_Click);
}

void FormVT::Form_Load(const QString& raiz) {
  // The cover takes the size of the screen, not of the window.
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  Portada->setGeometry(QRect(QPoint(0, 0), pantalla ? pantalla->size() : QSize(1280, 720)));
  Portada->show();
  Portada->raise();

  if (Resultado r = Arranque::CargaInicial(e_, raiz); !r) {
    terminaConError(r);
    return;
  }
  menu_->PonFecha(e_.Hoy);
  ponLugar(gestion_->FrmID, 240, arriba(gestion_->FrmID));
  RelojInicio->start();
}

void FormVT::RelojInicio_Timer() {
  RelojInicio->stop();
  ponFondo(Portada, color(Tema::kPortada));
  e_.ColoresTema = Tema::Llena();

  const Arranque::Inicio inicio = Arranque::IniciaPrograma(e_);
  if (!inicio.fatal) {
    terminaConError(inicio.fatal);
    return;
  }
  if (!inicio.aviso.isEmpty()) CuadroMensaje::muestra(this, inicio.aviso);
  CargaDiapositivas();
  AplicaRotulos();

  AplicaColores();
  repaint();
  MuestraMenu();
  Portada->hide();

  if (Resultado r = Arranque::CargaFinal(e_); !r) {
    terminaConError(r);
    return;
  }
  MuestraLogos();
  textoTDNI_ = e_.IDActual;
  menu_->PonTDNI2(e_.IDActual);
  menu_->Entra->setFocus();
  iniciado_ = true;
  emit inicioTerminado();
}

void FormVT::MuestraPantalla(Pantalla p) {
  OcultaAyuda();
  menu_->setVisible(p == Pantalla::Menu);
  if (p != Pantalla::Gestion) gestion_->hide();
}

QList<QWidget*> FormVT::Controles(const QByteArray& nombre) {
  if (nombre == "FormVT") return {this};
  const QString n = QString::fromLatin1(nombre), arreglo = n + '(';
  QList<QWidget*> r;
  for (QWidget* w : findChildren<QWidget*>())
    if (w->objectName() == n || w->objectName().startsWith(arreglo)) r.append(w);
  return r;
}

void FormVT::AplicaColores() {
  for (const Tema::Pintura& p : Tema::AplicaColores()) {
    for (QWidget* w : Controles(p.control)) {
      if (p.fondo >= 0) ponFondo(w, color(e_.ColoresTema[p.fondo]));
      if (p.texto >= 0) ponTexto(w, color(e_.ColoresTema[p.texto]));
      if (p.transparente) w->setAutoFillBackground(false);
      if (p.plano)
        if (auto* caja = qobject_cast<QLineEdit*>(w)) caja->setFrame(false);
    }
  }
}

void FormVT::AplicaRotulos() {
  for (auto it = e_.Textos.Rotulos.cbegin(); it != e_.Textos.Rotulos.cend(); ++it) {
    const QString texto = u(it.value());
    for (QWidget* w : findChildren<QWidget*>(QString::fromLatin1(it.key()))) {
      if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(texto);
      else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(texto);
      else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(texto);
    }
  }
}

void FormVT::CargaDiapositivas() {
  ayuda_->CargaDiapositivas(e_.Diapositivas.FicherosDiapositivas(e_.Textos.RutaAyuda));
}

void FormVT::MuestraLogos() {
  menu_->ColocaLogos(
      e_.Modulos.ColocaLogos(izquierda(menu_->Nuevo), arriba(menu_->Nuevo), alto(menu_->Nuevo)), e_.Modulos);
}

void FormVT::MuestraMenu() {
  RelojInicio->stop();
  nuevo_->hide();

  DisenoMenu::Entrada en;
  en.AnchoForm = Twips::desdePixeles(width());
  en.AltoForm = Twips::desdePixeles(height());
  en.TamBoton = e_.TamBoton;
  en.ValorHSTexto = menu_->HSTexto->value();
  const QSizeF rotulo =
      menu_->MideRotulo(DisenoMenu::TamanoLetra(en.TamBoton, en.ValorHSTexto), e_.Textos.Etiqueta.value(0));
  en.AnchoRotulo = rotulo.width();
  en.AltoRotulo = rotulo.height();
  if (e_.Diapositivas.UltDiapositiva >= 0 && ayuda_->cuenta() > 0) {
    const QWidget* modelo =
        ayuda_->Ayuda[e_.Diapositivas.UltDiapositiva >= 1 && ayuda_->cuenta() > 1 ? 1 : 0];
    en.AnchoAyuda = ancho(modelo);
    en.AltoAyuda = alto(modelo);
  }
  const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(en);

  gestion_->Coloca(d);
  MuestraPantalla(Pantalla::Menu);
  menu_->Aplica(d, e_.Textos.Etiqueta, color(e_.ColoresTema[6]));
  clave_->Coloca(d);
  ponRect(mensaje_, d.Mensaje);
  ponLugar(nuevo_, d.LeftNuevoPaciente, d.TopNuevoPaciente);
  ayuda_->Coloca(d.AnchoForm, d.AltoForm);
  menu_->show();
  menu_->update();
  update();
  if (menu_->Entra->isVisible()) menu_->Entra->setFocus();
}

void FormVT::MuestraMensaje(const QByteArray& texto, PanelMensaje::Cierre cierre) {
  mensaje_->MuestraMensaje(texto, cierre);
}
void FormVT::MuestraMensaje(const QByteArray& arriba, const QByteArray& abajo, PanelMensaje::Cierre cierre) {
  mensaje_->MuestraMensaje(arriba, abajo, cierre);
}

void FormVT::OcultaAyuda() { ayuda_->OcultaTodas(); }

void FormVT::AplicaIdioma() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  e_.Diapositivas.UltDiapositiva = PaseDiapositivas::kDiapositivasPorDefecto;
  e_.Textos.CargaTextos(e_.Carpetas.DirPref, e_.Carpetas.RutaProgramas, e_.Compartidos.NIdioma,
                        e_.Compartidos.Pulgadas);
  AplicaRotulos();
  e_.Diapositivas.DiapositivasCargadas = true;
  ayuda_->CargaDiapositivas(e_.Diapositivas.CargaDiapositivas(e_.Textos.RutaAyuda));
  QApplication::restoreOverrideCursor();
}

void FormVT::MuestraGestion() {
  MuestraPantalla(Pantalla::Gestion);
  nuevo_->PonColor(color(e_.ColoresTema[3]));
  gestion_->MuestraGestion(Twips::desdePixeles(width()), Twips::desdePixeles(height()));
  e_.PrimeraGestion = false;
}

void FormVT::MuestraPreferencias() {
  MuestraPantalla(Pantalla::Gestion);
  gestion_->MuestraPreferencias(Twips::desdePixeles(width()), Twips::desdePixeles(height()));
}

void FormVT::VuelveMenu() {
  OcultaAyuda();
  nuevo_->hide();
  gestion_->CmdGrabaComandos->hide();
  MuestraMenu();
}

void FormVT::ArrancaVisor(int prueba) {
  if (Resultado r = MenuPrincipal::ArrancaVisor(e_, prueba); !r) AvisaFallo(r);
}

void FormVT::AvisaFallo(const Resultado& r) {
  QByteArray texto = e_.Textos.Men[19];
  // The built-in texts have none for this message.
  if (texto.isEmpty())
    texto = e_.Compartidos.NIdioma == 0
                ? Texto1252::desdeUnicode(QStringLiteral("No se pudo arrancar el programa."))
                : QByteArray("The program could not be started.");
  Q_UNUSED(r);
  CuadroMensaje::muestra(this, u(texto), QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                         CuadroMensaje::Icono::Error);
}

void FormVT::PonIDEnCajas() {
  textoTDNI_ = e_.IDActual;
  menu_->PonTDNI2(e_.IDActual);
}

void FormVT::EligeEntrada(int entrada) {
  e_.IDActual = menu_->TextoTDNI2();
  textoTDNI_ = e_.IDActual;
  EjecutaMenu(entrada);
}

void FormVT::EjecutaMenu(int entrada) {
  if (entrada == 9) {
    Termina();
    return;
  }
  nuevo_->hide();
  for (int i = 0; i <= 9; ++i)
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("LbM(%1)").arg(i))) w->hide();
  menu_->PintaCaras(entrada);

  const bool prueba = MenuPrincipal::FilaDeEntrada(entrada) >= 0;
  if (prueba) QApplication::setOverrideCursor(Qt::BusyCursor);
  const MenuPrincipal::Decision d = MenuPrincipal::EjecutaMenu(e_, entrada, menu_->TextoTDNI2());
  if (prueba) QApplication::restoreOverrideCursor();

  PonIDEnCajas();
  if (!e_.IDActual.isEmpty()) {
    nuevo_->PonDNI2(e_.IDActual);
    OcultaAyuda();
  }
  switch (d.accion) {
    case MenuPrincipal::Accion::NuevoPaciente:
      AbreNuevoPaciente();
      break;
    case MenuPrincipal::Accion::FaltaID:
      mensaje_->MuestraMensaje(e_.Textos.Men[1], e_.Textos.Men[2]);
      break;
    case MenuPrincipal::Accion::AbreClave:
      clave_->Abre(d.DestinoClave);
      break;
    case MenuPrincipal::Accion::PruebaArrancada:
    case MenuPrincipal::Accion::Terminar:
      break;
    case MenuPrincipal::Accion::Fallo:
      AvisaFallo(d.error);
      break;
  }
}

void FormVT::Termina() {
  if (Resultado r = MenuPrincipal::Termina(e_); !r)
    CuadroMensaje::muestra(this, r.mensaje, QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                           CuadroMensaje::Icono::Error);
  menu_->hide();
  hide();
  emit programaTerminado(0);
}

void FormVT::ArrancaModulo(int fila) {
  if (Resultado r = MenuPrincipal::ArrancaModulo(e_, fila, textoTDNI_); !r) {
    AvisaFallo(r);
    return;
  }
  hide();
  emit programaTerminado(0);
}

void FormVT::CompruebaPaciente() {
  // Opening the box moves the focus, which can bring the check back here.
  if (comprobando_) return;
  comprobando_ = true;
  nuevo_->hide();
  OcultaAyuda();
  e_.IDActual = menu_->TextoTDNI2();
  if (!e_.IDActual.isEmpty()) {
    const HalladosID h = ::CompruebaPaciente(e_.Pacientes, e_.IDActual);
    e_.NumHallados = h.NumHallados;
    e_.PacienteExiste = h.PacienteExiste;
    if (!h.PacienteExiste) AbreNuevoPaciente();
  }
  update();
  comprobando_ = false;
}

void FormVT::AbreNuevoPaciente() {
  const bool antes = comprobando_;
  comprobando_ = true;
  ponLugar(nuevo_, izquierda(nuevo_), arriba(menu_->Nuevo) + 1.2 * alto(menu_->Nuevo));
  nuevo_->show();
  nuevo_->raise();
  nuevo_->PonDNI2(e_.IDActual);
  nuevo_->Nombre2->clear();
  nuevo_->Nombre2->setFocus();
  comprobando_ = antes;
}

void FormVT::Label10_Click() {
  ponLugar(nuevo_, izquierda(nuevo_), arriba(menu_->Nuevo) + 1.2 * alto(menu_->Nuevo));
  nuevo_->LimpiaCajas();
  nuevo_->PonColor(color(e_.ColoresTema[6]));
  const bool antes = comprobando_;
  comprobando_ = true;
  nuevo_->show();
  nuevo_->raise();
  menu_->TDNI2->clear();
  nuevo_->DNI2->setFocus();
  comprobando_ = antes;
}

void FormVT::DNI2_Intro() {
  e_.IDActual = nuevo_->TextoDNI2();
  FiltraID(e_);
  PonIDEnCajas();
  nuevo_->PonDNI2(e_.IDActual);
  if (e_.IDValido) nuevo_->Nombre2->setFocus();
}

void FormVT::CmdIncluye_Click() {
  const QByteArray nombre = nuevo_->TextoNombre2();
  const AltaPaciente a =
      AltaPaciente::IncluyePaciente(e_.Pacientes, e_.Regla, e_.FicheroPacientes,
                                    DiarioCambios(e_.FicheroCambios, e_.Hoy), nuevo_->TextoDNI2(), nombre);
  e_.IDActual = a.ID;
  e_.IDValido = !a.ID.isEmpty();
  e_.PacienteExiste = a.estado == AltaPaciente::Estado::YaRegistrado;
  PonIDEnCajas();
  if (a.estado != AltaPaciente::Estado::IDVacio) nuevo_->PonDNI2(a.ID);

  switch (a.estado) {
    case AltaPaciente::Estado::IDVacio:
      break;
    case AltaPaciente::Estado::YaRegistrado:
      e_.NombreActual = a.NombreRegistrado;
      nuevo_->MuestraYaEsta();
      break;
    case AltaPaciente::Estado::Fallo:
      CuadroMensaje::muestra(this, a.error.mensaje, QStringLiteral("ZEL Test"),
                             CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Error);
      break;
    case AltaPaciente::Estado::Incluido:
      nuevo_->hide();
      mensaje_->MuestraMensaje(e_.Textos.Men[17], e_.Textos.Men[18]);
      // The new patient is the current one, ready to be tested.
      e_.IDActual = a.ID;
      e_.NombreActual = nombre;
      e_.PacienteExiste = true;
      PonIDEnCajas();
      break;
  }
  if (menu_->Entra->isVisible()) menu_->Entra->setFocus();
}

void FormVT::CmdCancelN_Click() {
  e_.IDActual.clear();
  PonIDEnCajas();
  nuevo_->hide();
}

void FormVT::TDNI2_Intro() {
  e_.IDActual = menu_->TextoTDNI2();
  FiltraID(e_);
  if (!e_.IDValido) return;
  PonIDEnCajas();
  if (e_.PacienteExiste) return;
  nuevo_->PonDNI2(e_.IDActual);
  nuevo_->show();
  nuevo_->raise();
}

void FormVT::TDNI2_PierdeFoco() {
  if (comprobando_ || !iniciado_) return;
  e_.IDActual = menu_->TextoTDNI2();
  FiltraID(e_);
  if (!e_.IDValido) return;
  PonIDEnCajas();
  CompruebaPaciente();
}

void FormVT::ClaveComprobada(const Resultado& grabacion) {
  menu_->PonDoctor(e_.RotuloDoctor);
  gestion_->Tdoctor1->setText(u(e_.RotuloDoctor));
  gestion_->Tdoctor1->hide();
  if (!grabacion)
    CuadroMensaje::muestra(this, grabacion.mensaje, QStringLiteral("ZEL Test"),
                           CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Error);
}

void FormVT::CmdGrabaComandos_Click() {
  QList<ExportaComandos::Control> controles;
  for (QWidget* w : findChildren<QWidget*>()) {
    const QString nombre = w->objectName();
    if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_"))) continue;
    QString rotulo;
    if (auto* l = qobject_cast<QLabel*>(w))
      rotulo = l->text();
    else if (auto* b = qobject_cast<QPushButton*>(w))
      rotulo = b->text();
    else if (auto* o = qobject_cast<QRadioButton*>(w))
      rotulo = o->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      rotulo = g->title();
    else
      continue;
    controles.append({Texto1252::desdeUnicode(nombre.section('(', 0, 0)), Texto1252::desdeUnicode(rotulo)});
  }
  if (!ExportaComandos::GrabaComandos(e_.Textos.RutaAyuda, controles, e_.Textos)) return;
  ponFondo(gestion_->CmdGrabaComandos, QColor(255, 255, 192));
  gestion_->CmdGrabaComandos->repaint();
}

void FormVT::resizeEvent(QResizeEvent* ev) {
  QWidget::resizeEvent(ev);
  // A window that gets its size after the start-up (a window manager's late maximise) lays
  // the menu out again, as long as nothing is open over it.
  if (iniciado_ && menu_->isVisible() && !clave_->isVisible() && !nuevo_->isVisible() &&
      !mensaje_->isVisible() && !e_.Diapositivas.AyudaVisible)
    MuestraMenu();
}

bool FormVT::eventFilter(QObject* objeto, QEvent* ev) {
  if (objeto == Portada && ev->type() == QEvent::MouseMove) menu_->OcultaNombresModulo();
  return QWidget::eventFilter(objeto, ev);
}

void FormVT::terminaConError(const Resultado& r) {
  fatal_ = r;
  CuadroMensaje::muestra(this, r.mensaje + QStringLiteral("\n\nZEL Test se cerrará."),
                         QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                         CuadroMensaje::Icono::Error);
  emit programaTerminado(1);
  emit inicioTerminado();
}
