#include <gtest/gtest.h>

#include <QDate>

#include "shell/Calendario.h"

using namespace Calendario;

namespace {

struct Viernes {
  int mes, dia;
};

Viernes viernesSanto(int anio) {
  std::int16_t mes = 0, dia = 0;
  CalculaViernesSanto(static_cast<std::int16_t>(anio), mes, dia);
  return {mes, dia};
}

Mes dibuja(int anio, int mes, int NIdioma = 0, Hoy hoy = {2026, 12, 16}) {
  return DibujaMes(static_cast<std::int16_t>(anio), static_cast<std::int16_t>(mes), hoy, NIdioma);
}

// Easter Sunday by Gauss's rule, a computus of its own, as days after 28 February.
int pascuaGauss(int Y) {
  const int a = Y % 19, b = Y % 4, c = Y % 7, k = Y / 100;
  const int p = (13 + 8 * k) / 25, q = k / 4;
  const int M = (15 - p + k - q) % 30, N = (4 + k - q) % 7;
  const int d = (19 * a + M) % 30, e = (2 * b + 4 * c + 6 * d + N) % 7;
  int marzo = 22 + d + e;
  if (d == 29 && e == 6) marzo = 31 + 19;
  if (d == 28 && e == 6 && (11 * M + 11) % 30 < 19) marzo = 31 + 18;
  return marzo;
}

const Dia& dia(const Mes& m, int d) { return m.Dias[static_cast<std::size_t>(d - 1)]; }

int visibles(const Mes& m) {
  int n = 0;
  for (const Dia& d : m.Dias) n += d.Visible ? 1 : 0;
  return n;
}

}  // namespace

TEST(Calendario, DiasDelMesConLosBisiestos) {
  struct Caso {
    int anio, mes, dias;
  };
  const Caso casos[] = {
      {2000, 2, 29},  {1900, 2, 28}, {2100, 2, 28},  {2024, 2, 29},   {2023, 2, 28},  {1600, 2, 29},
      {1700, 2, 28},  {9996, 2, 29}, {9999, 2, 28},  {2024, 4, 30},   {2024, 6, 30},  {2024, 9, 30},
      {2024, 11, 30}, {2024, 1, 31}, {2024, 12, 31}, {2024, 7, 31},   {2024, 8, 31},  {0, 2, 29},
      {-4, 2, 29},    {-100, 2, 28}, {-400, 2, 29},  {-32768, 2, 29}, {32767, 2, 28}, {0, 0, 31},
  };
  for (const Caso& c : casos) EXPECT_EQ(DiasDelMes(c.anio, c.mes), c.dias) << c.anio << "-" << c.mes;
}

TEST(Calendario, DiaDeLaSemana) {
  struct Caso {
    int anio, mes, dia, semana;
  };
  const Caso casos[] = {
      {2024, 12, 1, 0}, {2026, 12, 16, 3}, {2000, 2, 29, 2},  {2000, 3, 1, 3},
      {1900, 3, 1, 4},  {1583, 1, 1, 6},   {1582, 10, 15, 5}, {9999, 12, 31, 5},
      {2012, 9, 1, 6},  {2018, 3, 30, 5},  {2025, 12, 25, 4}, {2026, 1, 1, 4},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CalculaDiaSemana(c.anio, c.mes, c.dia), c.semana) << c.anio << "-" << c.mes << "-" << c.dia;
}

// Every month the buttons can reach agrees with the system's date arithmetic.
TEST(Calendario, DiaDeLaSemanaEnTodoElIntervalo) {
  for (int anio = kPrimerAnio; anio <= kUltimoAnio; ++anio)
    for (int mes = 1; mes <= 12; ++mes) {
      const QDate primero(anio, mes, 1);
      ASSERT_EQ(CalculaDiaSemana(anio, mes, 1), primero.dayOfWeek() % 7) << anio << "-" << mes;
      ASSERT_EQ(DiasDelMes(anio, mes), primero.daysInMonth()) << anio << "-" << mes;
    }
}

