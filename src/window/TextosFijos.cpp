// The built-in texts that take the place of unreadable language files: Spanish for
// language 0, English for every other language number.
#include "platform/Texto1252.h"
#include "platform/TextosFallo.h"
#include "suite/CarpetasSuite.h"
#include "window/NombresControles.h"
#include "window/TextosZEL.h"

namespace {

// One text per language. Language 0 takes es; any other language number takes en.
struct Par {
  const char* es;
  const char* en;  // nullptr: the English texts leave the target alone, and so on
};

}  // namespace

// Entries are keyed by control name, so these calls overwrite any caption already stored for the
// same control. Entries that no call here names keep their current value. Men, Meses, Etiqueta and
// Cabe are filled only at the indices written below.
void TextosZEL::PonTextosFijos(const QString& rutaProgramas, int NIdioma, bool Pulgadas) {
  Respaldo = true;
  const bool es = NIdioma == 0;
  // Sources are UTF-8; the tables keep Windows-1252.
  auto x = [&](const Par& p) { return Texto1252::desdeUnicode(QString::fromUtf8(es ? p.es : p.en)); };
  using namespace Controles;
  // pon skips a control whose chosen text is nullptr, keeping its caption. Elemento(Lbl, 11)
  // therefore changes only in English. The direct Rotulos assignments below always write.
  auto pon = [&](const QByteArray& control, const Par& p) {
    if (es ? p.es : p.en) Rotulos[control] = x(p);
  };

  // The help path is the program folder followed by the language's help folder, converted from
  // Windows-1252.
  RutaAyuda = rutaProgramas + Texto1252::aUnicode(CarpetasSuite::CarpetaAyuda({}, NIdioma));
  TextosFallo::PonFijos();
  // Only message slots 1, 2, 3 and 26 are set; every other Men slot keeps its text.
  Men[1] = x({"Debe entrar un I.D.", "An I.D. is required"});
  Men[2] = x({"para acceder a otros programas", "to access a program"});
  Men[3] = x({"Se han grabado las preferencias", "Preferences file saved"});
  Men[26] = x({"Clave errónea", "Wrong password"});

  pon(CmdGuardaPrefe, {"Guarda Preferencias", "Save Preferences"});
  pon(CmdDefecto, {"Preferencias por Defecto", "Default Preferences"});
  pon(Elemento(OptColor, 1), {"Anaglifo", "Anaglyph"});
  pon(Elemento(OptAna, 0), {"Anaglifo aditivo", "Additive Anaglyph"});
  pon(Elemento(OptAna, 1), {"Anaglifo sustractivo", "Subtractive Anaglyph"});
  pon(LabelGestion, {"Gestión de pacientes", "Patient's Management"});
  pon(LabelPrefe, {"Preferencias", "Preferences"});
  pon(Elemento(Label1, 0), {"Anchura de la pantalla", "Screen Width"});
  pon(Elemento(Label1, 1), {"Altura de la pantalla", "Screen Height"});
  pon(Elemento(Lbl, 11), {nullptr, "Horizontal / Vertical Factor"});
  pon(Label10, {"Nuevo paciente", "New patient"});
  pon(FrmColorNormal, {"Colores Normales", "Normal Colors"});
  pon(ColorSyntonic, {"Colores Syntonic", "Syntonic Colors"});
  pon(FrmLetra, {"Selección del tipo de letra", "Font Type Selection"});
  // Several Frame6 elements share one caption, so each group of indices goes through one loop.
  for (int i : {0, 3}) pon(Elemento(Frame6, i), {"Fondo", "Background"});
  for (int i : {1, 2}) pon(Elemento(Frame6, i), {"Rojo", "Red"});
  for (int i : {4, 5}) pon(Elemento(Frame6, i), {"Verde", "Cyan"});
  pon(Elemento(FrmColNor, 1), {"Fondo", "Background"});
  pon(Elemento(FrmColNor, 2), {"Texto", "Text"});
  pon(Elemento(FrmColNor, 3), {"Cuadro", "Frame"});
  pon(FrmAnaglifo, {"Anaglifo sustractivo (normal)", "Subtractive Anaglyph (normal)"});
  pon(FrmAnaSuma, {"Anaglifo aditivo (vergencias)", "Additive Anaglyph (vergences)"});
  // The panel button and the list header of the same name get the same word.
  for (const QByteArray& c : {Elemento(CmdCambio, 0), Elemento(Lbl, 1)}) pon(c, {"Sesiones", "Sessions"});
  for (const QByteArray& c : {Elemento(CmdCambio, 1), Elemento(Lbl, 2)}) pon(c, {"Pruebas", "Tests"});
  pon(FrmNormal, {"Normal", "Normal"});
  pon(CmdVerNor, {"Ver", "View"});
  pon(CmdOKNorm, {"Cerrar", "Close"});
  // When Pulgadas is false, the text is "cm" in both languages and does not pass through x.
  Rotulos[LbInches] = Pulgadas ? x({"pulgadas", "inches"}) : QByteArray("cm");
  pon(Label7, {"Seleccione un color pulsando en un cuadro y en el destino",
               "To select a color click on a square, then on the destiny"});

  // By heading: the Spanish week begins on Monday, the English one on Sunday.
  const Par dias[7] = {{"Lun", "Sun"}, {"Mar", "Mon"}, {"Mié", "Tue"}, {"Jue", "Wed"},
                       {"Vie", "Thu"}, {"Sab", "Fri"}, {"Dom", "Sat"}};
  // Each heading holds its own day, so LblS(0) shows "Lun" in Spanish and "Sun" in English.
  for (int i = 0; i <= 6; ++i) Rotulos[Elemento(LblS, i)] = x(dias[i]);

  const char* mesesEs[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                             "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  const char* mesesEn[12] = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
  // Meses is filled from 1 to 12; index 0 is not written.
  for (int i = 1; i <= 12; ++i) Meses[i] = x({mesesEs[i - 1], mesesEn[i - 1]});

  pon(Elemento(Lbl, 6), {"Nombre", "Name"});
  pon(Elemento(Label4, 0), {"Pulsos por minuto del metrónomo", "Metronome beats per minute"});
  pon(Elemento(Label4, 1), {"Variación de pulsos con F11 - F12", "Beat change using F11 - F12"});
  pon(Elemento(Label4, 2), {"Duración del pitido (ms)", "Beep duration (ms)"});
  pon(Elemento(Label4, 3), {"Sonido alto (acierto) en Hz", "High beep (right) in Hz"});
  pon(Elemento(Label4, 4), {"Sonido bajo (fallo) en Hz", "Low beep (wrong) in Hz"});
  pon(FrmSonidos, {"Sonidos", "Sounds"});

  const Par etiquetas[10] = {{"0. Gestión de pacientes", "0. Patient's Management"},
                             {"1. Preferencias", "1. Preferences"},
                             {"2. Agudeza Visual", "2. Visual Acuity"},
                             {"3. Disparidad de fijación", "3. Fixation Disparity"},
                             {"4. Visión estereoscópica", "4. Stereo-Test"},
                             {"5. Vergencias de fusión", "5. Fusion Vergences"},
                             {"6. C.S.F.", "6. Contrast Sensibility"},
                             {"7. Hess-Lancaster", "7. Hess-Lancaster"},
                             {"8. Luces de Worth", "8. Worth's lights"},
                             {"9. Terminar", "9. End Program"}};
  // The menu labels carry their number in the text itself, from 0 to 9.
  for (int i = 0; i <= 9; ++i) Etiqueta[i] = x(etiquetas[i]);

  const Par cabe[7] = {{"Agudeza Visual", "Visual Acuity"},
                       {"Estereotest", "Stereo Test"},
                       {"CSF", "CSF"},
                       {"Disparidad de fijación", "Fixation Disparity"},
                       {"Vergencias de fusión", "Fusion Vergences"},
                       {"Hess-Lancaster", "Hess-Lancaster"},
                       {"Luces de Worth", "Worth's Lights"}};
  // Cabe has its own order, which does not follow Etiqueta's numbering: Cabe[1] is the stereo
  // test, while label 3 is fixation disparity.
  for (int i = 0; i <= 6; ++i) Cabe[i] = x(cabe[i]);

  const Par pistas[13] = {{" Busca ID ", " Search ID "},
                          {" Actualiza ID ", " Save ID "},
                          {" Elimina ID ", " Erase ID "},
                          {" Ayuda ", " Help "},
                          {" Menú ", " Menu "},
                          {" Busca Nombre ", " Search Name "},
                          {" Lista ID ", " List all ID "},
                          {" Nuevo paciente ", " New patient "},
                          {" Informe ", " Report "},
                          {" Imprime ", " Print report "},
                          {" Metrónomo ", " Metronome "},
                          {" Cambia clave ", " New password "},
                          {" Crea Excel ", " Create Excel "}};
  // Each hint keeps one blank on each side, and the thirteen hints fill LbM(0) to LbM(12).
  for (int i = 0; i <= 12; ++i) Rotulos[Elemento(LbM, i)] = x(pistas[i]);

  pon(Elemento(LblClave, 0), {"Clave", "Password"});
  pon(FrmNuevo, {"Nuevo paciente", "New Patient"});
  pon(Elemento(Label8, 1), {"Complete los datos y pulse Incluye", "Complete data and press Include"});
  // The nine-character limit is only stated in this caption; nothing here checks an ID.
  pon(Elemento(Label8, 2), {"El ID puede tener hasta 9 letras, números, - o _",
                            "The ID can contain up to 9 letters, numbers, - or _"});
  pon(CmdCancelN, {"Cancela", "Cancel"});
  pon(Elemento(Lbl, 0), {"Nombre:", "Name:"});
  pon(CmdIncluye, {"Incluye", "Include"});
}
