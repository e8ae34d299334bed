/*
 * Checks that ClaveFecha::de turns a date written year-first or day-first, with dash, slash or
 * dot, into a yyyymmdd key marked as a date only when it names a real calendar day, and otherwise
 * keeps the text itself as the key. It also checks that ClaveFecha::antes puts dates first, newest
 * first, with texts behind them.
 */
#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "patients/ClaveFecha.h"

namespace {

struct CasoClave {
  const char* fecha;
  bool esFecha;
  const char* clave;
};

class ClavesDeFecha : public ::testing::TestWithParam<CasoClave> {};

TEST_P(ClavesDeFecha, LeeLaFechaReal) {
  const ClaveFecha c = ClaveFecha::de(GetParam().fecha);
  EXPECT_EQ(c.EsFecha, GetParam().esFecha) << GetParam().fecha;
  EXPECT_EQ(c.Clave, QByteArray(GetParam().clave));
}

// Mixed separators, two-digit years, trailing bytes, the empty text and year zero all fall back to
// text.
INSTANTIATE_TEST_SUITE_P(
    ClaveFecha, ClavesDeFecha,
    ::testing::Values(CasoClave{"2012-03-05", true, "20120305"}, CasoClave{"05-03-2012", true, "20120305"},
                      CasoClave{"2012/03/05", true, "20120305"}, CasoClave{"05.03.2012", true, "20120305"},
                      CasoClave{"29-02-2024", true, "20240229"},
                      // Not a day of the calendar, or not one layout: text.
                      CasoClave{"29-02-2023", false, "29-02-2023"},
                      CasoClave{"2012-13-05", false, "2012-13-05"},
                      CasoClave{"2012-00-05", false, "2012-00-05"},
                      CasoClave{"2012-03/05", false, "2012-03/05"}, CasoClave{"12-03-05", false, "12-03-05"},
                      CasoClave{"2012-3-5)1", false, "2012-3-5)1"},
                      CasoClave{"20120305xx", false, "20120305xx"}, CasoClave{"", false, ""},
                      CasoClave{"0000-01-01", false, "0000-01-01"}));

TEST(ClaveFecha, NuevasPrimeroYTextosDetras) {
  QList<QByteArray> fechas = {"zz",         "20-11-2011", "2012-03-05", "2012-13-01", "05-03-2012",
                              "2011-11-21", "",           "aa",         "2024-01-01"};
  // The expected list shows the texts after every date, in falling byte order with the empty text
  // last; stable_sort keeps same-day entries in input order.
  std::stable_sort(fechas.begin(), fechas.end(), [](const QByteArray& a, const QByteArray& b) {
    return ClaveFecha::antes(ClaveFecha::de(a), ClaveFecha::de(b));
  });
  // 2012-03-05 and 05-03-2012 are the same day: they keep their order.
  EXPECT_EQ(fechas, (QList<QByteArray>{"2024-01-01", "2012-03-05", "05-03-2012", "2011-11-21", "20-11-2011",
                                       "zz", "aa", "2012-13-01", ""}));
}

}  // namespace