// Outside the range the buttons reach, down to the 16-bit limits, the weekday stays a
// weekday and runs on from month to month without a gap: a proleptic calendar, never a
// negative column.
TEST(Calendario, DiaDeLaSemanaHastaLosLimitesDe16Bits) {
  int esperado = CalculaDiaSemana(-32768, 1, 1);
  for (int anio = -32768; anio <= 32767; ++anio)
    for (int mes = 1; mes <= 12; ++mes) {
      const int w = CalculaDiaSemana(anio, mes, 1);
      ASSERT_EQ(w, esperado) << anio << "-" << mes;
      ASSERT_EQ(CalculaDiaSemana(anio, mes, DiasDelMes(anio, mes)), (w + DiasDelMes(anio, mes) - 1) % 7);
      esperado = (w + DiasDelMes(anio, mes)) % 7;
    }
  // 1 January of year 1 was a Monday in the proleptic calendar, so 31 December of year 0
  // is a Sunday.
  EXPECT_EQ(CalculaDiaSemana(1, 1, 1), 1);
  EXPECT_EQ(CalculaDiaSemana(0, 12, 31), 0);
}

TEST(Calendario, ViernesSanto) {
  struct Caso {
    int anio, mes, dia;
  };
  const Caso casos[] = {
      {2024, 3, 29}, {2025, 4, 18}, {2026, 4, 3},  {2018, 3, 30},                 // Easter on 1 April
      {2029, 3, 30},                                                              // Easter on 1 April
      {2040, 3, 30},                                                              // Easter on 1 April
      {1991, 3, 29},                                                              // Easter on 31 March
      {2002, 3, 29}, {2013, 3, 29},                                               // Easter on 31 March
      {2000, 4, 21}, {2008, 3, 21}, {2011, 4, 22}, {1818, 3, 20}, {2285, 3, 20},  // earliest Easter, 22 March
      {1943, 4, 23}, {2038, 4, 23},                                               // latest Easter, 25 April
      {1583, 4, 8},  {9999, 3, 26},
  };
  for (const Caso& c : casos) {
    const Viernes v = viernesSanto(c.anio);
    EXPECT_EQ(v.mes, c.mes) << c.anio;
    EXPECT_EQ(v.dia, c.dia) << c.anio;
  }
}

// Good Friday is a Friday between 20 March and 23 April, two days before Gauss's Easter, in
// every year the calendar can show, and a real day of March or April in every 16-bit year.
TEST(Calendario, ViernesSantoEsViernesEnMarzoOAbril) {
  for (int anio = -32768; anio <= 32767; ++anio) {
    const Viernes v = viernesSanto(anio);
    ASSERT_TRUE(v.mes == 3 || v.mes == 4) << anio;
    ASSERT_GE(v.dia, 1) << anio;
    ASSERT_LE(v.dia, DiasDelMes(anio, v.mes)) << anio;
    ASSERT_EQ(CalculaDiaSemana(anio, v.mes, v.dia), 5) << anio;
    if (anio >= kPrimerAnio && anio <= kUltimoAnio) {
      const int marzo = v.mes == 3 ? v.dia : 31 + v.dia;
      ASSERT_EQ(marzo + 2, pascuaGauss(anio)) << anio;
      ASSERT_GE(marzo, 20) << anio;
      ASSERT_LE(marzo, 31 + 23) << anio;
    }
  }
}

TEST(Calendario, BotonesDelMes) {
  struct Caso {
    int anio, mes, paso, anioLuego, mesLuego;
  };
  const Caso casos[] = {
      {2025, 12, 1, 2026, 1},  {2026, 1, -1, 2025, 12},  {2026, 5, 1, 2026, 6},  {2026, 5, -1, 2026, 4},
      {9999, 11, 1, 9999, 12}, {9999, 12, 1, 9999, 12},  {1583, 2, -1, 1583, 1}, {1583, 1, -1, 1583, 1},
      {1583, 1, 1, 1583, 2},   {9999, 12, -1, 9999, 11},
  };
  for (const Caso& c : casos) {
    std::int16_t anio = static_cast<std::int16_t>(c.anio), mes = static_cast<std::int16_t>(c.mes);
    PasaMes(anio, mes, c.paso);
    EXPECT_EQ(anio, c.anioLuego) << c.anio << "-" << c.mes << " " << c.paso;
    EXPECT_EQ(mes, c.mesLuego) << c.anio << "-" << c.mes << " " << c.paso;
  }
}

