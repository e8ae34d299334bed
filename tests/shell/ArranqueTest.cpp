#include <gtest/gtest.h>

#include <QFileInfo>

#include "PruebaFechaFija.h"
#include "SuiteTemporal.h"
#include "platform/Numeros.h"
#include "platform/Reloj.h"
#include "shell/Arranque.h"
#include "shell/FicherosClave.h"
#include "suite/Cifrado.h"

namespace {

AjustesInstalacion ajustes() {
  AjustesInstalacion a;
  a.ClaveInicial = "4821";
  a.ClaveAdmin = "1234";
  a.CodigoDoctor = "D1";
  a.ClaveDoctor = "5678";
  a.NombreDoctor = "Ruiz";
  a.NombrePaciente = "Paciente \xD1";
  return a;
}

// A suite as it is installed: the programs folder, the preferences folder with its installed
// files, the installation settings, and no results folder yet.
void instala(const SuiteTemporal& s) {
  s.creaCarpeta("Programas/Exe");
  s.escribe("Programas/Exe/Quintar", "");
  s.escribe("Programas/Exe/Ruvalo.EXE", "");
  s.escribe("Pref/Comunes", "\"102\",\"57\",#FALSE#,1,\"D9\"\r\n\"1\",60,1,50,900,500\r\n");
  s.escribe("Pref/Color0", "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
  s.creaCarpeta("Binaural");
  ASSERT_TRUE(ajustes().graba(s.raiz()));
}

Arranque::Inicio arranca(ServiciosZEL& e, const SuiteTemporal& s) {
  EXPECT_TRUE(Arranque::CargaInicial(e, s.raiz()));
  return Arranque::IniciaPrograma(e);
}

}  // namespace

class ArranqueTest : public PruebaFechaFija {};

TEST_F(ArranqueTest, PrimeraVezCreaResultadosYFicheros) {
  SuiteTemporal s;
  instala(s);
  ServiciosZEL e;
  const Arranque::Inicio i = arranca(e, s);
  ASSERT_TRUE(i.fatal) << i.fatal.mensaje.toStdString();
  EXPECT_TRUE(i.aviso.isEmpty());
  ASSERT_TRUE(Arranque::CargaFinal(e));

  EXPECT_EQ(e.Suite.Carpetas.RutaResultados, s.ruta("Resul/"));
  for (const char* c : {"AV", "Estereo", "CSF", "Dispar", "Vergencias", "Hess", "Worth"})
    EXPECT_TRUE(QFileInfo(s.ruta("Resul/") + c).isDir()) << c;

  EXPECT_EQ(e.Registro.Pacientes.NumPacientes, 1);
  EXPECT_EQ(e.Registro.Pacientes.IDs[1], "0");
  EXPECT_EQ(e.Registro.Pacientes.Nombres[1], "Paciente \xD1");
  EXPECT_TRUE(s.lee("Resul/Pacientes").startsWith("-1\r\n\"0\",\""));
  EXPECT_EQ(e.Suite.Doctores.NumDoctores, 1);
  EXPECT_EQ(e.Suite.Doctores.ClaveAdmin, "1234");
  EXPECT_EQ(e.Suite.Doctores.ClavesDoctor[1], "5678");
  EXPECT_EQ(e.Suite.Doctores.NombresDoctor[1], "Ruiz");

  // The first-run block: the doctor code read from Comunes is cleared and the preference
  // defaults (language 0) are set before it is written.
  EXPECT_EQ(s.lee("Pref/Clave"), "\"4821\"\r\n");
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  EXPECT_EQ(s.lee("Pref/Programa"), "\"\",\"\",\"#FALSE#\"\r\n");
  EXPECT_EQ(s.lee("Pref/CUE"), "0,0\r\n");
  EXPECT_EQ(s.lee("Pref/Enlace"), "\"0\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\"\r\n");
  EXPECT_EQ(e.Preferencias.ClaveFichero, "4821");

  EXPECT_EQ(e.Suite.Hoy, "2024-03-05");
  EXPECT_EQ(e.Registro.FicheroCambios, s.ruta("Resul/Cam-2024-03"));
  EXPECT_EQ(e.Actual.CodigoDoctor, "");
}

TEST_F(ArranqueTest, CarpetasPreferidasYNadaEscritoSiResultadosExiste) {
  SuiteTemporal s;
  instala(s);
  s.creaCarpeta("Prog/Exe");
  s.creaCarpeta("Resul");
  s.creaCarpeta("Resultados");
  RegistroPacientes p;
  p.AnadePaciente("B1", "x");
  ASSERT_TRUE(p.GrabaPacientes(s.ruta("Resultados/Pacientes")));
  s.escribe("Resultados/Doctores", "0,\"" + Cifrado::EscondeClave("1234") + "\"\r\n");
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_EQ(e.Suite.Carpetas.RutaProgramas, s.ruta("Programas/"));
  EXPECT_EQ(e.Suite.Carpetas.RutaResultados, s.ruta("Resultados/"));
  EXPECT_FALSE(s.existe("Resul/Pacientes"));
  EXPECT_EQ(e.Registro.Pacientes.IDs[1], "B1");
}

TEST_F(ArranqueTest, SoloProgEsLaCarpetaDeProgramas) {
  SuiteTemporal s;
  s.creaCarpeta("Prog/Exe");
  const CarpetasSuite c = CarpetasSuite::desdeRaiz(s.raiz());
  EXPECT_EQ(c.RutaProgramas, s.ruta("Prog/"));
  EXPECT_FALSE(s.existe("Programas"));
}

TEST_F(ArranqueTest, VisoresInstaladosPorNombreExacto) {
  SuiteTemporal s;
  instala(s);
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_EQ(e.Suite.Pruebas.Visores[3], "Quintar");
  EXPECT_EQ(e.Suite.Pruebas.Visores[0], "") << "Ruvalo.EXE does not count";
  EXPECT_EQ(e.Suite.Pruebas.Visores[4], "");
  EXPECT_EQ(e.Suite.Pruebas.ProgramasPrueba[3], "Exe/ZEL_Dispar");
  EXPECT_EQ(e.Suite.Pruebas.CarpetasPrueba[6], "Worth");
  EXPECT_EQ(e.Suite.Pruebas.Visores[7], "");
}

TEST_F(ArranqueTest, SegundoArranqueRecreaSubcarpetaYNoReescribeRegistroLimpio) {
  SuiteTemporal s;
  instala(s);
  {
    ServiciosZEL e;
    ASSERT_TRUE(arranca(e, s).fatal);
  }
  QDir(s.ruta("Resul/Hess")).removeRecursively();
  const QDateTime antes = QFileInfo(s.ruta("Resul/Pacientes")).lastModified();
  const QByteArray registro = s.lee("Resul/Pacientes");
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_TRUE(QFileInfo(s.ruta("Resul/Hess")).isDir());
  EXPECT_EQ(s.lee("Resul/Pacientes"), registro);
  EXPECT_EQ(QFileInfo(s.ruta("Resul/Pacientes")).lastModified(), antes);
}

TEST_F(ArranqueTest, RegistroConCaracteresProhibidosSeReescribe) {
  SuiteTemporal s;
  instala(s);
  s.creaCarpeta("Resultados");
  s.escribe("Resultados/Doctores", "0,\"" + Cifrado::EscondeClave("1234") + "\"\r\n");
  RegistroPacientes p;
  p.AnadePaciente("z9", "uno");
  p.AnadePaciente("1.2.3", "dos");
  p.AnadePaciente("%%", "tres");
  ASSERT_TRUE(p.GrabaPacientes(s.ruta("Resultados/Pacientes")));
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  RegistroPacientes l;
  ASSERT_TRUE(l.CargaPacientes(s.ruta("Resultados/Pacientes")));
  ASSERT_EQ(l.NumPacientes, 2);
  EXPECT_EQ(l.IDs[1], "123");
  EXPECT_EQ(l.Nombres[1], "dos");
  EXPECT_EQ(l.IDs[2], "z9");
}

TEST_F(ArranqueTest, RegistroQueFaltaOMalformadoTerminaConMensaje) {
  SuiteTemporal s;
  instala(s);
  s.creaCarpeta("Resultados");
  ServiciosZEL e;
  Arranque::Inicio i = arranca(e, s);
  EXPECT_FALSE(i.fatal);
  EXPECT_TRUE(i.fatal.mensaje.contains("Pacientes"));

  s.escribe("Resultados/Pacientes", "-2\r\n\"A\",\"x\"\r\n");
  ServiciosZEL e2;
  i = arranca(e2, s);
  EXPECT_FALSE(i.fatal);
  EXPECT_TRUE(i.fatal.mensaje.contains("Pacientes"));
  EXPECT_EQ(s.lee("Resultados/Pacientes"), "-2\r\n\"A\",\"x\"\r\n");

  s.escribe("Resultados/Pacientes", "0\r\n");
  ServiciosZEL e3;
  ASSERT_TRUE(arranca(e3, s).fatal);
  const Resultado r = Arranque::CargaFinal(e3);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.mensaje.contains("Doctores"));
}

