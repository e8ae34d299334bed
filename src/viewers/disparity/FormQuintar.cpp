/*
 * Builds Quintar's window: the viewer shell gets a disparity model and a workbook layout that
 * reads from that same model.
 */
#include "viewers/disparity/FormQuintar.h"

#include "viewers/disparity/LibroQuintar.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

PiezasVisor piezasQuintar() {
  auto modelo = std::make_unique<ModeloQuintar>();
  auto libro = std::make_unique<LibroQuintar>(*modelo);
  return {std::move(modelo), std::move(libro), QStringLiteral("FormQuintar")};
}

}  // namespace

FormQuintar::FormQuintar(const QString& carpetaPrograma, QWidget* padre)
    : FormVisor(piezasQuintar(), carpetaPrograma, padre) {}
