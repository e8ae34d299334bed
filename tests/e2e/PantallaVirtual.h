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
  // Xvfb takes a display number nobody uses and says which, so that no other screen of the
  // machine gets our input, not even one started at the same moment by another test.
  bool arranca() {
    x_.start(QStringLiteral("Xvfb"),
             {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(ancho_).arg(alto_), "-dpi",
              "96", "-nolisten", "tcp"});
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
