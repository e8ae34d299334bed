#pragma once

#include <QFile>
#include <QProcess>
#include <QTest>

// A virtual X screen of its own for the end-to-end tests that drive the real programs with
// xdotool, with no window manager, as on a bare machine.
template <class F>
bool espera(F condicion, int ms) {
  for (int t = 0; t < ms; t += 50) {
    if (condicion()) return true;
    QTest::qWait(50);
  }
  return condicion();
}

class PantallaVirtual {
 public:
  PantallaVirtual(int ancho, int alto) : ancho_(ancho), alto_(alto) {}
  // A display number nobody uses, so that no other screen of the machine gets our input.
  bool arranca() {
    for (int n = 150; n < 200; ++n) {
      const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
      if (QFile::exists(socket) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
      display_ = QStringLiteral(":%1").arg(n);
      x_.start(QStringLiteral("Xvfb"),
               {display_, "-screen", "0", QStringLiteral("%1x%2x24").arg(ancho_).arg(alto_), "-dpi", "96",
                "-nolisten", "tcp"});
      if (x_.waitForStarted(3000) && espera([&] { return QFile::exists(socket); }, 5000)) return true;
      x_.kill();
      x_.waitForFinished();
    }
    return false;
  }
  ~PantallaVirtual() {
    x_.terminate();
    x_.waitForFinished(3000);
  }
  QProcessEnvironment entorno() const {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("DISPLAY", display_);
    e.insert("QT_QPA_PLATFORM", "xcb");
    e.remove("WAYLAND_DISPLAY");
    return e;
  }
  void ejecuta(const QString& programa, const QStringList& args) const {
    QProcess p;
    p.setProcessEnvironment(entorno());
    p.start(programa, args);
    p.waitForFinished(10000);
    QTest::qWait(150);
  }
  void xdotool(const QStringList& args) const { ejecuta(QStringLiteral("xdotool"), args); }
  void clic(QPoint p) const {
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
    xdotool({"click", "1"});
    QTest::qWait(200);
  }

 private:
  int ancho_, alto_;
  QProcess x_;
  QString display_;
};
