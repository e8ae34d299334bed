#include <gtest/gtest.h>

#ifdef ZEL_PRUEBAS_GUI
#include <QApplication>
using Aplicacion = QApplication;
#else
#include <QCoreApplication>
using Aplicacion = QCoreApplication;
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Aplicacion app(argc, argv);
  return RUN_ALL_TESTS();
}
