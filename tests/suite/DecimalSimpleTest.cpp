#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <cstring>

#include "suite/DecimalSimple.h"

namespace {

// Bits are compared because -0.0 == 0.0 holds, and that would hide a lost sign.
bool mismosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// A plain decimal is read as the general conversion reads it, bit for bit (a zero keeps its
// sign), whatever its digits.
TEST(DecimalSimple, DaElValorDeLaConversionGeneral) {
  QList<QByteArray> textos = {"0",
                              "-0",
                              "40",
                              "-2",
                              "1.25",
                              "-1.25",
                              "0.1",
                              "0.3",
                              "123456789012345",
                              "007",
                              "1.50",
                              "-0.0",
                              "0.00000000000001",
                              "99999.9999999999",
                              "3.14159265358979",
                              "-0.5"};
  // With a fixed seed, the same 100000 texts are drawn on every run. The high bits of the step are
  // used because the low bits of a linear congruential generator repeat with short periods.
  quint64 semilla = 7;
  const auto azar = [&semilla](int hasta) {
    semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((semilla >> 33) % static_cast<quint64>(hasta));
  };
  for (int i = 0; i < 100000; ++i) {
    QByteArray t = azar(2) ? "-" : "";
    // enteros is 1 to 10 and decimales is 0 to 15 − enteros, so a text never passes 15 digits. For
    // example, enteros 10 gives azar(6), so 0 to 5 decimals.
    const int enteros = 1 + azar(10), decimales = azar(15 - enteros + 1);
    for (int k = 0; k < enteros; ++k) t += char('0' + azar(10));
    // The point is added only with decimals, since "5." is one of the rejected forms.
    if (decimales > 0) t += '.';
    for (int k = 0; k < decimales; ++k) t += char('0' + azar(10));
    textos.append(t);
  }
  for (const QByteArray& t : textos) {
    const auto v = DecimalSimple::Lee(t);
    ASSERT_TRUE(v.has_value()) << t.constData();
    bool ok = false;
    const double general = QByteArrayView(t).toDouble(&ok);
    ASSERT_TRUE(ok) << t.constData();
    ASSERT_TRUE(mismosBits(*v, general)) << t.constData();
  }
}

// Any other form, and more digits than a double holds exactly, is left to the general
// conversion.
TEST(DecimalSimple, OtrasFormasQuedanParaLaConversionGeneral) {
  // "1234567890123456" and "0.000000000000000" have 16 digits, one too many, so they are rejected
  // even though they convert.
  for (const char* t : {"",
                        "-",
                        "+1",
                        ".5",
                        "5.",
                        "-.5",
                        "1e5",
                        "1E-3",
                        " 1",
                        "1 ",
                        "1,5",
                        "1.2.3",
                        "0x10",
                        "inf",
                        "nan",
                        "--1",
                        "1-",
                        "1234567890123456",
                        "0.000000000000000",
                        "12a"})
    EXPECT_FALSE(DecimalSimple::Lee(t).has_value()) << t;
}
