#pragma once

#include <QByteArray>
#include <QString>

#include "AjustesInstalacion.h"
#include "CarpetasSuite.h"
#include "Comunes.h"
#include "Numeros.h"
#include "RegistroDoctores.h"
#include "RegistroPacientes.h"
#include "ReglaID.h"
#include "TablaPruebas.h"

// What ZEL_Test knows from its start to its end, apart from its controls: folders, date,
// shared settings, test table, registers and the current patient and doctor.
struct EstadoZEL {
  CarpetasSuite Carpetas;
  Numeros::Separadores Separadores;

  QByteArray AnioHoy, MesHoy, DiaHoy, Hoy;
  QString FicheroPacientes;
  QString FicheroCambios;

  Comunes Compartidos;
  AjustesInstalacion Instalacion;
  QByteArray ClaveFichero;

  TablaPruebas Pruebas;
  ReglaID Regla;
  RegistroPacientes Pacientes;
  RegistroDoctores Doctores;

  QByteArray IDActual;
  QByteArray CodigoDoctor;
  int DiapositivaActual = -1;
};
