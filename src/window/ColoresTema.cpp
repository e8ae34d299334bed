/*
 * Supplies the window's seven theme colours and its two painting tables. Each table is a
 * function-local static built on first call and returned by reference, so every caller reads the
 * same rows. The fondo and texto numbers in each row are positions in the array that Llena
 * returns.
 */
#include "window/ColoresTema.h"

#include "window/NombresControles.h"

namespace Tema {

using namespace Controles;

// The position in this array is the theme index that Pintura rows use; the last entry, index 6,
// equals kPortada.
Tabla Llena() {
  return {RGB(60, 60, 180), RGB(233, 237, 244), RGB(90, 71, 112), RGB(71, 78, 112),
          RGB(52, 85, 125), RGB(255, 255, 0),   RGB(7, 25, 45)};
}

// Rows that give only two numbers keep plano and transparente false. Only Prefe and Soni set
// plano, and only LbM sets transparente. Label82 alone takes text colour 4. Elemento(Label3, 1)
// and Elemento(Lbl, 0) reach one element each, not the whole array.
const QList<Pintura>& AplicaColores() {
  // "FormVT" is the window itself.
  static const QList<Pintura> tabla = {
      {LbM, -1, 1, false, true},
      {LblP, -1, 1},
      {FrmDesliza, 2, -1},
      {FrmID, 2, -1},
      {Tdoctor1, -1, 1},
      {Botones1, 2, -1},
      {Botones2, 2, -1},
      {Botones3, 2, -1},
      {FormVT, 3, -1},
      {FrmGestion, 2, -1},
      {FrmPrefe, 2, -1},
      {Frame4, 2, 1},
      {OptColor, 2, 1},
      {Frame1, 2, 1},
      {OptAna, 2, 1},
      {Frame8, 2, -1},
      {LblIdioma, 2, 1},
      {Frame5, 2, 1},
      {Label1, -1, 1},
      {LbInches, -1, 1},
      {FrmNormal, 2, 1},
      {FrmColorNormal, 2, 1},
      {FrmAnaglifo, 2, 1},
      {FrmAnaSuma, 2, 1},
      {FrmColNor, 2, 1},
      {Prefe, 2, 1, true},
      {Soni, 2, 1, true},
      {Label7, -1, 1},
      {Frame6, 2, 1},
      {ErrorClave, -1, 1},
      {LblClave, -1, 1},
      {FrmSonidos, 2, 1},
      {Label81, -1, 1},
      {Label80, -1, 1},
      {Label84, -1, 1},
      {Label85, -1, 1},
      {Label82, -1, 4},
      {FrmNuevo, 2, 1},
      {NuevoPaciente, 2, -1},
      {Label8, -1, 1},
      {Elemento(Label3, 1), -1, 1},
      {Elemento(Lbl, 0), -1, 1},
      // Texts on the panels' background that would otherwise keep the system's black: the
      // sounds frame's labels, the slider's title and limits.
      {Label4, -1, 1},
      {Label14, -1, 1},
      {TexMin, -1, 1},
      {TexMax, -1, 1},
  };
  return tabla;
}

// Lbl elements 1 and 2 are painted here, apart from element 0, which AplicaColores paints.
const QList<Pintura>& ColoresListas() {
  static const QList<Pintura> tabla = {
      {ListaID, 3, 1},           {ListaSesiones, 3, 1},     {ListaPruebas, 3, 1},
      {Elemento(Lbl, 1), -1, 1}, {Elemento(Lbl, 2), -1, 1},
  };
  return tabla;
}

}  // namespace Tema
