#pragma once

#include <QByteArray>

// The object names of ZEL_Test's controls that the tables of captions (TextosZEL) and
// colours (ColoresTema) reach, shared by the screens that give the names and by the tables,
// so that renaming a control is one edit here and a stale name does not build. An array of
// controls has one name; its elements are named by Elemento.
namespace Controles {

// The name of element i of the array: "LbM" and 3 give "LbM(3)".
inline QByteArray Elemento(const char* arreglo, int i) {
  return QByteArray(arreglo) + '(' + QByteArray::number(i) + ')';
}

// The window.
inline constexpr char FormVT[] = "FormVT";
// The hints under the tool bars of every screen.
inline constexpr char LbM[] = "LbM";

// Menu and PIN pad. No control of the pad is called ErrorClave: its colour row reaches none.
inline constexpr char Label10[] = "Label10";
inline constexpr char LblClave[] = "LblClave";
inline constexpr char ErrorClave[] = "ErrorClave";
// Calendar.
inline constexpr char LblS[] = "LblS";

// Patient management: its title, the patient list panel (FrmID also names the
// preferences' left panel) and the sessions panel.
inline constexpr char LabelGestion[] = "LabelGestion";
inline constexpr char FrmID[] = "FrmID";
inline constexpr char Botones1[] = "Botones1";
inline constexpr char Botones3[] = "Botones3";
inline constexpr char Tdoctor1[] = "Tdoctor1";
inline constexpr char ListaID[] = "ListaID";
inline constexpr char Label3[] = "Label3";
inline constexpr char Lbl[] = "Lbl";
inline constexpr char FrmGestion[] = "FrmGestion";
inline constexpr char CmdCambio[] = "CmdCambio";
inline constexpr char ListaSesiones[] = "ListaSesiones";
inline constexpr char ListaPruebas[] = "ListaPruebas";
// The new-patient box.
inline constexpr char NuevoPaciente[] = "NuevoPaciente";
inline constexpr char FrmNuevo[] = "FrmNuevo";
inline constexpr char Label8[] = "Label8";
inline constexpr char Label11[] = "Label11";
inline constexpr char CmdIncluye[] = "CmdIncluye";
inline constexpr char CmdCancelN[] = "CmdCancelN";
// The change-of-ID box.
inline constexpr char Label80[] = "Label80";
inline constexpr char Label81[] = "Label81";
inline constexpr char Label82[] = "Label82";
inline constexpr char Label84[] = "Label84";
inline constexpr char Label85[] = "Label85";
inline constexpr char CmdCambia[] = "CmdCambia";
inline constexpr char CmdCancelC[] = "CmdCancelC";

// Preferences: the screen. The font-choice frame FrmLetra has a caption but is never shown,
// so it is not built.
inline constexpr char LabelPrefe[] = "LabelPrefe";
inline constexpr char Botones2[] = "Botones2";
inline constexpr char FrmPrefe[] = "FrmPrefe";
inline constexpr char CmdGuardaPrefe[] = "CmdGuardaPrefe";
inline constexpr char CmdDefecto[] = "CmdDefecto";
inline constexpr char Frame8[] = "Frame8";
inline constexpr char LblIdioma[] = "LblIdioma";
inline constexpr char FrmLetra[] = "FrmLetra";
// Size and preview; Prefe also names the colour boxes of the colours panel.
inline constexpr char Frame5[] = "Frame5";
inline constexpr char Label1[] = "Label1";
inline constexpr char Prefe[] = "Prefe";
inline constexpr char LbInches[] = "LbInches";
// Colours.
inline constexpr char Frame4[] = "Frame4";
inline constexpr char OptColor[] = "OptColor";
inline constexpr char Frame1[] = "Frame1";
inline constexpr char OptAna[] = "OptAna";
inline constexpr char FrmAnaglifo[] = "FrmAnaglifo";
inline constexpr char FrmAnaSuma[] = "FrmAnaSuma";
inline constexpr char FrmNormal[] = "FrmNormal";
inline constexpr char Frame6[] = "Frame6";
inline constexpr char FrmColNor[] = "FrmColNor";
inline constexpr char LblP[] = "LblP";
inline constexpr char FrmColorNormal[] = "FrmColorNormal";
inline constexpr char ColorSyntonic[] = "ColorSyntonic";
inline constexpr char Label7[] = "Label7";
inline constexpr char CmdVerNor[] = "CmdVerNor";
inline constexpr char CmdOKNorm[] = "CmdOKNorm";
// Slider.
inline constexpr char FrmDesliza[] = "FrmDesliza";
inline constexpr char Label14[] = "Label14";
inline constexpr char TexMin[] = "TexMin";
inline constexpr char TexMax[] = "TexMax";
// Sounds.
inline constexpr char FrmSonidos[] = "FrmSonidos";
inline constexpr char Label4[] = "Label4";
inline constexpr char Soni[] = "Soni";

}  // namespace Controles
