#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "Espera.h"

// A virtual X screen of its own for the end-to-end tests that drive the real programs with
// xdotool, with no window manager, as on a bare machine.

class PantallaVirtual {
 public:
  // Whether the screen and the tools that drive it can run here: Xvfb, xdotool and any others
  // a test names.
  static bool faltanHerramientas(const QStringList& otras = {}) {
    for (const QString& h : QStringList{"Xvfb", "xdotool"} + otras)
      if (QStandardPaths::findExecutable(h).isEmpty()) return true;
    return false;
  }

  PantallaVirtual(int ancho, int alto, int dpi = 96) : ancho_(ancho), alto_(alto), dpi_(dpi) {}
  // Xvfb takes a display number nobody uses and says which, so that no other screen of the
  // machine gets our input, not even one started at the same moment by another test.
  bool arranca() {
    x_.start(QStringLiteral("Xvfb"),
             {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(ancho_).arg(alto_), "-dpi",
              QString::number(dpi_), "-nolisten", "tcp"});
    QByteArray numero;
    const bool dicho = x_.waitForStarted(3000) && espera(
                                                      [&] {
                                                        numero += x_.readAllStandardOutput();
                                                        return numero.contains('\n');
                                                      },
                                                      10000);
    if (!dicho) {
      x_.kill();
      x_.waitForFinished();
      return false;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());
    return true;
  }
  ~PantallaVirtual() {
    x_.terminate();
    x_.waitForFinished(3000);
  }
  // A setting the programs started on this screen also get.
  void ponEntorno(const QString& nombre, const QString& valor) { extra_.insert(nombre, valor); }
  QProcessEnvironment entorno() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("DISPLAY", display_);
    e.insert("QT_QPA_PLATFORM", "xcb");
    e.remove("WAYLAND_DISPLAY");
    e.insert(extra_);
    return e;
  }
  // Runs a tool on this screen and returns what it printed.
  QByteArray ejecuta(const QString& programa, const QStringList& args) const {
    QProcess p;
    p.setProcessEnvironment(entorno());
    p.start(programa, args);
    p.waitForFinished(10000);
    QTest::qWait(150);
    return p.readAllStandardOutput();
  }
  void xdotool(const QStringList& args) const { ejecuta(QStringLiteral("xdotool"), args); }
  void clic(QPoint p) const {
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
    xdotool({"click", "1"});
    QTest::qWait(300);
  }
  // A box's text replaced by typing, then Enter.
  void escribe(QPoint caja, const QString& texto) const {
    clic(caja);
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "--delay", "60", texto});
    xdotool({"key", "Return"});
    QTest::qWait(500);
  }
  QImage captura(const QString& ruta) const {
    ejecuta(QStringLiteral("import"), {"-window", "root", ruta});
    return QImage(ruta);
  }

 private:
  int ancho_, alto_, dpi_;
  QProcessEnvironment extra_;
  QProcess x_;
  QString display_;
};
