#pragma once

#include <QByteArray>
#include <QString>

#include "patients/RegistroDoctores.h"
#include "patients/RegistroPacientes.h"
#include "patients/ReglaID.h"
#include "platform/Numeros.h"
#include "preferences/Preferencias.h"
#include "shell/ColoresTema.h"
#include "shell/PaseDiapositivas.h"
#include "shell/TablaModulos.h"
#include "shell/TablaPruebas.h"
#include "shell/TextosZEL.h"
#include "suite/AjustesInstalacion.h"
#include "suite/CarpetasSuite.h"
#include "suite/Comunes.h"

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
