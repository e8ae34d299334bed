/*
 * Tests how ListaBinaural fills a Preferencias from a folder of sound files, pairing each name,
 * cut at the first dot, with its full path. On no folder, a dotless name or more files than
 * kMaxBinaural, LlenaBinaural fails with a message naming Binaural and leaves the lists as they
 * were. LlenaBinauralTolerante in those cases still replaces the lists with what it can take. It
 * returns a note for the missing folder and the overflow, and an empty one when all is listed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SuiteTemporal.h"
#include "preferences/ListaBinaural.h"

namespace {

// The list, name by name with its path, sorted so that the folder's order does not matter.
QList<QByteArray> listaOrdenada(const Preferencias& p, const QString& carpeta) {
  QList<QByteArray> r;
  for (int j = 0; j < p.NombresBinaural.size(); ++j) {
    EXPECT_TRUE(p.FicherosBinaural[j].startsWith(carpeta + '/')) << p.FicherosBinaural[j].toStdString();
    // Each entry reads "name <- path inside the folder"; sorting afterwards makes the comparison
    // independent of directory order.
    r << p.NombresBinaural[j] + " <- " + p.FicherosBinaural[j].mid(carpeta.size() + 1).toLatin1();
  }
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

TEST(ListaBinaural, NombreHastaElPrimerPunto) {
  SuiteTemporal s;
  // The cut is at the first dot, so "rain.sound.mp3" is listed as "rain".
  s.escribe("Binaural/rain.sound.mp3", "");
  s.escribe("Binaural/Alfa 10Hz.wav", "");
  Preferencias p;
  ASSERT_TRUE(ListaBinaural::LlenaBinaural(s.ruta("Binaural"), p));
  EXPECT_EQ(listaOrdenada(p, s.ruta("Binaural")),
            (QList<QByteArray>{"Alfa 10Hz <- Alfa 10Hz.wav", "rain <- rain.sound.mp3"}));
  EXPECT_EQ(ListaBinaural::LlenaBinauralTolerante(s.ruta("Binaural"), p), "");
  EXPECT_EQ(p.NombresBinaural.size(), 2);
}

TEST(ListaBinaural, LoQueNoSePuedeListar) {
  struct Caso {
    const char* que;
    QList<QByteArray> ficheros;  // none at all: no folder
    int listadosTolerante;
  };
  QList<QByteArray> muchos;
  // 52 files make the strict call fail, and the tolerant one keeps exactly kMaxBinaural of them.
  for (int i = 0; i < 52; ++i) muchos << "b" + QByteArray::number(i) + ".wav";
  const Caso casos[] = {
      {"no folder", {}, 0},
      {"a name without a dot", {"uno.wav", "sinpunto"}, 2},
      {"52 files", muchos, Preferencias::kMaxBinaural},
  };
  for (const Caso& c : casos) {
    SuiteTemporal s;
    for (const QByteArray& f : c.ficheros) s.escribe("Binaural/" + QString::fromLatin1(f), "");
    Preferencias p;
    // A prior entry shows that a strict failure leaves the lists untouched, while the tolerant
    // call replaces them, down to zero entries for a missing folder.
    p.NombresBinaural = {"antes"};
    p.FicherosBinaural = {"antes"};
    const Resultado r = ListaBinaural::LlenaBinaural(s.ruta("Binaural"), p);
    EXPECT_FALSE(r) << c.que;
    EXPECT_TRUE(r.mensaje.contains("Binaural")) << r.mensaje.toStdString();
    EXPECT_EQ(p.NombresBinaural, QList<QByteArray>{"antes"}) << c.que;

    const QString nota = ListaBinaural::LlenaBinauralTolerante(s.ruta("Binaural"), p);
    EXPECT_EQ(p.NombresBinaural.size(), c.listadosTolerante) << c.que;
    EXPECT_EQ(p.FicherosBinaural.size(), c.listadosTolerante) << c.que;
    // The dotless name is listed whole with no note required, so only the other two cases must
    // return one.
    if (c.listadosTolerante != 2) {
      EXPECT_FALSE(nota.isEmpty()) << c.que;
    }
  }
}

TEST(ListaBinaural, NombreSinPuntoSeListaEnteroSinFallar) {
  SuiteTemporal s;
  s.escribe("Binaural/sinpunto", "");
  Preferencias p;
  EXPECT_EQ(ListaBinaural::LlenaBinauralTolerante(s.ruta("Binaural"), p), "");
  EXPECT_EQ(p.NombresBinaural, QList<QByteArray>{"sinpunto"});
}
