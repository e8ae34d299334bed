#include "shell/ui/FormVT.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "launcher/MenuPrincipal.h"
#include "patients/CompruebaPaciente.h"
#include "patients/FiltraID.h"
#include "patients/TextosGestion.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "platform/interfaz/IndiceControles.h"
#include "platform/interfaz/PanelMensaje.h"
#include "platform/interfaz/TraduccionQt.h"
#include "platform/interfaz/Twips.h"
#include "screens/patients/CajaNuevoPaciente.h"
#include "screens/patients/PantallaGestion.h"
#include "screens/preferences/PantallaPreferencias.h"
#include "shell/Arranque.h"
#include "shell/ExportaComandos.h"
#include "shell/ui/AyudaDiapositivas.h"
#include "shell/ui/Diapositiva.h"
#include "shell/ui/PanelAgenda.h"
#include "shell/ui/PanelClave.h"
#include "shell/ui/PanelMensajeZEL.h"
#include "shell/ui/PantallaMenu.h"
#include "window/NombresControles.h"
#include "window/ui/Colocacion.h"

using namespace Colocacion;

namespace {

QString u(const QByteArray& t) { return Texto1252::aUnicode(t); }

// A box not built yet has never been opened.
bool abierta(const QWidget* w) { return w && w->isVisible(); }

}  // namespace

FormVT::FormVT(const QString& raiz, const QRect& lugar, QWidget* padre) : QWidget(padre) {
  setObjectName(Controles::FormVT);
  setWindowTitle(QStringLiteral("ZEL Test"));
  TraduccionQt::SigueIdioma();

  Portada = new QWidget(this);
  Portada->setObjectName("Portada");
  ponFondo(Portada, color(Tema::kPortadaDiseno));
  Portada->setMouseTracking(true);
  Portada->installEventFilter(this);
  CubrePantalla();
  if (lugar.isValid()) MuestraCubierta(lugar);

  // From the bottom of the window up: the screens, the calendar, the new-patient box, the PIN pad, the
  // message panel, the help slides. The cover, the first frame, lies below them: none of them is
  // drawn while it is shown, and raising it over them would draw the window again.
  // Patient management, the preferences, the new-patient box and the PIN pad are built after
  // the menu's first frame, each in its own place among these.
  menu_ = new PantallaMenu(s_.Suite, s_.Actual, this);
  menu_->hide();
  agenda_ = new PanelAgenda(s_.Suite, s_.Textos, s_.Preferencias, this);
  mensaje_ = new PanelMensajeZEL(s_.Mensajes, this);
  ayuda_ = new AyudaDiapositivas(s_.Diapositivas, this);

  RelojInicio = new QTimer(this);
  RelojInicio->setObjectName("RelojInicio");
  RelojInicio->setInterval(20);
  connect(RelojInicio, &QTimer::timeout, this, &FormVT::RelojInicio_Timer);

  // A change of ID cut short is finished or undone when the register is next taken; the
  // examiner hears of it once the register's lock is given back.
  s_.Registro.Registro.AlRecuperar = [this](const CambioPendiente::Recuperacion& r) {
    QTimer::singleShot(0, this, [this, r] {
      CuadroMensaje::muestra(this, TextosGestion::AvisoRecuperacion(r, Idioma::EnVigor()),
                             QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                             CuadroMensaje::Icono::Informacion);
    });
  };

  Conecta();
  Form_Load(raiz);
}

FormVT::~FormVT() {
  // The screens work on the services, which are members: they go first, so that nothing a
  // closing control still signals (a box losing its focus) reaches a service already gone.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void FormVT::Conecta() {
  connect(menu_, &PantallaMenu::entradaElegida, this, &FormVT::EjecutaMenu);
  connect(menu_, &PantallaMenu::nuevoPulsado, this, &FormVT::AbreNuevoDesdeMenu);
  connect(menu_, &PantallaMenu::ayudaPulsada, this, [this] { ayuda_->PulsaAyuda(0, menu_->LugaresAyuda()); });
  connect(menu_, &PantallaMenu::clicLibre, this, [this] {
    ayuda_->OcultaActual();
    agenda_->hide();
  });
  connect(menu_, &PantallaMenu::fechaPulsada, this, [this] { agenda_->MuestraAgenda(CFecha_); });
  connect(menu_, &PantallaMenu::logoPulsado, this, &FormVT::ArrancaModulo);
  connect(menu_, &PantallaMenu::tdni2Intro, this, &FormVT::TDNI2_Intro);
  connect(menu_, &PantallaMenu::tdni2PierdeFoco, this, &FormVT::TDNI2_PierdeFoco);
  connect(menu_, &PantallaMenu::tamanoTextoCambiado, this, [this] {
    if (iniciado_) MuestraMenu();
  });
}

