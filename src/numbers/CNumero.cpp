// CNumero: recognition of integer and decimal texts.
#include "numbers/CNumero.h"

#include "platform/NumberText.h"

namespace orvanta {

bool CNumero::EsLong(const std::string&) { codError_ = 513; return false; }
bool CNumero::EsDouble(const std::string&) { codError_ = 513; return false; }
std::string CNumero::GetLocaleSDecimal() const { return std::string(1, DecimalSeparator()); }
std::string CNumero::GetSepDecimal() const { return sepDecLocal_ ? GetLocaleSDecimal() : "."; }
void CNumero::SetByteInLong(std::int32_t&, std::uint8_t, std::int32_t) const {}

}  // namespace orvanta