// Held down from today, the buttons end at the two ends of the range and stay there.
TEST(Calendario, BotonesSeDetienenEnLosExtremos) {
  std::int16_t anio = 2026, mes = 12;
  for (int i = 0; i < 12 * 9000; ++i) PasaMes(anio, mes, 1);
  EXPECT_EQ(anio, kUltimoAnio);
  EXPECT_EQ(mes, 12);
  for (int i = 0; i < 12 * 9000; ++i) PasaMes(anio, mes, -1);
  EXPECT_EQ(anio, kPrimerAnio);
  EXPECT_EQ(mes, 1);
  const Mes m = dibuja(anio, mes);
  EXPECT_EQ(visibles(m), 31);
  EXPECT_EQ(dia(m, 1).Left, 480 * 5);  // 1 January 1583 was a Saturday
}

// December 2024 begins on a Sunday: six rows in a Monday-first week, five in a Sunday-first
// one.
TEST(Calendario, Diciembre2024EnLasDosSemanas) {
  struct Caso {
    int NIdioma;
    bool domingo;
    int filas;
    double alto, leftDia1, top31, left31;
  };
  const Caso casos[] = {
      {0, false, 6, 2700, 480 * 6, 360 * 6, 480 * 1}, {2, false, 6, 2700, 480 * 6, 360 * 6, 480 * 1},
      {3, false, 6, 2700, 480 * 6, 360 * 6, 480 * 1}, {1, true, 5, 2300, 0, 360 * 5, 480 * 2},
      {4, true, 5, 2300, 0, 360 * 5, 480 * 2},
  };
  for (const Caso& c : casos) {
    const Mes m = dibuja(2024, 12, c.NIdioma);
    EXPECT_EQ(m.SemanaDomingo, c.domingo) << c.NIdioma;
    EXPECT_EQ(m.Filas, c.filas) << c.NIdioma;
    EXPECT_EQ(m.AltoMesP, c.alto) << c.NIdioma;
    EXPECT_EQ(dia(m, 1).Left, c.leftDia1) << c.NIdioma;
    EXPECT_EQ(dia(m, 1).Top, 360) << c.NIdioma;
    EXPECT_EQ(dia(m, 31).Top, c.top31) << c.NIdioma;
    EXPECT_EQ(dia(m, 31).Left, c.left31) << c.NIdioma;
    // Sundays red: 1, 8, 15, 22, 29; 25 December red; the rest black on white.
    for (int d = 1; d <= 31; ++d) {
      const bool rojo = d % 7 == 1 || d == 25;
      EXPECT_EQ(dia(m, d).Texto, rojo ? kRojo : kNegro) << c.NIdioma << " day " << d;
      EXPECT_EQ(dia(m, d).Fondo, kBlanco) << c.NIdioma << " day " << d;
      EXPECT_TRUE(dia(m, d).Visible);
    }
  }
}

// Days run left to right in rows of seven; the days after the month's last are hidden.
TEST(Calendario, RejillaDelMes) {
  const Mes feb = dibuja(2026, 2);  // 1 February 2026 is a Sunday
  EXPECT_EQ(visibles(feb), 28);
  EXPECT_FALSE(dia(feb, 29).Visible);
  EXPECT_FALSE(dia(feb, 31).Visible);
  EXPECT_EQ(feb.Filas, 5);
  EXPECT_EQ(feb.AltoMesP, 2300);
  for (int d = 2; d <= 28; ++d) {
    const Dia& antes = dia(feb, d - 1);
    const Dia& este = dia(feb, d);
    if (antes.Left == 480 * 6) {
      EXPECT_EQ(este.Left, 0) << d;
      EXPECT_EQ(este.Top, antes.Top + 360) << d;
    } else {
      EXPECT_EQ(este.Left, antes.Left + 480) << d;
      EXPECT_EQ(este.Top, antes.Top) << d;
    }
  }
  // February 2021 begins on a Monday and fills four rows exactly.
  const Mes exacto = dibuja(2021, 2);
  EXPECT_EQ(exacto.Filas, 4);
  EXPECT_EQ(dia(exacto, 28).Left, 480 * 6);
  EXPECT_EQ(exacto.AltoMesP, 2300);
  EXPECT_EQ(dibuja(2021, 2, 1).Filas, 5);
}