void FormVT::ConectaNuevo() {
  connect(nuevo_, &CajaNuevoPaciente::incluyeTerminado, menu_, &PantallaMenu::EnfocaEntra);
  connect(mensaje_, &PanelMensaje::relojCumplido, nuevo_, &QWidget::hide);
}

void FormVT::ConectaClave() {
  connect(clave_, &PanelClave::comprobada, this, &FormVT::ClaveComprobada);
  connect(clave_, &PanelClave::acceso, this, [this](bool destino) {
    menu_->hide();
    destino ? MuestraGestion() : MuestraPreferencias();
  });
  connect(clave_, &PanelClave::escape, this, &FormVT::MuestraMenu);
  connect(clave_, &PanelClave::cancelada, menu_, &QWidget::show);
}

void FormVT::ConectaGestion() {
  connect(gestion_, &PantallaGestion::vuelveMenu, this, &FormVT::VuelveMenu);
  connect(gestion_, &PantallaGestion::ayudaPulsada, this,
          [this](int inicio) { ayuda_->PulsaAyuda(inicio, gestion_->LugaresAyuda()); });
  connect(gestion_, &PantallaGestion::visorPedido, this, &FormVT::ArrancaVisor);
  connect(gestion_, &PantallaGestion::nuevoPedido, Nuevo(), &CajaNuevoPaciente::AbreDesdeGestion);
  connect(gestion_, &PantallaGestion::nuevoConIDPedido, nuevo_, &CajaNuevoPaciente::MuestraConID);
  connect(gestion_, &PantallaGestion::nuevoOcultado, nuevo_, &QWidget::hide);
  connect(gestion_, &PantallaGestion::ayudaOcultada, this, &FormVT::OcultaAyuda);
  connect(nuevo_, &CajaNuevoPaciente::pacienteIncluido, gestion_, &PantallaGestion::PacienteIncluido);
  connect(gestion_, &PantallaGestion::arranqueFallido, this, &FormVT::AvisaFallo);
}

void FormVT::ConectaPreferencias() {
  connect(preferencias_, &PantallaPreferencias::vuelveMenu, this, &FormVT::VuelveMenu);
  connect(preferencias_, &PantallaPreferencias::ayudaPulsada, this,
          [this](int inicio) { ayuda_->PulsaAyuda(inicio, preferencias_->LugaresAyuda()); });
  connect(preferencias_, &PantallaPreferencias::grabaComandos, this, &FormVT::CmdGrabaComandos_Click);
  // A new scale lays the menu out again behind the screen, which stays open.
  connect(preferencias_, &PantallaPreferencias::recolocaMenu, this, &FormVT::ColocaMenu);
  connect(preferencias_, &PantallaPreferencias::idiomaElegido, this, [this] {
    QByteArray texto = s_.Textos.Men[30];
    // The built-in texts have none for this message.
    if (texto.isEmpty())
      texto = Texto1252::desdeUnicode(Idioma::Elige("Cargando el idioma...", "Loading the language..."));
    s_.Mensajes.MuestraMensaje(texto, MensajesZEL::Cierre::Llamador);
    repaint();
    AplicaIdioma();
    s_.Mensajes.OcultaMensaje();
  });
  connect(preferencias_, &PantallaPreferencias::terminaPrograma, this, [this] {
    hide();
    emit programaTerminado(1);
  });
}

void FormVT::CubrePantalla() {
  // The cover takes the size of the screen, not of the window.
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  Portada->setGeometry(QRect(QPoint(0, 0), pantalla ? pantalla->size() : QSize(1280, 720)));
  Portada->show();
}

