#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>
#include <cmath>
#include <cstdlib>
#include <vector>

// The synthesised sounds of the suite, read back as the players will read them.
namespace {

struct Wav {
  bool valido = false;
  QString error;
  int formato = 0;
  int canales = 0;
  int muestreo = 0;
  int bits = 0;
  std::vector<int16_t> muestras;  // interleaved

  double segundos() const { return canales && muestreo ? double(muestras.size()) / canales / muestreo : 0; }
  std::vector<int16_t> canal(int c) const {
    std::vector<int16_t> v;
    for (size_t i = c; i < muestras.size(); i += canales) v.push_back(muestras[i]);
    return v;
  }
};

// A strict reader: RIFF/WAVE, a fmt chunk, a data chunk whose size fits the file.
Wav LeeWav(const QString& ruta) {
  Wav w;
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) {
    w.error = QStringLiteral("cannot open");
    return w;
  }
  const QByteArray b = f.readAll();
  auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
  auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); };
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || u32(4) != quint32(b.size() - 8)) {
    w.error = QStringLiteral("not a RIFF/WAVE file of its stated size");
    return w;
  }
  bool conFormato = false;
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const quint32 largo = u32(at + 4);
    if (at + 8 + qsizetype(largo) > b.size()) {
      w.error = QStringLiteral("chunk past the end");
      return w;
    }
    if (id == "fmt " && largo >= 16) {
      w.formato = u16(at + 8);
      w.canales = u16(at + 10);
      w.muestreo = int(u32(at + 12));
      const quint32 bytesPorSegundo = u32(at + 16);
      const int alineacion = u16(at + 20);
      w.bits = u16(at + 22);
      if (alineacion != w.canales * w.bits / 8 || bytesPorSegundo != quint32(w.muestreo * alineacion)) {
        w.error = QStringLiteral("inconsistent fmt chunk");
        return w;
      }
      conFormato = true;
    } else if (id == "data") {
      if (!conFormato || w.bits != 16 || largo % (2 * w.canales) != 0) {
        w.error = QStringLiteral("data before fmt or not whole 16-bit frames");
        return w;
      }
      for (quint32 i = 0; i < largo; i += 2) w.muestras.push_back(qint16(u16(at + 8 + i)));
      w.valido = true;
      return w;
    }
    at += 8 + largo + (largo & 1);
  }
  w.error = QStringLiteral("no data chunk");
  return w;
}

int Pico(const std::vector<int16_t>& v) {
  int pico = 0;
  for (int16_t m : v) pico = std::max(pico, std::abs(int(m)));
  return pico;
}

// Cycles in the signal: rising crossings of zero.
int Ciclos(const std::vector<int16_t>& v) {
  int n = 0;
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i - 1] < 0 && v[i] >= 0) ++n;
  return n;
}

const QString kSonidos = QStringLiteral(ZEL_CARPETA_SONIDOS);
const QString kBinaural = QStringLiteral(ZEL_CARPETA_BINAURAL);

}  // namespace

TEST(Sonidos, MetronomoYPlopSonWavPcmBrevesYAudibles) {
  const char* nombres[] = {"Metro1.wav", "Metro2.wav", "Plop.wav"};
  std::vector<Wav> leidos;
  for (const char* nombre : nombres) {
    SCOPED_TRACE(nombre);
    const Wav w = LeeWav(kSonidos + u'/' + QLatin1String(nombre));
    ASSERT_TRUE(w.valido) << qPrintable(w.error);
    EXPECT_EQ(w.formato, 1);  // PCM
    EXPECT_EQ(w.canales, 1);
    EXPECT_EQ(w.muestreo, 44100);
    EXPECT_EQ(w.bits, 16);
    // A tick must be over before the next one at the fastest metronome (240 per minute).
    EXPECT_GT(w.segundos(), 0.02);
    EXPECT_LT(w.segundos(), 0.25);
    EXPECT_GT(Pico(w.muestras), 8000);
    EXPECT_LT(Pico(w.muestras), 32767);  // no clipping
    // Starts and ends near silence, so that it does not crack.
    EXPECT_LT(std::abs(w.muestras.front()), 600);
    EXPECT_LT(std::abs(w.muestras.back()), 600);
    leidos.push_back(w);
  }
  // The two metronome ticks alternate, so they must sound different.
  EXPECT_NE(Ciclos(leidos[0].muestras), Ciclos(leidos[1].muestras));
}

// The preferences list a binaural file by its name before the first "."; the suite's
// files are named after the beat they give, which the test measures.
TEST(Sonidos, CadaBinauralTieneEnLaDerechaLaDiferenciaQueDiceSuNombre) {
  const QStringList ficheros = QDir(kBinaural).entryList(QDir::Files);
  ASSERT_GE(ficheros.size(), 2);
  ASSERT_LE(ficheros.size(), 51);  // the list holds 51 rows
  static const QRegularExpression patron(QStringLiteral("^[^.]+ (\\d+) Hz\\.wav$"));
  for (const QString& nombre : ficheros) {
    SCOPED_TRACE(qPrintable(nombre));
    const auto m = patron.match(nombre);
    ASSERT_TRUE(m.hasMatch()) << "one \".\" only, before the extension";
    const Wav w = LeeWav(kBinaural + u'/' + nombre);
    ASSERT_TRUE(w.valido) << qPrintable(w.error);
    EXPECT_EQ(w.formato, 1);
    EXPECT_EQ(w.canales, 2);
    EXPECT_EQ(w.bits, 16);
    EXPECT_GE(w.muestreo, 22050);
    EXPECT_GE(w.segundos(), 2.0);
    EXPECT_LE(w.segundos(), 10.0);
    EXPECT_LT(QFileInfo(kBinaural + u'/' + nombre).size(), 1024 * 1024);

    const std::vector<int16_t> izquierda = w.canal(0), derecha = w.canal(1);
    const double fIzquierda = Ciclos(izquierda) / w.segundos();
    const double fDerecha = Ciclos(derecha) / w.segundos();
    EXPECT_GT(fIzquierda, 60);  // an audible carrier
    EXPECT_LT(fDerecha, 1000);
    EXPECT_NEAR(fDerecha - fIzquierda, m.captured(1).toDouble(), 0.5);

    // It loops: from the last frame to the first the wave moves on as from any frame to
    // the next, with no jump.
    for (const auto* c : {&izquierda, &derecha}) {
      int pasoMaximo = 0;
      for (size_t i = 1; i < c->size(); ++i)
        pasoMaximo = std::max(pasoMaximo, std::abs((*c)[i] - (*c)[i - 1]));
      EXPECT_LE(std::abs(c->front() - c->back()), pasoMaximo);
    }
  }
}

TEST(Sonidos, LaCarpetaBinauralTieneLosSonidosDeLaLista) {
  QStringList esperados = QStringLiteral(ZEL_FICHEROS_BINAURAL).split(u';', Qt::SkipEmptyParts);
  for (QString& e : esperados) e = QFileInfo(e).fileName();
  QStringList hallados = QDir(kBinaural).entryList(QDir::Files);
  esperados.sort();
  hallados.sort();
  EXPECT_EQ(hallados, esperados);
}
