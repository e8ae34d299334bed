/*
 * Runs the drawing-ahead helper offscreen five times and requires every run to finish within a
 * minute and exit normally with code 0.
 */
#include <gtest/gtest.h>

#include <QProcess>

TEST(ImagenSvgTest, ProgramaQueAcabaConUnDibujoEnCursoTerminaBien) {
  for (int i = 0; i < 5; ++i) {
    QProcess p;
    p.start(QStringLiteral(ZEL_DIBUJO_ADELANTADO),
            {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(p.waitForFinished(60000)) << "the program did not end, run " << i;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "run " << i;
    EXPECT_EQ(p.exitCode(), 0) << "run " << i << ": " << p.readAllStandardError().toStdString();
  }
}
