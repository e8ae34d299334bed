#pragma once

#include <QByteArray>
#include <QString>

#include "AjustesInstalacion.h"
#include "CarpetasSuite.h"
#include "ColoresTema.h"
#include "Comunes.h"
#include "Numeros.h"
#include "PaseDiapositivas.h"
#include "Preferencias.h"
#include "RegistroDoctores.h"
#include "RegistroPacientes.h"
#include "ReglaID.h"
#include "TablaModulos.h"
#include "TablaPruebas.h"
#include "TextosZEL.h"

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
  TablaModulos Modulos;
  ReglaID Regla;
  RegistroPacientes Pacientes;
  RegistroDoctores Doctores;

  // The current patient, shared by the menu and patient management.
  QByteArray IDActual;
  QByteArray NombreActual;
  bool IDValido = false;
  bool PacienteExiste = false;
  int NumHallados = 0;

  // The login: the last right PIN's doctor ("" for the administrator) and its caption.
  QByteArray CodigoDoctor;
  QByteArray RotuloDoctor;
  bool ClaveCorrecta = false;

  TextosZEL Textos;
  PaseDiapositivas Diapositivas;
  Tema::Tabla ColoresTema{};
  QString SonidoPlop;
  // Screen size, sounds, colours and their tables. Screen size, units, language and the
  // sound values are also in Compartidos; the start-up keeps both the same.
  ::Preferencias Preferencias;

  // The BAzul picture that sizes the menu buttons: 0 until the screen scale is computed.
  int TamBoton = 0;
  bool PorSesiones = false;
  bool PrimeraGestion = true;
};
