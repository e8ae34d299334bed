#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>

#include "window/DisenoMenu.h"

// The month calendar below the date box: the date rules and the places and colours of the
// month grid, in twips and 0x00BBGGRR colours; the widget only copies them.
//
// Years are 16-bit. The rules are Gregorian and are computed with floored division, so they
// give a sound weekday and Good Friday for every 16-bit year (a proleptic calendar, year 0
// being 1 BC). The month buttons stop at January 1583 (the first whole year of the
// Gregorian reform, the first Easter kept by its rules) and at December 9999 (the last year
// the date box's four digits hold), so the calendar never shows a month before the reform
// and the year never overflows.
namespace Calendario {

inline constexpr std::uint32_t kNegro = 0;
inline constexpr std::uint32_t kBlanco = 16777215;
inline constexpr std::uint32_t kRojo = 255;
inline constexpr std::uint32_t kAzul = 16711680;
inline constexpr std::uint32_t kAmarillo = 65535;

inline constexpr int kPrimerAnio = 1583;
inline constexpr int kUltimoAnio = 9999;

// 0 = Sunday to 6 = Saturday.
int CalculaDiaSemana(std::int16_t anio, std::int16_t mes, std::int16_t dia);

// The month and day of Good Friday of the year.
void CalculaViernesSanto(std::int16_t anio, std::int16_t& mes, std::int16_t& dia);

int DiasDelMes(int anio, int mes);

// A month button: one month forward (paso 1) or back (paso -1). At the ends of the range
// the month stays where it is.
void PasaMes(std::int16_t& anio, std::int16_t& mes, int paso);

struct Dia {
  bool Visible = false;
  double Left = 0, Top = 0;
  std::uint32_t Texto = kNegro;
  std::uint32_t Fondo = kBlanco;
};

struct Mes {
  bool SemanaDomingo = false;
  int Filas = 0;
  double AltoMesP = 0;
  std::array<Dia, 31> Dias{};  // Dias[d - 1] is day d
};

struct Hoy {
  int Anio = 0, Mes = 0, Dia = 0;
};

// DibujaMes for the shown month and year, today's date and the language number.
Mes DibujaMes(std::int16_t anioAgenda, std::int16_t mesAgenda, const Hoy& hoy, int NIdioma);

// LblMes: the month's name, a space and the year; an empty name for a month outside 1 to
// 12 (the calendar before its first opening).
QByteArray TextoMes(const QList<QByteArray>& Meses, int mes, int anio);

// LblHora: "09h05m".
QByteArray TextoHora(int hora, int minuto);

// Agenda centred under the date box, its top 1.2 heights of the box below the box's top.
DisenoMenu::Rect ColocaAgenda(const DisenoMenu::Rect& CFecha);

inline constexpr DisenoMenu::Rect kAgenda{0, 0, 4335, 4575};

}  // namespace Calendario
