// Preloaded into a program under measure: when the widget named in ZEL_SONDA_OBJETO has
// been painted for the first time and the frame has gone out, it writes one line
// "SONDA <resident KiB>" to the descriptor in ZEL_SONDA_FD and ends the process at once.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace {

long residenteKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& linea : f.readAll().split('\n'))
    if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

class Sonda : public QObject {
 public:
  Sonda(QString objeto, int fd) : objeto_(std::move(objeto)), fd_(fd) {}

  bool eventFilter(QObject* o, QEvent* ev) override {
    if (!hecho_ && ev->type() == QEvent::Paint && o->isWidgetType() && o->objectName() == objeto_) {
      hecho_ = true;
      // After the paint the backing store is flushed; the next turn of the loop sees it done,
      // and a posted call comes in it ahead of the timers the program may start on this paint.
      QMetaObject::invokeMethod(
          qApp,
          [this] {
            const QByteArray linea = "SONDA " + QByteArray::number(residenteKiB()) + "\n";
            if (write(fd_, linea.constData(), static_cast<size_t>(linea.size())) < 0) _exit(3);
            _exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QString objeto_;
  int fd_;
  bool hecho_ = false;
};

void instalaSonda() {
  const QString objeto = qEnvironmentVariable("ZEL_SONDA_OBJETO");
  bool ok = false;
  const int fd = qEnvironmentVariableIntValue("ZEL_SONDA_FD", &ok);
  if (objeto.isEmpty() || !ok) return;
  qApp->installEventFilter(new Sonda(objeto, fd));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(instalaSonda)