TEST_F(ArranqueTest, SinAjustesDeInstalacionNoHayPrimeraVez) {
  SuiteTemporal s;
  s.creaCarpeta("Programas/Exe");
  ServiciosZEL e;
  const Resultado r = Arranque::CargaInicial(e, s.raiz());
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.mensaje.contains("Instalacion"));
  EXPECT_FALSE(s.existe("Resul"));
}

TEST_F(ArranqueTest, SinCarpetaPrefSeCreaYSinClaveHayAviso) {
  SuiteTemporal s;
  s.creaCarpeta("Programas/Exe");
  s.creaCarpeta("Binaural");
  ASSERT_TRUE(ajustes().graba(s.raiz()));
  ServiciosZEL e;
  Arranque::Inicio i = arranca(e, s);
  ASSERT_TRUE(i.fatal);
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");

  // Clave lost: the settings reading reports step 2 and the start-up goes on.
  QFile::remove(s.ruta("Pref/Clave"));
  ServiciosZEL e2;
  i = arranca(e2, s);
  ASSERT_TRUE(i.fatal);
  EXPECT_TRUE(i.aviso.startsWith("Error: 2\r")) << i.aviso.toStdString();
}

TEST_F(ArranqueTest, DiarioConElMesDelArranque) {
  Reloj::fija(QDateTime(QDate(2024, 1, 31), QTime(23, 59)));
  SuiteTemporal s;
  instala(s);
  ServiciosZEL e;
  ASSERT_TRUE(arranca(e, s).fatal);
  EXPECT_EQ(e.Registro.FicheroCambios, s.ruta("Resul/Cam-2024-01"));
  EXPECT_EQ(e.Suite.Hoy, "2024-01-31");
}
