// The compound file container: what the writer stores, the reader gives back whole; what
// is damaged is refused.
#include <gtest/gtest.h>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/EscritorCompuesto.h"
#include "platform/hoja/LectorCompuesto.h"

namespace {

// Deterministic bytes that differ per stream through semilla and per 512-byte block through i >>
// 9, so a sector read from the wrong place is caught. Example with semilla 1: byte 0 is 17 and
// byte 512 is (67072 + 17 + 1) & 0xFF = 18.
QByteArray bytesDePrueba(qsizetype n, int semilla) {
  QByteArray b(n, '\0');
  for (qsizetype i = 0; i < n; ++i) b[i] = static_cast<char>((i * 131 + semilla * 17 + (i >> 9)) & 0xFF);
  return b;
}

EntradaCompuesta flujo(const QString& nombre, QByteArray datos) {
  EntradaCompuesta e;
  e.nombre = nombre;
  e.datos = std::move(datos);
  return e;
}

// Children are matched by name, not by position, so the reader may give siblings in another order;
// b is const, so the lookup goes through const_cast.
void esperaIguales(const EntradaCompuesta& a, const EntradaCompuesta& b) {
  EXPECT_EQ(a.nombre, b.nombre);
  EXPECT_EQ(a.tipo, b.tipo);
  EXPECT_EQ(a.clsid, b.clsid);
  EXPECT_EQ(a.estado, b.estado);
  EXPECT_EQ(a.fechas, b.fechas);
  EXPECT_EQ(a.datos.size(), b.datos.size()) << a.nombre.toStdString();
  EXPECT_TRUE(a.datos == b.datos) << a.nombre.toStdString();
  ASSERT_EQ(a.hijos.size(), b.hijos.size()) << a.nombre.toStdString();
  for (const auto& h : a.hijos) {
    auto* otro = const_cast<EntradaCompuesta&>(b).hijo(h.nombre);
    ASSERT_NE(otro, nullptr) << h.nombre.toStdString();
    esperaIguales(h, *otro);
  }
}

EntradaCompuesta arbolDePrueba() {
  EntradaCompuesta raiz;
  raiz.nombre = QStringLiteral("Root Entry");
  raiz.tipo = EntradaCompuesta::kRaiz;
  raiz.clsid = QByteArray("\x20\x08\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
  // Sizes on both sides of the 64-byte mini sectors, the 512-byte sectors and the
  // 4096-byte line between the mini stream and the FAT.
  const qsizetype tamanos[] = {0, 1, 63, 64, 65, 511, 512, 4095, 4096, 4097, 100000};
  int i = 0;
  for (qsizetype t : tamanos) {
    raiz.hijos.push_back(flujo(QStringLiteral("Flujo%1").arg(i), bytesDePrueba(t, i)));
    ++i;
  }
  // A name starting with a control character, plus a storage holding another storage and a
  // non-ASCII name, test names and depth.
  raiz.hijos.push_back(flujo(QStringLiteral("\x05SummaryInformation"), bytesDePrueba(228, 99)));
  EntradaCompuesta almacen;
  almacen.nombre = QStringLiteral("_VBA_PROJECT_CUR");
  almacen.tipo = EntradaCompuesta::kAlmacen;
  almacen.estado = 0x1234;
  almacen.fechas = bytesDePrueba(16, 5);
  almacen.hijos.push_back(flujo(QStringLiteral("PROJECT"), bytesDePrueba(300, 7)));
  EntradaCompuesta dentro;
  dentro.nombre = QStringLiteral("VBA");
  dentro.tipo = EntradaCompuesta::kAlmacen;
  dentro.hijos.push_back(flujo(QStringLiteral("dir"), bytesDePrueba(5000, 8)));
  dentro.hijos.push_back(flujo(QStringLiteral("Módulo1"), bytesDePrueba(10, 9)));
  almacen.hijos.push_back(std::move(dentro));
  raiz.hijos.push_back(std::move(almacen));
  return raiz;
}

TEST(Compuesto, LoEscritoSeLeeEntero) {
  const EntradaCompuesta raiz = arbolDePrueba();
  const QByteArray fichero = EscritorCompuesto::escribe(raiz);
  // The file is the 512-byte header followed by whole 512-byte sectors; the header field at 0x38
  // holds the 4096-byte mini stream cutoff.
  EXPECT_EQ((fichero.size() - 512) % 512, 0);
  EXPECT_EQ(BytesLE::u32(fichero, 0x38), 4096u);
  esperaIguales(raiz, LectorCompuesto(fichero).lee());
}

// A file needing more than 109 FAT sectors keeps the rest of the FAT's list in DIFAT
// sectors.
TEST(Compuesto, UnFicheroGrandeUsaLaDifat) {
  EntradaCompuesta raiz;
  raiz.nombre = QStringLiteral("Root Entry");
  raiz.tipo = EntradaCompuesta::kRaiz;
  // 8 MiB is 16384 sectors of 512 bytes; at 128 FAT entries per sector that needs at least 128 FAT
  // sectors, more than the header's 109 slots.
  raiz.hijos.push_back(flujo(QStringLiteral("Workbook"), bytesDePrueba(8 * 1024 * 1024, 3)));
  raiz.hijos.push_back(flujo(QStringLiteral("pequeno"), bytesDePrueba(100, 4)));
  const QByteArray fichero = EscritorCompuesto::escribe(raiz);
  EXPECT_GT(BytesLE::u32(fichero, 0x2C), 109u);
  // The remaining FAT sector numbers fit in a single DIFAT sector.
  EXPECT_EQ(BytesLE::u32(fichero, 0x48), 1u);
  esperaIguales(raiz, LectorCompuesto(fichero).lee());
}

TEST(Compuesto, LosHermanosFormanUnArbolOrdenado) {
  const QByteArray fichero = EscritorCompuesto::escribe(arbolDePrueba());
  // Walk the root's children in order through the directory: names must come sorted by
  // length, then by upper-cased code units.
  const quint32 dir = BytesLE::u32(fichero, 0x30);
  // Directory entries are 128 bytes, four per sector, counted from the first directory sector
  // named at 0x30.
  auto entrada = [&](quint32 id) { return fichero.mid(512 + dir * 512 + id * 128, 128); };
  std::vector<QString> enOrden;
  // In-order walk of a sibling tree: left sibling at 0x44, right sibling at 0x48, 0xFFFFFFFF for
  // none.
  std::function<void(quint32)> recorre = [&](quint32 id) {
    if (id == 0xFFFFFFFF) return;
    const QByteArray e = entrada(id);
    recorre(BytesLE::u32(e, 0x44));
    QString n;
    // The length at 0x40 is in bytes and counts the terminating null: "Flujo0" stores 14, giving
    // 14 / 2 - 1 = 6 code units.
    for (int i = 0; i < BytesLE::u16(e, 0x40) / 2 - 1; ++i) n.append(QChar(BytesLE::u16(e, 2 * i)));
    enOrden.push_back(n);
    recorre(BytesLE::u32(e, 0x48));
  };
  // The walk starts at the root's child, read from 0x4C of entry 0.
  recorre(BytesLE::u32(entrada(0), 0x4C));
  // Thirteen siblings: the eleven Flujo streams, SummaryInformation and the storage; the storage's
  // own children sit in a tree of their own.
  ASSERT_EQ(enOrden.size(), 13u);
  for (size_t i = 1; i < enOrden.size(); ++i) {
    const QString& a = enOrden[i - 1];
    const QString& b = enOrden[i];
    // So "Flujo9" comes before "Flujo10" because it is shorter.
    EXPECT_TRUE(a.size() < b.size() || (a.size() == b.size() && a.toUpper() < b.toUpper()))
        << a.toStdString() << " / " << b.toStdString();
  }
}

struct Dano {
  const char* nombre;
  std::function<void(QByteArray&)> aplica;
};

class CompuestoDanado : public ::testing::TestWithParam<Dano> {};

// Each damage hits a freshly written file, so cases cannot affect each other; the reader must
// throw ErrorHoja rather than return a tree.
TEST_P(CompuestoDanado, SeRechaza) {
  QByteArray fichero = EscritorCompuesto::escribe(arbolDePrueba());
  GetParam().aplica(fichero);
  EXPECT_THROW(LectorCompuesto(fichero).lee(), ErrorHoja);
}

// Sector n of the file starts at (n + 1) * 512; the FAT sector is named in the header.
quint32 primerFat(const QByteArray& f) { return BytesLE::u32(f, 0x4C); }
// Entry n is four bytes at offset n * 4 inside the first FAT sector.
void ponFat(QByteArray& f, quint32 entrada, quint32 valor) {
  BytesLE::pon32(f, 512 + primerFat(f) * 512 + entrada * 4, valor);
}

// Damages cover header fields (signature, byte order mark at 0x1C, sector shift at 0x1E, FAT count
// at 0x2C, first FAT at 0x4C, directory at 0x30, mini FAT at 0x3C), FAT chains that loop, overlap
// or end early, a root whose type byte at 0x42 changes, entry 1 naming itself as left sibling, and
// truncation.
INSTANTIATE_TEST_SUITE_P(
    Danos, CompuestoDanado,
    ::testing::Values(
        Dano{"Vacio", [](QByteArray& f) { f.clear(); }},
        Dano{"SoloCabecera", [](QByteArray& f) { f.truncate(512); }},
        Dano{"SinFirma", [](QByteArray& f) { f[0] = 'X'; }},
        Dano{"OrdenDeBytes", [](QByteArray& f) { BytesLE::pon16(f, 0x1C, 0xFEFF); }},
        Dano{"SectorRaro", [](QByteArray& f) { BytesLE::pon16(f, 0x1E, 10); }},
        Dano{"SinFat", [](QByteArray& f) { BytesLE::pon32(f, 0x2C, 0); }},
        Dano{"FatFueraDelFichero", [](QByteArray& f) { BytesLE::pon32(f, 0x4C, 0x00FFFFFF); }},
        Dano{"CadenaEnBucle", [](QByteArray& f) { ponFat(f, 1, 0); }},
        Dano{"CadenasSolapadas", [](QByteArray& f) { ponFat(f, 0, BytesLE::u32(f, 0x30)); }},
        Dano{"CadenaCorta", [](QByteArray& f) { ponFat(f, 0, 0xFFFFFFFE); }},
        Dano{"DirectorioFuera", [](QByteArray& f) { BytesLE::pon32(f, 0x30, 0x7FFFFFFF); }},
        Dano{"RaizQueNoEsRaiz", [](QByteArray& f) { f[512 + BytesLE::u32(f, 0x30) * 512 + 0x42] = 1; }},
        Dano{"ArbolEnBucle",
             [](QByteArray& f) { BytesLE::pon32(f, 512 + BytesLE::u32(f, 0x30) * 512 + 128 + 0x44, 1); }},
        Dano{"MiniFatPerdida", [](QByteArray& f) { BytesLE::pon32(f, 0x3C, 0xFFFFFFFE); }},
        Dano{"CortadoALaMitad", [](QByteArray& f) { f.truncate(f.size() / 2); }}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
