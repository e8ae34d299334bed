#include <gtest/gtest.h>

#include "platform/Idioma.h"
#include "platform/TextosFallo.h"

#ifdef ZEL_PRUEBAS_GUI
#include <QApplication>
using Aplicacion = QApplication;
#else
#include <QCoreApplication>
using Aplicacion = QCoreApplication;
#endif

namespace {

// Every test begins as a program does, before it knows its language: Spanish, with the
// built-in texts.
struct IdiomaInicial : ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Idioma::Fija(0);
    TextosFallo::PonFijos();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The tests' environment, set here so that it holds however the program is started
  // (ctest also runs it to list the tests): the offscreen platform, a fixed locale, and
  // the folder of the shared test data.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "C.UTF-8");
  if (qEnvironmentVariableIsEmpty("ZEL_FIXTURES")) qputenv("ZEL_FIXTURES", ZEL_FIXTURES_DEFECTO);
  Aplicacion app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new IdiomaInicial);
  return RUN_ALL_TESTS();
}