void FormVT::MuestraCubierta(const QRect& lugar) {
  setGeometry(lugar);
  showMaximized();
  // The cover's first frame goes out before the screens are built: the display takes it in
  // while they are, instead of holding up the redraw of the first tick. User input waits.
  QEventLoop espera;
  esperaCubierta_ = &espera;
  QTimer::singleShot(kEsperaCubiertaMs, &espera, &QEventLoop::quit);
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  esperaCubierta_ = nullptr;
}

void FormVT::Form_Load(const QString& raiz) {
  if (Resultado r = Arranque::CargaInicial(s_, raiz); !r) {
    terminaConError(r);
    return;
  }
  menu_->PonFecha(s_.Suite.Hoy);
  RelojInicio->start();
}

void FormVT::RelojInicio_Timer() {
  RelojInicio->stop();
  // The menu's largest picture is drawn beside the rest of the start-up.
  menu_->AdelantaEscudo(Twips::desdePixeles(width()), Twips::desdePixeles(height()));
  ponFondo(Portada, color(Tema::kPortada));
  s_.Suite.ColoresTema = Tema::Llena();

  const Arranque::Inicio inicio = Arranque::IniciaPrograma(s_);
  if (!inicio.fatal) {
    terminaConError(inicio.fatal);
    return;
  }
  if (!inicio.aviso.isEmpty()) CuadroMensaje::muestra(this, inicio.aviso);
  if (!inicio.avisoRegistro.isEmpty())
    CuadroMensaje::muestra(this, inicio.avisoRegistro, QStringLiteral("ZEL Test"),
                           CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Informacion);
  CargaDiapositivas();
  AplicaRotulos();

  AplicaColores();
  repaint();
  MuestraMenu();
  Portada->hide();

  if (Resultado r = Arranque::CargaFinal(s_); !r) {
    terminaConError(r);
    return;
  }
  menu_->MuestraLogos();
  Pinta(Tema::ColoresListas());
  menu_->EnfocaEntra();
  iniciado_ = true;
  EsperaPrimerCuadro();
}

namespace {

// Watches the whole application while the hidden screens wait to be built: the menu's first
// paint, and any key, click or wheel of the examiner, which must find them built.
class EsperaPantallas : public QObject {
 public:
  EsperaPantallas(const QWidget* menu, std::function<void()> alPintar, std::function<void()> alActuar,
                  QObject* padre)
      : QObject(padre), menu_(menu), alPintar_(std::move(alPintar)), alActuar_(std::move(alActuar)) {}

