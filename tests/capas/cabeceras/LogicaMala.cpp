// A logic file that reaches widget headers directly and through a header of its own.
#include <QString>
#include <QTableWidget>

#include "SoloCabecera.h"
