// CSistLin: preparation of the equations (division of the checked system
// into lines, moving the right member to the left, simplification).
#include "platform/Checked.h"
#include "platform/Text1252.h"
#include "solver/CSistLin.h"

namespace orvanta {

void CSistLin::DividirSistema(const std::string& texto) {
  ecuaciones_.clear();
  ultEcuacion_ = -1;
  std::vector<Ecuacion> tabla;
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fin = texto.find("\r\n", inicio);
    Ecuacion e;
    e.texto = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
    tabla.push_back(std::move(e));
    if (fin == std::string::npos) break;
    inicio = fin + 2;
  }
  ultEcuacion_ = checked::to16(static_cast<long long>(tabla.size()) - 1);
  ecuaciones_ = std::move(tabla);
  numIncog_ = 0;
}

void CSistLin::TrasponerMiembros() {
  for (Ecuacion& e : ecuaciones_) {
    const std::size_t p = e.texto.find('=');
    if (p == std::string::npos) continue;
    e.texto = e.texto.substr(0, p) + "-(" + e.texto.substr(p + 1) + ")";
  }
}

void CSistLin::SimplificarEcuaciones() {}

}  // namespace orvanta
