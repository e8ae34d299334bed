#include "FormSolvane.h"

#include "LibroSolvane.h"
#include "ModeloSolvane.h"

namespace {

PiezasVisor piezasSolvane() {
  auto modelo = std::make_unique<ModeloSolvane>();
  auto libro = std::make_unique<LibroSolvane>(*modelo);
  return {std::move(modelo), std::move(libro), QStringLiteral("FormSolvane")};
}

}  // namespace

FormSolvane::FormSolvane(const QString& carpetaPrograma, QWidget* padre)
    : FormVisor(piezasSolvane(), carpetaPrograma, padre) {}
