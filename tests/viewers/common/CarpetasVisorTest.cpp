/*
 * Tests CarpetasVisor. BuscaRaiz takes as suite root the text up to "/Prog" found near the end of
 * a program folder, case-sensitively. desdeCarpetaPrograma derives the results, programs,
 * preferences and Excel folders from that root. The last two tests use a temporary suite built
 * with SuiteTemporal.
 */
#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "viewers/common/CarpetasVisor.h"

TEST(CarpetasVisor, RaizDelanteDeProg) {
  const struct {
    QString carpeta, raiz;
  } casos[] = {
      {"C:/Suite/Programas/Exe", "C:/Suite/"},
      {"C:/Suite/Prog/Exe", "C:/Suite/"},
      {"/opt/zel/Programas/Exe", "/opt/zel/"},
      // Only the last 14 characters are searched: "/Prog" further left is not found.
      {"/a/Programas/Exe/otra/mas", ""},
      {"/Prog/Exe", "/"},  // short paths are searched from the start
      {"/Prog", "/"},
      {"C:/Suite/programas/Exe", ""},  // exact case
      {"C:/Suite/Exe", ""},
      {"", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CarpetasVisor::BuscaRaiz(c.carpeta), c.raiz) << c.carpeta.toStdString();
}

TEST(CarpetasVisor, CarpetasDeLaSuite) {
  SuiteTemporal s;
  s.creaCarpeta("Programas/Exe");
  s.creaCarpeta("Resultados");
  // The results folder gets the viewer name appended.
  CarpetasVisor c = CarpetasVisor::desdeCarpetaPrograma(s.ruta("Programas/Exe"), "Dispar");
  EXPECT_EQ(c.Raiz, s.raiz());
  EXPECT_EQ(c.DirResultados, s.ruta("Resultados/Dispar"));
  EXPECT_EQ(c.DirProgramas, s.ruta("Programas"));
  EXPECT_EQ(c.DirPref, s.ruta("Pref/"));
  EXPECT_EQ(c.DirExcel, s.ruta("ExcelFiles"));
}

TEST(CarpetasVisor, ResulYProgCuandoFaltanLasOtras) {
  SuiteTemporal s;
  // With only Prog present, results fall back to Resul and programs to Prog.
  s.creaCarpeta("Prog/Exe");
  const CarpetasVisor c = CarpetasVisor::desdeCarpetaPrograma(s.ruta("Prog/Exe"), "Dispar");
  EXPECT_EQ(c.DirResultados, s.ruta("Resul/Dispar"));
  EXPECT_EQ(c.DirProgramas, s.ruta("Prog"));
}

TEST(CarpetasVisor, SinRaizTodoEsRelativoALaCarpetaActual) {
  // This path has no "/Prog", so the root is empty and folders start with "./".
  const CarpetasVisor c = CarpetasVisor::desdeCarpetaPrograma("/usr/local/bin", "Dispar");
  EXPECT_TRUE(c.Raiz.isEmpty());
  EXPECT_TRUE(c.DirPref.startsWith("./")) << c.DirPref.toStdString();
  EXPECT_TRUE(c.DirResultados.startsWith("./")) << c.DirResultados.toStdString();
}
