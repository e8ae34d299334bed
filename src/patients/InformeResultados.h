#pragma once

#include <QByteArray>
#include <QList>

class SesionesPaciente;

// The report of the board: the head texts of the session's or the test's result files,
// one block per file opened by a blank line, cut into pages at the blank lines that open a
// block. LineasInforme holds the page markers "P0", "P1", ... in place of those blank lines
// and after the last line, as the board and the printout read it.
class InformeResultados {
 public:
  static constexpr int kLineasPagina = 60;

  // A line of a page as it is drawn: its indent of two or four blanks included.
  struct LineaPagina {
    QByteArray texto;
    bool negrita = false;
  };

  InformeResultados();

  // The results of test PruebaActual over the link rows 0 to UltEnlace (the tests view),
  // each first line after the file's date and " - ".
  void CargaInformePrueba(const SesionesPaciente& s);
  // The results of the session Sesiones(SesionActual) over the seven test folders.
  void CargaInformeSesion(SesionesPaciente& s, const QByteArray& IDActual);

  // Puts the page markers, from the lines 1 to UltLinea; PaginaActual becomes 1.
  void Pagina();

  // Entries of page n (from 1), without its markers; nothing for a page that does not exist.
  QList<QByteArray> LineasDePagina(int n) const;
  // The same with the indent and weight of each line: two blanks and bold for the page's
  // first line and for any line after an empty one, four blanks and normal after another.
  QList<LineaPagina> LineasConSangria(int n) const;

  // "ID: " and the ID; in the sessions view padded to 32 characters, then "(" date ")".
  static QByteArray Cabecera(const QByteArray& IDActual, bool porSesiones, const QByteArray& fechaSesion);
  // The page button's caption, "n/N".
  QByteArray RotuloPagina() const;

  // The line that stands for a file that could not be opened, after its name (set in the
  // program's language by the screen).
  QByteArray TextoIlegible = " ?";

  QList<QByteArray> LineasInforme;
  int UltLinea = 0;
  int NumPaginas = 1;
  int PaginaActual = 1;
  QByteArray CabeceraInforme;
  // Where each marker stands: Marcas[n] is the entry of "P" n, from "P0" to the last.
  QList<int> Marcas;

 private:
  void Empieza();
  // One file's block at entry i onwards; i moves past it.
  void AnadeFichero(const QByteArray& datos, bool leido, const QByteArray& nombre, int prueba,
                    const QByteArray& prefijo, const SesionesPaciente& s);
  void Pon(int i, const QByteArray& texto);
  int i_ = 1;
};
