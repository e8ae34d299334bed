/*
 * Holds the calendar's date rules and lays out the month grid that the widget copies.
 * CalculaDiaSemana and CalculaViernesSanto use floored division so that negative intermediate
 * values still give the right result. DibujaMes calls both rules and DiasDelMes to place each day
 * in a seven-column grid. It colours the week's rest-day column red, marks today blue on yellow,
 * and paints Good Friday, 1 January and 25 December red. PasaMes moves the shown month but keeps
 * it inside kPrimerAnio to kUltimoAnio.
 */
#include "shell/Calendario.h"

namespace Calendario {

namespace {

// Floored division and its non-negative remainder: the rules truncate, which is the same
// for the non-negative values of real years and keeps the result sound below year 1.
constexpr int DivSuelo(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
// The result takes the sign of b: DivSuelo(-1, 7) is -1, so ModSuelo(-1, 7) is -1 - 7 * -1 = 6,
// where -1 % 7 would give -1.
constexpr int ModSuelo(int a, int b) { return a - b * DivSuelo(a, b); }

bool Bisiesto(int anio) {
  return ModSuelo(anio, 4) == 0 && (ModSuelo(anio, 100) != 0 || ModSuelo(anio, 400) == 0);
}

}  // namespace

// January and February count as months 11 and 12 of the year before, so the leap day falls at the
// end of the shifted year; a is 1 for those two months and 0 for the others. Example, 1 January
// 2000: a = 1, y = 1999, m = 11, and 1 + 1999 + 499 - 19 + 4 + 28 = 2512, which mod 7 is 6, a
// Saturday.
int CalculaDiaSemana(std::int16_t anio, std::int16_t mes, std::int16_t dia) {
  const int a = DivSuelo(14 - mes, 12);
  const int y = anio - a;
  const int m = mes + 12 * a - 2;
  return ModSuelo(dia + y + DivSuelo(y, 4) - DivSuelo(y, 100) + DivSuelo(y, 400) + DivSuelo(31 * m, 12), 7);
}

// Easter Sunday falls on month n / 31, day n % 31 + 1; taking two days off gives Good Friday.
// Example, 2000: g = 5, c = 20, h = 29, L = 3, mm = 0, n = 146, so month 4 and day 22 - 1 = 21
// April.
void CalculaViernesSanto(std::int16_t anio, std::int16_t& mes, std::int16_t& dia) {
  const int g = ModSuelo(anio, 19);
  const int c = DivSuelo(anio, 100);
  const int yy = ModSuelo(anio, 100);
  const int d = DivSuelo(c, 4);
  const int e = ModSuelo(c, 4);
  const int f = DivSuelo(c + 8, 25);
  const int h0 = DivSuelo(c - f + 1, 3);
  const int h = ModSuelo(19 * g + c - d - h0 + 15, 30);
  const int i = DivSuelo(yy, 4);
  const int k = ModSuelo(yy, 4);
  const int L = ModSuelo(32 + 2 * e + 2 * i - h - k, 7);
  const int mm = DivSuelo(g + 11 * h + 22 * L, 451);
  const int n = h + L - 7 * mm + 114;
  mes = static_cast<std::int16_t>(n / 31);
  dia = static_cast<std::int16_t>(n % 31 - 1);
  // An Easter on 1 or 2 April puts Good Friday in March: n % 31 = 0 gives day -1 + 31 = 30 March.
  if (n % 31 < 2) {
    mes = 3;
    dia = static_cast<std::int16_t>(dia + 31);
  }
}

// The default covers the 31-day months and also any month number outside 1 to 12.
int DiasDelMes(int anio, int mes) {
  switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return Bisiesto(anio) ? 29 : 28;
    default:
      return 31;
  }
}

// Only one step of wrap is handled: a month past 12 becomes 1 of the next year, and a month below
// 1 becomes 12 of the year before.
void PasaMes(std::int16_t& anio, std::int16_t& mes, int paso) {
  int a = anio, m = mes + paso;
  if (m > 12) {
    m = 1;
    ++a;
  } else if (m < 1) {
    m = 12;
    --a;
  }
  // Example: January 1583 with paso -1 gives 1582, so both outputs stay as they were.
  if (a < kPrimerAnio || a > kUltimoAnio) return;
  anio = static_cast<std::int16_t>(a);
  mes = static_cast<std::int16_t>(m);
}

Mes DibujaMes(std::int16_t anioAgenda, std::int16_t mesAgenda, const Hoy& hoy, int NIdioma) {
  Mes r;
  const int w = CalculaDiaSemana(anioAgenda, mesAgenda, 1);
  // Puts Sunday (0) at column 7, so a Monday-first week runs from column 1 to column 7.
  int c = w == 0 ? 7 : w;
  // Languages 1 and 4 start the week on Sunday. Every column moves one place right and Sunday
  // wraps to column 1, which then holds the red days.
  r.SemanaDomingo = NIdioma == 1 || NIdioma == 4;
  if (r.SemanaDomingo) c = c == 7 ? 1 : c + 1;
  const int columnaRoja = r.SemanaDomingo ? 1 : 7;

  const int ultimo = DiasDelMes(anioAgenda, mesAgenda);
  int fila = 1, columna = c;
  for (int d = 1; d <= ultimo; ++d) {
    Dia& dia = r.Dias[static_cast<std::size_t>(d - 1)];
    dia.Visible = true;
    // Cells are 480 twips apart across and 360 twips apart down; row 1 sits at top 360.
    dia.Left = 480.0 * (columna - 1);
    dia.Top = 360.0 * fila;
    dia.Texto = columna == columnaRoja ? kRojo : kNegro;
    r.Filas = fila;
    // A new row opens only while days remain. A month whose last day falls in column 7 therefore
    // counts no empty row, and Filas ends as the number of rows used.
    if (++columna > 7 && d < ultimo) {
      columna = 1;
      ++fila;
    }
  }
  // A six-row month needs the taller panel.
  r.AltoMesP = r.Filas == 6 ? 2700 : 2300;

  auto pinta = [&](int d, std::uint32_t texto) {
    if (d >= 1 && d <= ultimo) r.Dias[static_cast<std::size_t>(d - 1)].Texto = texto;
  };
  // Today is painted after the red column, so it overrides it. The holidays are painted after
  // today, so a holiday that is today keeps its yellow background with red text.
  if (anioAgenda == hoy.Anio && mesAgenda == hoy.Mes && hoy.Dia >= 1 && hoy.Dia <= ultimo) {
    pinta(hoy.Dia, kAzul);
    r.Dias[static_cast<std::size_t>(hoy.Dia - 1)].Fondo = kAmarillo;
  }
  std::int16_t mesViernes = 0, diaViernes = 0;
  CalculaViernesSanto(anioAgenda, mesViernes, diaViernes);
  if (mesViernes == mesAgenda) pinta(diaViernes, kRojo);
  if (mesAgenda == 1) pinta(1, kRojo);
  if (mesAgenda == 12) pinta(25, kRojo);
  return r;
}

QByteArray TextoMes(const QList<QByteArray>& Meses, int mes, int anio) {
  // Meses is read from index 1 for January. A list too short for the month gives an empty name
  // instead of reading past its end.
  const QByteArray nombre = mes >= 1 && mes <= 12 && mes < Meses.size() ? Meses[mes] : QByteArray();
  return nombre + ' ' + QByteArray::number(anio);
}

QByteArray TextoHora(int hora, int minuto) {
  auto dos = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); };
  return dos(hora) + 'h' + dos(minuto) + 'm';
}

// Example: a date box 2000 wide puts the agenda's left at CFecha.Left - 1167.5, since (2000 -
// 4335) / 2 = -1167.5.
DisenoMenu::Rect ColocaAgenda(const DisenoMenu::Rect& CFecha) {
  return {CFecha.Left + (CFecha.Width - kAgenda.Width) / 2, CFecha.Top + 1.2 * CFecha.Height, kAgenda.Width,
          kAgenda.Height};
}

}  // namespace Calendario
