/*
 * Builds Ruvalo's window by making the acuity model and a workbook layout bound to it, then
 * handing both to the viewer shell.
 */
#include "viewers/acuity/FormRuvalo.h"

#include "viewers/acuity/LibroRuvalo.h"
#include "viewers/acuity/ModeloRuvalo.h"

namespace {

PiezasVisor piezasRuvalo() {
  auto modelo = std::make_unique<ModeloRuvalo>();
  // LibroRuvalo keeps a reference to the model, so the model is made first and both travel
  // together.
  auto libro = std::make_unique<LibroRuvalo>(*modelo);
  return {std::move(modelo), std::move(libro), QStringLiteral("FormRuvalo")};
}

}  // namespace

FormRuvalo::FormRuvalo(const QString& carpetaPrograma, QWidget* padre)
    : FormVisor(piezasRuvalo(), carpetaPrograma, padre) {}