// Today blue on yellow, then the holidays red over it: a holiday that is today is red on
// yellow, today on a Sunday is blue on yellow.
TEST(Calendario, HoyYFestivos) {
  struct Caso {
    int anio, mes;
    Hoy hoy;
    int dia;
    std::uint32_t texto, fondo;
  };
  const Caso casos[] = {
      {2025, 12, {2025, 12, 25}, 25, kRojo, kAmarillo},  // Christmas today
      {2026, 1, {2026, 1, 1}, 1, kRojo, kAmarillo},      // New Year today
      {2026, 4, {2026, 4, 3}, 3, kRojo, kAmarillo},      // Good Friday today
      {2026, 4, {2026, 4, 5}, 5, kAzul, kAmarillo},      // a Sunday today
      {2026, 12, {2026, 12, 16}, 16, kAzul, kAmarillo},  // a Wednesday today
      {2026, 12, {2025, 12, 16}, 16, kNegro, kBlanco},   // the same day a year later
      {2026, 11, {2026, 12, 16}, 16, kNegro, kBlanco},   // another month
      {2026, 1, {2025, 12, 31}, 1, kRojo, kBlanco},      // stepped forward into January
      {2025, 12, {2026, 1, 10}, 25, kRojo, kBlanco},     // stepped back into December
      {2018, 3, {2018, 4, 1}, 30, kRojo, kBlanco},       // Good Friday wrapped into March
      {2018, 4, {2018, 4, 1}, 1, kAzul, kAmarillo},      // Easter Sunday today
      {2024, 3, {2024, 3, 1}, 29, kRojo, kBlanco},      {2025, 4, {2025, 4, 1}, 18, kRojo, kBlanco},
  };
  for (const Caso& c : casos) {
    const Mes m = dibuja(c.anio, c.mes, 0, c.hoy);
    EXPECT_EQ(dia(m, c.dia).Texto, c.texto) << c.anio << "-" << c.mes << "-" << c.dia;
    EXPECT_EQ(dia(m, c.dia).Fondo, c.fondo) << c.anio << "-" << c.mes << "-" << c.dia;
  }
  // Only today has the yellow background.
  const Mes m = dibuja(2026, 12, 0);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(dia(m, d).Fondo == kAmarillo, d == 16) << d;
  // No Good Friday falls outside March and April.
  const Mes mayo = dibuja(2026, 5, 0);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(dia(mayo, d).Texto == kRojo, d % 7 == 3) << d;
}

// Before the first opening the calendar holds month 0 of year 0; drawing it must not harm.
TEST(Calendario, MesCeroAntesDeAbrir) {
  const Mes m = dibuja(0, 0, 0, {0, 0, 0});
  EXPECT_EQ(visibles(m), 31);
  EXPECT_EQ(TextoMes({"", "Enero"}, 0, 0), " 0");
  EXPECT_EQ(TextoMes({"", "Enero"}, 13, 0), " 0");
  EXPECT_EQ(TextoMes({"", "Enero"}, 2, 2026), " 2026");  // a short table
}

TEST(Calendario, RotulosYPosicion) {
  QList<QByteArray> meses = {""};
  for (const char* n : {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                        "Septiembre", "Octubre", "Noviembre", "Diciembre"})
    meses << n;
  EXPECT_EQ(TextoMes(meses, 9, 2012), "Septiembre 2012");
  EXPECT_EQ(TextoMes(meses, 12, 2024), "Diciembre 2024");
  EXPECT_EQ(TextoHora(9, 5), "09h05m");
  EXPECT_EQ(TextoHora(0, 0), "00h00m");
  EXPECT_EQ(TextoHora(23, 59), "23h59m");
  // Under the date box of a 1280 x 720 window.
  const DisenoMenu::Rect a = ColocaAgenda({15495, 1719, 1935, 615});
  EXPECT_EQ(a, (DisenoMenu::Rect{15495 - 1200, 1719 + 1.2 * 615, 4335, 4575}));
}
