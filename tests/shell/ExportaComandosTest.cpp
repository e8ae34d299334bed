/*
 * Checks the commands export: Datos writes one quoted line per control, numbered within each run
 * of consecutive equal names, then every entry of the Men, Etiqueta, Cabe, LbM and Meses tables by
 * index, each line ending in carriage return and line feed; Ruta and GrabaComandos place that text
 * beside the help folder.
 */
#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "shell/ExportaComandos.h"

TEST(ExportaComandos, ControlesYTablas) {
  TextosZEL t;
  t.Men[1] = "Debe";
  t.Etiqueta[0] = "0. Uno";
  t.Cabe[26] = "ult";
  t.Meses[12] = "Dic";
  t.Rotulos["LbM(0)"] = " Busca ID ";
  t.Rotulos["LbM(10)"] = " Metro ";
  const QByteArray d = ExportaComandos::Datos({{"CmdMesMas", ">"},
                                               {"Lineas", "a"},
                                               {"Lineas", "b"},
                                               {"Lineas", ""},
                                               {"Label8", "x"},
                                               {"TFecha", "2024"},
                                               {"Label8", "y"}},
                                              t);
  const QList<QByteArray> l = d.split('\n');
  EXPECT_EQ(l[0], "\"CmdMesMas\",0,\">\"\r");
  EXPECT_EQ(l[1], "\"Lineas\",0,\"a\"\r");
  EXPECT_EQ(l[2], "\"Lineas\",1,\"b\"\r");
  EXPECT_EQ(l[3], "\"Lineas\",2,\"\"\r");
  EXPECT_EQ(l[4], "\"Label8\",0,\"x\"\r");
  // TFecha sits between the two Label8 entries, so the second one restarts at 0.
  EXPECT_EQ(l[6], "\"Label8\",0,\"y\"\r") << "a run broken by another control starts again";
  EXPECT_EQ(l[7], "\"Men(1)\",\"Debe\"\r");
  EXPECT_EQ(l[9], "\"Men(3)\",\"\"\r");
  EXPECT_EQ(l[10], "\"Etiqueta(0)\",\"0. Uno\"\r");
  EXPECT_EQ(l[10 + 38], "\"Cabe(0)\",\"\"\r");
  EXPECT_EQ(l[10 + 38 + 26], "\"Cabe(26)\",\"ult\"\r");
  EXPECT_EQ(l[10 + 38 + 27], "\"LbM(0)\",\" Busca ID \"\r");
  // LbM(10) is set above yet is not exported.
  EXPECT_EQ(l[10 + 38 + 27 + 10], "\"Meses(0)\",\"\"\r") << "the hints stop at LbM(9)";
  EXPECT_EQ(l[10 + 38 + 27 + 10 + 12], "\"Meses(12)\",\"Dic\"\r");
  // 7 controls, Men(1) to Men(3), 38 Etiqueta, 27 Cabe, 10 LbM and 13 Meses make 98 lines; the
  // final line feed leaves one empty piece after the split.
  EXPECT_EQ(l.size(), 7 + 3 + 38 + 27 + 10 + 13 + 1);
}

TEST(ExportaComandos, FicheroJuntoALaCarpetaDeDiapositivas) {
  SuiteTemporal s;
  s.creaCarpeta("Programas/Ayuda/ZelVTest4");
  const QString ayuda = s.ruta("Programas/Ayuda/ZelVTest4");
  EXPECT_EQ(ExportaComandos::Ruta(ayuda), s.ruta("Programas/Ayuda/ZelVTest4Comandos"));
  ASSERT_TRUE(ExportaComandos::GrabaComandos(ayuda, {{"Label10", "Nuevo"}}, TextosZEL()));
  EXPECT_TRUE(s.lee("Programas/Ayuda/ZelVTest4Comandos").startsWith("\"Label10\",0,\"Nuevo\"\r\n"));
  EXPECT_FALSE(ExportaComandos::GrabaComandos(s.ruta("Programas/Help/ZelVTest4"), {}, TextosZEL()).ok())
      << "a missing help folder";
}
