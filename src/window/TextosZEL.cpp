/*
 * Loads the language texts. CargaTextos first fixes the language, then reads the Idiomas list and
 * the table General<n>, and passes that table to AplicaMapa. AplicaMapa copies chosen entries into
 * Men, Etiqueta, Cabe, Meses, TextosImprime, Rotulos and RutaAyuda. If a file is missing, or the
 * map asks for an index beyond the table, PonTextosFijos is called instead. The map writes its
 * targets in order, so a throw partway through leaves the earlier ones written until
 * PonTextosFijos replaces them.
 */
#include "window/TextosZEL.h"

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "platform/Texto1252.h"
#include "platform/TextosFallo.h"
#include "suite/CarpetasSuite.h"
#include "suite/TablaTextos.h"
#include "window/NombresControles.h"

namespace {

// A text of the index map past the end of the file's table.
struct FaltaTexto {};

}  // namespace

TextosZEL::TextosZEL() : Men(31), Etiqueta(41), Cabe(41), Meses(13), TextosImprime(2) {}

void TextosZEL::CargaTextos(const QString& dirPref, const QString& rutaProgramas, int NIdioma,
                            bool Pulgadas) {
  Idioma::Fija(NIdioma);
  // Cleared on every load so that it never carries over from an earlier call.
  Respaldo = false;
  ListIdioma.clear();
  TablaTextos idiomas;
  if (!idiomas.carga(dirPref + "Idiomas")) {
    PonTextosFijos(rutaProgramas, NIdioma, Pulgadas);
    return;
  }
  NumIdiomas = static_cast<int>(idiomas.cuenta());
  ListIdioma = idiomas.textos();

  TablaTextos general;
  // A negative language number never builds a file name and goes straight to the built-in texts.
  if (NIdioma < 0 || !general.carga(dirPref + "General" + QString::number(NIdioma))) {
    PonTextosFijos(rutaProgramas, NIdioma, Pulgadas);
    return;
  }
  try {
    AplicaMapa(general.textos(), rutaProgramas, NIdioma, Pulgadas);
  } catch (const FaltaTexto&) {
    PonTextosFijos(rutaProgramas, NIdioma, Pulgadas);
    return;
  }
  // mid clips at the table's end, so a table with fewer than 330 entries hands Pon an empty list.
  TextosFallo::Pon(general.textos().mid(kPrimerTextoFallo, TextosFallo::kNumTextos));
}

