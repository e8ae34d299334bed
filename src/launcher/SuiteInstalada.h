#pragma once

#include <QByteArray>
#include <QString>

#include "launcher/TablaModulos.h"
#include "launcher/TablaPruebas.h"
#include "patients/RegistroDoctores.h"
#include "patients/ReglaID.h"
#include "platform/Numeros.h"
#include "suite/AjustesInstalacion.h"
#include "suite/CarpetasSuite.h"
#include "window/ColoresTema.h"

// What ZEL_Test finds of the installed suite at its start: folders, today's date, the
// installation settings, the test and module tables, the ID rule, the doctors and the
// theme. The start-up fills it; every screen then only reads it.
struct SuiteInstalada {
  CarpetasSuite Carpetas;
  Numeros::Separadores Separadores;

  // Today's date at the start: the journal's month and the date written into the files.
  QByteArray AnioHoy, MesHoy, DiaHoy, Hoy;

  AjustesInstalacion Instalacion;
  TablaPruebas Pruebas;
  TablaModulos Modulos;
  ReglaID Regla;
  RegistroDoctores Doctores;

  Tema::Tabla ColoresTema{};
  QString SonidoPlop;  // the wrong-PIN sound
};
