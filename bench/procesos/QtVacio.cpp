// An empty Qt Core program: what any of the suite's processes costs before its own work.
#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return 0;
}
