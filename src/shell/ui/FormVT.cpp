#include "FormVT.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "Arranque.h"
#include "CuadroMensaje.h"
#include "Texto1252.h"

FormVT::FormVT(const QString& raiz, QWidget* padre) : QWidget(padre) {
  setObjectName("FormVT");
  setWindowTitle(QStringLiteral("ZEL Test"));

  FrmMenu = new QWidget(this);
  FrmMenu->setObjectName("FrmMenu");
  FrmMenu->hide();
  TFecha = new QLabel(FrmMenu);
  TFecha->setObjectName("TFecha");

  Portada = new QWidget(this);
  Portada->setObjectName("Portada");
  Portada->setAutoFillBackground(true);

  RelojInicio = new QTimer(this);
  RelojInicio->setObjectName("RelojInicio");
  RelojInicio->setInterval(20);
  connect(RelojInicio, &QTimer::timeout, this, &FormVT::RelojInicio_Timer);

  Form_Load(raiz);
}

void FormVT::Form_Load(const QString& raiz) {
  // The cover takes the size of the screen, not of the window.
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  Portada->setGeometry(QRect(QPoint(0, 0), pantalla ? pantalla->size() : QSize(1280, 720)));
  Portada->show();

  if (Resultado r = Arranque::CargaInicial(e_, raiz); !r) {
    terminaConError(r);
    return;
  }
  TFecha->setText(Texto1252::aUnicode(e_.Hoy));
  RelojInicio->start();
}

void FormVT::RelojInicio_Timer() {
  RelojInicio->stop();
  QPalette p = Portada->palette();
  p.setColor(QPalette::Window, QColor(7, 25, 45));
  Portada->setPalette(p);

  const Arranque::Inicio inicio = Arranque::IniciaPrograma(e_);
  if (!inicio.fatal) {
    terminaConError(inicio.fatal);
    return;
  }
  if (!inicio.aviso.isEmpty()) CuadroMensaje::muestra(this, inicio.aviso);

  FrmMenu->setGeometry(rect());
  FrmMenu->show();
  Portada->hide();

  if (Resultado r = Arranque::CargaFinal(e_); !r) {
    terminaConError(r);
    return;
  }
  iniciado_ = true;
  emit inicioTerminado();
}

void FormVT::terminaConError(const Resultado& r) {
  fatal_ = r;
  CuadroMensaje::muestra(this, r.mensaje + QStringLiteral("\n\nZEL Test se cerrará."), QStringLiteral("ZEL Test"),
                         CuadroMensaje::Botones::Aceptar, CuadroMensaje::Icono::Error);
  // Queued, so that it also ends a program whose event loop has not started yet.
  QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  emit inicioTerminado();
}
