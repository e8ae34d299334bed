#pragma once

#include <QList>
#include <QString>
#include <array>

// The suite's seven tests, in the order of their numbers: each one's program (inside the
// programs folder's Exe), its sub-folder of the results folder and the viewer of its
// results. ZEL_Test and the viewers read their folder names from here.
namespace PruebasSuite {

struct Prueba {
  const char* programa;
  const char* carpeta;
  const char* visor;
};

// The tests' numbers, for a program that belongs to one of them.
enum Numero { AV = 0, Estereo, CSF, Dispar, Vergencias, Hess, Worth };
inline constexpr int UltPrueba = Worth;

inline constexpr std::array<Prueba, UltPrueba + 1> kPruebas = {{
    {"ZEL_AVisP", "AV", "Ruvalo"},
    {"ZEL_Estereo", "Estereo", "Pentiso"},
    {"ZEL_Contraste", "CSF", "Mardel"},
    {"ZEL_Dispar", "Dispar", "Quintar"},
    {"ZEL_Vergencias", "Vergencias", "Solvane"},
    {"ZEL_Hess", "Hess", "Fabrio"},
    {"ZEL_Worth", "Worth", "Gelmor"},
}};

// The results folder of each test inside the results folder, in the tests' order.
QList<QString> CarpetasResultados(const QString& rutaResultados);

}  // namespace PruebasSuite
