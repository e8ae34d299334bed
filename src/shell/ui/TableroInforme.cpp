/*
 * Creates the report board empty and hidden, keeping references to suite, patient and texts.
 */
#include "shell/ui/TableroInforme.h"

TableroInforme::TableroInforme(const SuiteInstalada& suite, PacienteYDoctor& actual, const TextosZEL& textos,
                               QWidget* padre)
    : QFrame(padre), suite_(suite), actual_(actual), textos_(textos) {
  setObjectName("Pizarra");
  hide();
}