  bool eventFilter(QObject* objeto, QEvent* ev) override {
    switch (ev->type()) {
      case QEvent::Paint:
        if (objeto == menu_ && !pintado_) {
          pintado_ = true;
          alPintar_();
        }
        break;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::TouchBegin:
      case QEvent::ContextMenu:
        alActuar_();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  const QWidget* menu_;
  std::function<void()> alPintar_;
  std::function<void()> alActuar_;
  bool pintado_ = false;
};

}  // namespace

void FormVT::EsperaPrimerCuadro() {
  // A window that is not shown draws no menu: nothing to wait for.
  if (!isVisible()) {
    ConstruyePantallas();
    emit inicioTerminado();
    return;
  }
  esperaPantallas_ = new EsperaPantallas(
      // The frame goes out as the paint ends; the screens are built from the turn after,
      // behind what is already waiting then, one a turn.
      menu_,
      [this] {
        QMetaObject::invokeMethod(
            this, [this] { QTimer::singleShot(0, this, &FormVT::ConstruyeSiguiente); }, Qt::QueuedConnection);
      },
      [this] { ConstruyePantallas(); }, this);
  qApp->installEventFilter(esperaPantallas_);
}

void FormVT::ConstruyeSiguiente() {
  if (!esperaPantallas_) return;
  // The boxes first: patient management is wired to the new-patient box.
  if (!nuevo_)
    Nuevo();
  else if (!clave_)
    Clave();
  else if (!gestion_)
    Gestion();
  else {
    ConstruyePantallas();
    return;
  }
  QTimer::singleShot(0, this, &FormVT::ConstruyeSiguiente);
}

void FormVT::ConstruyePantallas() {
  const bool esperando = esperaPantallas_ != nullptr;
  if (esperando) {
    qApp->removeEventFilter(esperaPantallas_);
    // It may be inside its own event filter now.
    esperaPantallas_->deleteLater();
    esperaPantallas_ = nullptr;
  }
  Nuevo();
  Clave();
  Gestion();
  Preferencias();
  if (esperando) emit inicioTerminado();
}

CajaNuevoPaciente* FormVT::Nuevo() {
  if (nuevo_) return nuevo_;
  QWidget* foco = focusWidget();
  nuevo_ = new CajaNuevoPaciente(s_.Suite, s_.Registro, s_.Actual, s_.Textos, s_.Mensajes, this);
  ConectaNuevo();
  PreparaPantalla(nuevo_, clave_ ? static_cast<QWidget*>(clave_) : mensaje_, foco);
  return nuevo_;
}

PanelClave* FormVT::Clave() {
  if (clave_) return clave_;
  QWidget* foco = focusWidget();
  clave_ = new PanelClave(s_.Suite, s_.Actual, s_.Preferencias, s_.Textos, s_.Mensajes, this);
  ConectaClave();
  PreparaPantalla(clave_, mensaje_, foco);
  return clave_;
}

PantallaGestion* FormVT::Gestion() {
  if (gestion_) return gestion_;
  QWidget* foco = focusWidget();
  gestion_ =
      new PantallaGestion(s_.Suite, s_.Registro, s_.Actual, s_.Preferencias, s_.Textos, s_.Mensajes, this);
  ConectaGestion();
  PreparaPantalla(gestion_, preferencias_ ? static_cast<QWidget*>(preferencias_) : agenda_, foco);
  // Its ID boxes show the current patient, as the start-up announced it to the others.
  const EstadoPaciente p = s_.Actual.Paciente();
  emit s_.Actual.pacienteCambiado(AvisoPaciente{p, p, OrigenCambio::Otro});
  return gestion_;
}

PantallaPreferencias* FormVT::Preferencias() {
  if (preferencias_) return preferencias_;
  QWidget* foco = focusWidget();
  preferencias_ =
      new PantallaPreferencias(s_.Suite, s_.Actual, s_.Preferencias, s_.Textos, s_.Mensajes, this);
  ConectaPreferencias();
  PreparaPantalla(preferencias_, agenda_, foco);
  return preferencias_;
}

void FormVT::PreparaPantalla(QWidget* pantalla, QWidget* debajoDe, QWidget* foco) {
  // Building it gave the focus to one of its hidden controls: the focus goes back where it
  // was (the menu's key catcher, at the start).
  if (foco && focusWidget() != foco) foco->setFocus();
  // In the place among the window's layers (and in the order of its controls) it would
  // have had if built with the others.
  pantalla->stackUnder(debajoDe);
  // A screen or box that closes for the menu does not pass its focus on to the menu's ID
  // box, whose lost focus would check the ID.
  pantalla->installEventFilter(this);
  if (disposicion_) {
    if (pantalla == gestion_) gestion_->Coloca(*disposicion_);
    if (pantalla == preferencias_) preferencias_->Coloca(*disposicion_);
    if (pantalla == nuevo_) nuevo_->Coloca(*disposicion_);
    if (pantalla == clave_) clave_->Coloca(*disposicion_);
  }
  if (!iniciado_) return;
  // What the start-up gave the screens built with the window.
  AplicaRotulos(pantalla);
  Pinta(Tema::AplicaColores(), pantalla);
  Pinta(Tema::ColoresListas(), pantalla);
}

void FormVT::MuestraPantalla(Pantalla p) {
  OcultaAyuda();
  menu_->setVisible(p == Pantalla::Menu);
  if (p != Pantalla::Gestion && gestion_) gestion_->hide();
  if (p != Pantalla::Preferencias && preferencias_) preferencias_->hide();
  // The calendar belongs to the menu: it does not stay open over another screen.
  if (p != Pantalla::Menu) agenda_->hide();
}

void FormVT::AplicaColores() { Pinta(Tema::AplicaColores()); }

void FormVT::Pinta(const QList<Tema::Pintura>& tabla, QWidget* raiz) {
  QWidget* arbol = raiz ? raiz : this;
  const IndiceControles indice(arbol);
  for (const Tema::Pintura& p : tabla) {
    const QString nombre = QString::fromLatin1(p.control);
    QList<QWidget*> controles = indice.conArreglo(nombre);
    // The index holds what lies below: the window, or the screen or box built late, is named
    // apart ("FormVT" is the window itself).
    if (arbol->objectName() == nombre) controles.prepend(arbol);
    for (QWidget* w : controles) {
      if (p.fondo >= 0) ponFondo(w, color(s_.Suite.ColoresTema[p.fondo]));
      if (p.texto >= 0) ponTexto(w, color(s_.Suite.ColoresTema[p.texto]));
      if (p.transparente) w->setAutoFillBackground(false);
      if (p.plano)
        if (auto* caja = qobject_cast<QLineEdit*>(w)) caja->setFrame(false);
    }
  }
}

void FormVT::AplicaRotulos(const QWidget* raiz) {
  const IndiceControles indice(raiz ? raiz : this);
  for (auto it = s_.Textos.Rotulos.cbegin(); it != s_.Textos.Rotulos.cend(); ++it) {
    const QString texto = u(it.value());
    for (QWidget* w : indice.exactos(QString::fromLatin1(it.key()))) {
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
  ayuda_->CargaDiapositivas(s_.Diapositivas.FicherosDiapositivas(s_.Textos.RutaAyuda));
}

void FormVT::MuestraMenu() {
  RelojInicio->stop();
  if (nuevo_) nuevo_->hide();
  ColocaMenu();
  MuestraPantalla(Pantalla::Menu);
  menu_->show();
  menu_->update();
  update();
  menu_->EnfocaEntra();
}

void FormVT::ColocaMenu() {
  DisenoMenu::Entrada en;
  en.AnchoForm = Twips::desdePixeles(width());
  en.AltoForm = Twips::desdePixeles(height());
  en.TamBoton = s_.Preferencias.TamBoton;
  en.ValorHSTexto = menu_->ValorTexto();
  const QSizeF rotulo =
      menu_->MideRotulo(DisenoMenu::TamanoLetra(en.TamBoton, en.ValorHSTexto), s_.Textos.Etiqueta.value(0));
  en.AnchoRotulo = rotulo.width();
  en.AltoRotulo = rotulo.height();
  en.AltoDoctor = menu_->AltoDoctor();
  if (const QSize modelo = ayuda_->TamanoModelo(); modelo.isValid()) {
    en.AnchoAyuda = Twips::desdePixeles(modelo.width());
    en.AltoAyuda = Twips::desdePixeles(modelo.height());
  }
  const DisenoMenu::Disposicion d = DisenoMenu::MuestraMenu(en);
  CFecha_ = d.CFecha;
  disposicion_ = d;

  if (gestion_) gestion_->Coloca(d);
  if (preferencias_) preferencias_->Coloca(d);
  menu_->Aplica(d, s_.Textos.Etiqueta, color(s_.Suite.ColoresTema[6]));
  if (clave_) clave_->Coloca(d);
  ponRect(mensaje_, d.Mensaje);
  if (nuevo_) nuevo_->Coloca(d);
  ayuda_->Coloca(d.AnchoForm, d.AltoForm);
}

void FormVT::OcultaAyuda() { ayuda_->OcultaTodas(); }

void FormVT::AplicaIdioma() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  s_.Diapositivas.UltDiapositiva = PaseDiapositivas::kDiapositivasPorDefecto;
  s_.Textos.CargaTextos(s_.Suite.Carpetas.DirPref, s_.Suite.Carpetas.RutaProgramas,
                        s_.Preferencias.Valores.NIdioma, s_.Preferencias.Valores.Pulgadas);
  AplicaRotulos();
  if (preferencias_) preferencias_->CambiaIdioma();
  agenda_->DibujaMes();
  s_.Diapositivas.DiapositivasCargadas = true;
  ayuda_->CargaDiapositivas(s_.Diapositivas.CargaDiapositivas(s_.Textos.RutaAyuda));
  QApplication::restoreOverrideCursor();
}

void FormVT::MuestraGestion() {
  Gestion();
  MuestraPantalla(Pantalla::Gestion);
  Nuevo()->PonColor(color(s_.Suite.ColoresTema[3]));
  gestion_->MuestraGestion(Twips::desdePixeles(width()), Twips::desdePixeles(height()));
}

void FormVT::MuestraPreferencias() {
  Preferencias();
  MuestraPantalla(Pantalla::Preferencias);
  preferencias_->MuestraPreferencias(Twips::desdePixeles(width()), Twips::desdePixeles(height()));
}

void FormVT::VuelveMenu() {
  OcultaAyuda();
  if (nuevo_) nuevo_->hide();
  MuestraMenu();
}

void FormVT::ArrancaVisor(int prueba) {
  if (Resultado r = MenuPrincipal::ArrancaVisor(s_.Suite, prueba); !r) AvisaFallo(r);
}

void FormVT::AvisaFallo(const Resultado& r) {
  // The language's own words first (the built-in texts have none for this message), then
  // the reason and what to do.
  QString texto = u(s_.Textos.Men[19]);
  if (texto.isEmpty())
    texto = Idioma::Elige("No se pudo arrancar el programa.", "The program could not be started.");
  if (!r.mensaje.isEmpty()) texto += QStringLiteral("\n\n") + r.mensaje;
  CuadroMensaje::muestra(this, texto, QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                         CuadroMensaje::Icono::Error);
  DevuelveFoco(nullptr);
}

void FormVT::EjecutaMenu(int entrada) {
  if (entrada == 9) {
    Termina();
    return;
  }
  if (nuevo_) nuevo_->hide();
  Gestion()->OcultaRotulos();
  Preferencias()->OcultaRotulos();
  menu_->PintaCaras(entrada);

  PacienteYDoctor& a = s_.Actual;
  const bool prueba = MenuPrincipal::FilaDeEntrada(entrada) >= 0;
  if (prueba) QApplication::setOverrideCursor(Qt::BusyCursor);
  EstadoPaciente p = a.Paciente();
  const QByteArray tecleado = p.IDActual;  // what the menu took from its ID box
  const MenuPrincipal::Decision d =
      MenuPrincipal::EjecutaMenu(s_.Suite, s_.Registro.Pacientes, p, entrada, tecleado);
  if (prueba) QApplication::restoreOverrideCursor();

  // The cleaned ID in both ID boxes; the lookup's count and flag with it.
  a.CambiaPaciente(p, OrigenCambio::Comprobacion);
  // The patient list shows that ID's patient, its name in the name box, before anything
  // opens over the menu.
  Gestion()->MuestraPacientes();
  if (!a.IDActual().isEmpty()) {
    Nuevo()->PonDNI2(a.IDActual());
    OcultaAyuda();
  }
  switch (d.accion) {
    case MenuPrincipal::Accion::NuevoPaciente:
      AbreNuevoPaciente();
      break;
    case MenuPrincipal::Accion::FaltaID:
      s_.Mensajes.MuestraMensaje(s_.Textos.Men[1], s_.Textos.Men[2]);
      break;
    case MenuPrincipal::Accion::AbreClave:
      Clave()->Abre(d.DestinoClave);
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
  if (Resultado r = MenuPrincipal::Termina(s_.Suite); !r)
    CuadroMensaje::muestra(this, r.mensaje, QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar,
                           CuadroMensaje::Icono::Error);
  menu_->hide();
  hide();
  emit programaTerminado(0);
}

void FormVT::ArrancaModulo(int fila) {
  // The module gets the ID as the ID box of patient management shows it.
  EstadoPaciente p = s_.Actual.Paciente();
  const Resultado r = MenuPrincipal::ArrancaModulo(s_.Suite, p, fila, Gestion()->TextoTDNI());
  s_.Actual.CambiaPaciente(p);
  if (!r) {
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
  if (nuevo_) nuevo_->hide();
  OcultaAyuda();
  PacienteYDoctor& a = s_.Actual;
  // The ID boxes hold the current ID, which the caller took from the menu's box.
  EstadoPaciente p = a.Paciente();
  if (!p.IDActual.isEmpty()) {
    const HalladosID h = ::CompruebaPaciente(s_.Registro.Pacientes, p.IDActual);
    p.NumHallados = h.NumHallados;
    p.PacienteExiste = h.PacienteExiste;
    // The editing buttons of patient management follow the lookup.
    a.CambiaPaciente(p, OrigenCambio::Comprobacion);
    if (!h.PacienteExiste) AbreNuevoPaciente();
  }
  update();
  comprobando_ = false;
}

void FormVT::AbreNuevoPaciente() {
  const bool antes = comprobando_;
  comprobando_ = true;
  Nuevo()->AbreNuevoPaciente();
  comprobando_ = antes;
}

void FormVT::AbreNuevoDesdeMenu() {
  const bool antes = comprobando_;
  comprobando_ = true;
  Nuevo()->AbreDesdeMenu();
  comprobando_ = antes;
}

// The menu's ID box, cleaned, made the current ID; false when it cleans to nothing, which
// leaves the current patient as it was.
bool FormVT::TomaTDNI2(const QByteArray& texto) {
  EstadoPaciente p = s_.Actual.Paciente();
  p.IDActual = texto;
  FiltraID(p, s_.Suite.Regla, s_.Registro.Pacientes);
  if (!p.IDValido) return false;
  s_.Actual.CambiaPaciente(p);
  return true;
}

void FormVT::TDNI2_Intro(const QByteArray& texto) {
  if (!TomaTDNI2(texto) || s_.Actual.PacienteExiste()) return;
  Nuevo()->MuestraConID();
}

void FormVT::TDNI2_PierdeFoco(const QByteArray& texto) {
  if (comprobando_ || !iniciado_) return;
  if (TomaTDNI2(texto)) CompruebaPaciente();
}

void FormVT::ClaveComprobada(const Resultado& grabacion) {
  if (!grabacion)
    CuadroMensaje::muestra(this, grabacion.mensaje, QStringLiteral("ZEL Test"),
                           CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Error);
}

void FormVT::CmdGrabaComandos_Click() {
  // The file lists every control of every screen.
  ConstruyePantallas();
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
  if (!ExportaComandos::GrabaComandos(s_.Textos.RutaAyuda, controles, s_.Textos)) return;
  Preferencias()->MarcaComandosGrabados();
}

void FormVT::resizeEvent(QResizeEvent* ev) {
  QWidget::resizeEvent(ev);
  // A window that gets its size after the start-up (a window manager's late maximise) lays
  // the menu out again, as long as nothing is open over it.
  if (iniciado_ && menu_->isVisible() && !abierta(clave_) && !abierta(nuevo_) && !mensaje_->isVisible() &&
      !s_.Diapositivas.AyudaVisible)
    MuestraMenu();
}

bool FormVT::eventFilter(QObject* objeto, QEvent* ev) {
  // Once painted, the frame goes out as this event ends.
  if (objeto == Portada && ev->type() == QEvent::Paint && esperaCubierta_) esperaCubierta_->quit();
  if (objeto == Portada && ev->type() == QEvent::MouseMove) menu_->OcultaNombresModulo();
  // Sent before Qt moves the focus out of the hidden box, to the next control in the chain
  // (the ID box): taken here, the focus goes to the key catcher instead.
  if (ev->type() == QEvent::Hide &&
      (objeto == clave_ || objeto == nuevo_ || objeto == gestion_ || objeto == preferencias_))
    DevuelveFoco(static_cast<QWidget*>(objeto));
  return QWidget::eventFilter(objeto, ev);
}

void FormVT::DevuelveFoco(const QWidget* cerrada) {
  if (!iniciado_ || !menu_->isVisible() || abierta(clave_) || abierta(nuevo_) ||
      QApplication::activeModalWidget())
    return;
  // Without a window manager nobody gives the window back its activation.
  if (!isActiveWindow()) activateWindow();
  const QWidget* f = focusWidget();
  if (!f || !f->isVisible() || (cerrada && cerrada->isAncestorOf(f))) menu_->EnfocaEntra();
}

void FormVT::terminaConError(const Resultado& r) {
  fatal_ = r;
  CuadroMensaje::muestra(
      this,
      r.mensaje + QStringLiteral("\n\n") + Idioma::Elige("ZEL Test se cerrará.", "ZEL Test will close."),
      QStringLiteral("ZEL Test"), CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Error);
  emit programaTerminado(1);
  emit inicioTerminado();
}
