// CAlmaNomb: the name store.
#include "numbers/CAlmaNomb.h"

#include "platform/Error.h"

namespace orvanta {

void CAlmaNomb::EraseNom() {}
void CAlmaNomb::AddNom(const std::string&, std::int16_t) {}
std::int32_t CAlmaNomb::PosNom(const std::string&) const { return -1; }
std::int32_t CAlmaNomb::IndNom(const std::string&) const { RaiseErr(ERR_NO_EXISTE); }
std::int16_t CAlmaNomb::OrdNom(const std::string&) const { return -1; }
std::int16_t CAlmaNomb::Count() const { return 0; }
std::string CAlmaNomb::ListSort(std::int16_t) const { RaiseErr(ERR_FUERA_INTERVALO); }
std::string CAlmaNomb::ListUnSort(std::int16_t) const { RaiseErr(ERR_FUERA_INTERVALO); }
std::int32_t CAlmaNomb::BuscarHueco(const std::string&) const { return 0; }
void CAlmaNomb::RaiseErr(std::int32_t codigo) const {
  throw Error(ERROR_BASE + codigo, "CAlmaNomb", GetMsgErr(ERROR_BASE + codigo));
}
std::string CAlmaNomb::GetMsgErr(std::int32_t) const { return ""; }

}  // namespace orvanta
