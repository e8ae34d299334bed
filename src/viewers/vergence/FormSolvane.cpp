/*
 * Builds Solvane's window: the viewer shell gets a vergence model and a workbook layout that reads
 * from that same model.
 */
#include "viewers/vergence/FormSolvane.h"

#include "viewers/vergence/LibroSolvane.h"
#include "viewers/vergence/ModeloSolvane.h"

namespace {

PiezasVisor piezasSolvane() {
  auto modelo = std::make_unique<ModeloSolvane>();
  auto libro = std::make_unique<LibroSolvane>(*modelo);
  return {std::move(modelo), std::move(libro), QStringLiteral("FormSolvane")};
}

}  // namespace

FormSolvane::FormSolvane(const QString& carpetaPrograma, QWidget* padre)
    : FormVisor(piezasSolvane(), carpetaPrograma, padre) {}