void TextosZEL::AplicaMapa(const QList<QByteArray>& tabla, const QString& rutaProgramas, int NIdioma,
                           bool Pulgadas) {
  // The table holds entries 0 to N, the last one empty: an index equal to N reads "", one
  // above it stops the map here.
  using namespace Controles;
  const qsizetype N = tabla.size();
  // Example: with 300 entries, t(300) gives "" but t(308) throws at the print texts, so the
  // built-in texts take over.
  auto t = [&](qsizetype k) -> QByteArray {
    if (k > N) throw FaltaTexto{};
    return k < N ? tabla[k] : QByteArray();
  };
  auto pon = [&](const QByteArray& control, int k) { Rotulos[control] = t(k); };

  // Runs before any caption, so a table with no entry 1 falls back before anything else is
  // written.
  RutaAyuda = rutaProgramas + Texto1252::aUnicode(CarpetasSuite::CarpetaAyuda(t(1), NIdioma));
  pon(LblIdioma, 0);

  // Pairs of {slot in Men, table index}; slots 22 to 25 and 27 to 29 are not in the map and keep
  // their previous values.
  const int men[][2] = {{0, 0},    {1, 162},  {2, 163},  {3, 164},  {4, 165},  {5, 166},
                        {6, 16},   {7, 17},   {8, 167},  {9, 168},  {10, 169}, {11, 170},
                        {12, 171}, {13, 172}, {14, 173}, {15, 174}, {16, 175}, {17, 18},
                        {18, 19},  {19, 178}, {20, 179}, {21, 180}, {26, 26},  {30, 115}};
  for (const auto& m : men) Men[m[0]] = t(m[1]);

  TextosImprime[0] = t(308);
  TextosImprime[1] = t(309);
  struct Paso {
    QByteArray control;
    int texto;
  };
  const Paso antes[] = {
      {CmdGuardaPrefe, 194},
      {CmdDefecto, 195},
      {Elemento(OptColor, 1), 196},
      {Elemento(OptColor, 2), 197},
      {Elemento(OptAna, 0), 198},
      {Elemento(OptAna, 1), 199},
      {LabelGestion, 90},
      {LabelPrefe, 200},
      {Elemento(Label1, 0), 201},
      {Elemento(Label1, 1), 202},
      {Label80, 206},
      {Label81, 207},
      {Label82, 208},
      {Label84, 210},
      {Label85, 211},
      {FrmLetra, 216},
      {Elemento(Frame6, 3), 217},
      {Elemento(Frame6, 0), 217},
      {Elemento(Frame6, 1), 218},
      {Elemento(Frame6, 2), 218},
      {Elemento(Frame6, 5), 219},
      {Elemento(Frame6, 4), 219},
      {Elemento(FrmColNor, 1), 217},
      {Elemento(FrmColNor, 2), 220},
      {Elemento(FrmColNor, 3), 221},
      {FrmAnaglifo, 222},
      {FrmAnaSuma, 223},
      {FrmColorNormal, 224},
      {ColorSyntonic, 197},
      {FrmNormal, 224},
      {CmdVerNor, 225},
      {CmdOKNorm, 226},
      {CmdCambia, 227},
      {CmdCancelC, 46},
      {Label7, 228},
  };
  for (const Paso& p : antes) pon(p.control, p.texto);
  // LblS(0) to LblS(6) take texts 71 to 77, and months 1 to 12 take texts 78 to 89; Meses[0] is
  // left untouched.
  for (int i = 0; i <= 6; ++i) Rotulos[Elemento(LblS, i)] = t(71 + i);
  for (int i = 1; i <= 12; ++i) Meses[i] = t(77 + i);
  pon(Elemento(Lbl, 6), 55);
  pon(Elemento(Lbl, 1), 213);
  pon(Elemento(Lbl, 2), 214);
  for (int i = 0; i <= 4; ++i) Rotulos[Elemento(Label4, i)] = t(229 + i);
  pon(FrmSonidos, 234);

  const int etiquetas[10] = {90, 200, 118, 121, 237, 122, 119, 123, 124, 243};
  // For example, i = 3 gives "3. " followed by text 121; Etiqueta entries 10 to 40 keep their
  // previous values.
  for (int i = 0; i <= 9; ++i) Etiqueta[i] = QByteArray::number(i) + ". " + t(etiquetas[i]);
  const int cabe[7] = {118, 120, 119, 121, 122, 123, 124};
  for (int i = 0; i <= 6; ++i) Cabe[i] = t(cabe[i]);

  const int pistas[17] = {249, 250, 252, 9, 245, 253, 254, 20, 255, 256, 234, 257, 177, 293, 260, 251, 176};
  for (int i = 0; i <= 16; ++i) {
    const QByteArray texto = t(pistas[i]);
    // Every LbM caption except number 14 is padded with a space on each side.
    Rotulos[Elemento(LbM, i)] = i == 14 ? texto : ' ' + texto + ' ';
  }

  pon(Label10, 20);
  pon(FrmNuevo, 20);
  pon(Elemento(CmdCambio, 0), 213);
  pon(Elemento(CmdCambio, 1), 214);
  // Reads Men[8], which the loop above filled from text 167, so it must run after that loop.
  Rotulos[LbInches] = Pulgadas ? Men[8] : QByteArray("cm");
  pon(Elemento(LblClave, 0), 48);
  pon(Elemento(Label8, 1), 64);
  pon(Elemento(Label8, 2), 65);
  pon(Label11, 62);
  pon(CmdCancelN, 46);
  // The same text 55 as Lbl(6), with a colon added.
  Rotulos[Elemento(Lbl, 0)] = t(55) + ':';
  pon(CmdIncluye, 54);
}
