// CUtil: character classes, identifiers, searching and replacing.
#include "numbers/CUtil.h"

#include "platform/Error.h"

namespace orvanta {

bool CUtil::EsId(const std::string&) const { return false; }
bool CUtil::EsAlfaNum_Char(std::int16_t) const { return false; }
bool CUtil::EsAlfaNum_String(const std::string&) const { return false; }
bool CUtil::EsAlfa_Char(std::int16_t) const { return false; }
bool CUtil::EsAlfa_String(const std::string&) const { return false; }
std::string CUtil::Reemplazar(const std::string& texto, const std::string&, const std::string&,
                              std::int32_t, bool, std::int32_t) const {
  return texto;
}
std::int32_t CUtil::PosCad(const std::string&, const std::string&, std::int32_t, bool,
                           std::int32_t) const {
  return 0;
}
std::string CUtil::FloatToStr(double, std::int16_t) { return "0"; }
bool CUtil::AnoBisiesto(std::int32_t) const { return false; }
bool CUtil::FechaValida(std::int32_t, std::int32_t, std::int32_t) const { return false; }
std::string CUtil::DiaSemana(std::int32_t, std::int32_t, std::int32_t) const { return ""; }
std::int32_t CUtil::DiasTranscurridos(std::int32_t, std::int32_t, std::int32_t) const { return -1; }
std::int32_t CUtil::MascaraByte(std::uint8_t, std::int32_t) const { return 0; }
bool CUtil::EsDigito(const std::string&) const { return false; }
void CUtil::RaiseErr(std::int32_t codigo) const {
  throw Error(ERROR_BASE + codigo, "CUtil", GetMsgErr(ERROR_BASE + codigo));
}
std::string CUtil::GetMsgErr(std::int32_t) const { return ""; }

}  // namespace orvanta
